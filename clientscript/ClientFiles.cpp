#include "clientscript/ClientFiles.h"

#include "clientscript/DisplayFiles.h"
#include "clientscript/RemoteMerge.h"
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

ClientFiles::ClientFiles(const OfferList& list, const std::string& programDir) {
    const std::string& iniPath = list.Settings.ClientIniPath;
    if (iniPath.empty()) {
        status_ =
            FileError{FileAction::Read, "mirc.ini", "This offer list names no client INI file; use the Setup menu"};
        return;
    }
    for (std::size_t i = 0; i < files_.size(); ++i) {
        writers_[i] = &files_[i].emplace(programDir + kClientFileNames[i]);
    }
    AtomicWriter& remoteAdd = *writers_[0];
    AtomicWriter& remoteOld = *writers_[1];

    FileLineSink addSink(remoteAdd);
    FileLineSink oldSink(remoteOld);
    RemoteMerge merge(list, addSink, oldSink);
    LineReader reader(iniPath);
    std::string line;
    while (!remoteAdd.Status() && !remoteOld.Status() && reader.Next(line)) {
        merge.Line(line);
    }
    if (reader.Status()) {
        status_ = reader.Status();
        for (AtomicWriter* writer : writers_) {
            writer->Discard();
        }
        return;
    }
    merge.Finish();
    WriteLines(*writers_[2], SummaryDisplayLines(list));
    WriteLines(*writers_[3], OfferDisplayLines(list));
}

ClientFilesResult WriteClientFiles(const OfferList& list, const std::string& programDir) {
    ClientFiles files(list, programDir);
    if (files.Status()) {
        return {files.Status(), 0};
    }
    const CommitResult committed = CommitTogether(files.Writers());
    return {committed.error, committed.replaced};
}

} // namespace pkw
