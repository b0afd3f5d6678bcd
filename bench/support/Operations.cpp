#include "bench/support/Operations.h"

#include "bench/support/FullOfferList.h"
#include "bench/support/QuietSeams.h"
#include "clientscript/RemoteMerge.h"
#include "clientscript/Save.h"
#include "clientsetup/ClientSetup.h"
#include "platform/AtomicWriter.h"
#include "platform/Files.h"
#include "platform/LineReader.h"
#include "platform/LineStreams.h"

namespace pkw::bench {

FileStatus CopyClientIni(const std::string& clientIni, const std::string& programDir) {
    return CopyFile(clientIni, programDir + "mirc.tmp");
}

FileStatus MergeRemoteScripts(Model& model) {
    AtomicWriter remoteAdd(model.ProgramDir + "remote.add");
    AtomicWriter remoteOld(model.ProgramDir + "remote.old");
    FileLineSink addSink(remoteAdd);
    FileLineSink oldSink(remoteOld);
    RemoteMerge merge(model.List, addSink, oldSink);
    LineReader reader(model.List.Settings.ClientIniPath);
    std::string line;
    while (!remoteAdd.Failed() && !remoteOld.Failed() && reader.Next(line)) {
        merge.Line(line);
    }
    if (reader.Status()) {
        return reader.Status();
    }
    merge.Finish();
    std::size_t replaced = 0;
    return CommitTogether({&remoteAdd, &remoteOld}, replaced);
}

bool SaveWhole(Model& model) {
    QuietMessages messages;
    return SaveOfferList(model, messages) == SaveOutcome::Saved;
}

FileStatus SetUpClient(const std::string& clientIni, const std::string& programDir) {
    Model model;
    model.ProgramDir = programDir;
    QuietMessages messages;
    FixedPicker picker(clientIni);
    if (ClientSetup(model, LocateMode::Manual, false, messages, picker) != SetupOutcome::Done) {
        return FileError{"set up", clientIni, "ClientSetup did not finish"};
    }
    return std::nullopt;
}

Model FullModel(const std::string& clientIni, const std::string& programDir) {
    Model model;
    model.List = FullOfferList(clientIni);
    model.ProgramDir = programDir;
    return model;
}

FileStatus RunPass(std::string_view pass, Model& model) {
    const std::string& clientIni = model.List.Settings.ClientIniPath;
    if (pass == "copy") {
        return CopyClientIni(clientIni, model.ProgramDir);
    }
    if (pass == "merge") {
        return MergeRemoteScripts(model);
    }
    if (pass == "save") {
        return SaveWhole(model) ? FileStatus() : FileError{"save", clientIni, "Save did not finish"};
    }
    if (pass == "setup") {
        return SetUpClient(clientIni, model.ProgramDir);
    }
    return std::nullopt;
}

} // namespace pkw::bench
