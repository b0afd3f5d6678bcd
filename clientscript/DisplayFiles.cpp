#include "clientscript/DisplayFiles.h"

#include "platform/AtomicWriter.h"
#include "templates/Templates.h"

namespace pkw {

// The names that the client's aliases play; AtomicWriter keeps an existing file's own letter case.
FileStatus WriteDisplayFiles(Model& model) {
    AtomicWriter summary(model.ProgramDir + "numofile.dis");
    summary.WriteLine(ExpandSummaryLine(model));
    if (FileStatus status = summary.Commit()) {
        return status;
    }

    AtomicWriter offer(model.ProgramDir + "offer.dis");
    offer.WriteLine(ExpandTopMessage(model));
    for (int i = 1; i <= kPackCount; ++i) {
        const Pack& pack = model.List.Packs[i];
        if (pack.Description.empty()) {
            continue;
        }
        if (pack.CommentFlag == "1") {
            offer.WriteLine(pack.Description);
        } else {
            model.ExpandPack = i;
            offer.WriteLine(ExpandPackLine(model));
        }
    }
    return offer.Commit();
}

} // namespace pkw
