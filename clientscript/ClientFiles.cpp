#include "clientscript/ClientFiles.h"

#include "clientscript/DisplayFiles.h"
#include "clientscript/RemoteMerge.h"
#include "platform/AtomicWriter.h"
#include "platform/LineReader.h"
#include "platform/LineStreams.h"

namespace pkw {
namespace {

void WriteLines(AtomicWriter& out, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        out.WriteLine(line);
    }
}

} // namespace

ClientFilesResult WriteClientFiles(const OfferList& list, const std::string& programDir) {
    const std::string& iniPath = list.Settings.ClientIniPath;
    if (iniPath.empty()) {
        return {FileError{FileAction::Read, "mirc.ini", "This offer list names no client INI file; use the Setup menu"},
                0};
    }
    AtomicWriter remoteAdd(programDir + kClientFileNames[0]);
    AtomicWriter remoteOld(programDir + kClientFileNames[1]);
    AtomicWriter summary(programDir + kClientFileNames[2]);
    AtomicWriter offer(programDir + kClientFileNames[3]);

    FileLineSink addSink(remoteAdd);
    FileLineSink oldSink(remoteOld);
    RemoteMerge merge(list, addSink, oldSink);
    LineReader reader(iniPath);
    std::string line;
    while (!remoteAdd.Status() && !remoteOld.Status() && reader.Next(line)) {
        merge.Line(line);
    }
    if (const FileStatus& readStatus = reader.Status()) {
        return {readStatus, 0};
    }
    merge.Finish();
    WriteLines(summary, SummaryDisplayLines(list));
    WriteLines(offer, OfferDisplayLines(list));

    const CommitResult committed = CommitTogether({&remoteAdd, &remoteOld, &summary, &offer});
    return {committed.error, committed.replaced};
}

} // namespace pkw
