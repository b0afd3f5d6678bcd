#include "clientscript/DisplayFiles.h"

#include "platform/AtomicWriter.h"
#include "templates/Templates.h"

namespace pkw {

// The names that the client's aliases play; AtomicWriter keeps an existing file's own letter case.
FileStatus WriteDisplayFiles(const OfferList& list, const std::string& programDir) {
    AtomicWriter summary(programDir + "numofile.dis");
    summary.WriteLine(ExpandSummaryLine(list));
    if (FileStatus status = summary.Commit()) {
        return status;
    }

    AtomicWriter offer(programDir + "offer.dis");
    offer.WriteLine(ExpandTopMessage(list));
    for (int i = 1; i <= kPackCount; ++i) {
        const Pack& pack = list.Packs[i];
        if (pack.Description.empty()) {
            continue;
        }
        if (pack.CommentFlag == "1") {
            offer.WriteLine(pack.Description);
        } else {
            offer.WriteLine(ExpandPackLine(list, i));
        }
    }
    return offer.Commit();
}

} // namespace pkw
