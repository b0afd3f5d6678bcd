#include "clientscript/Save.h"

#include "clientscript/ClientText.h"
#include "clientscript/DisplayFiles.h"
#include "clientscript/RemoteMerge.h"
#include "model/ListFile.h"
#include "platform/AtomicWriter.h"
#include "platform/EightBitText.h"
#include "platform/LineReader.h"
#include "platform/LineStreams.h"

#include <optional>

namespace pkw {
namespace {

struct SaveFailure {
    FileError error;
    std::string consequence;
};

constexpr const char* kClientFilesKept =
    "The offer list was saved; remote.add, remote.old and the display files were left as they were.";

// Streams the client INI file once into both script files. Neither file is replaced unless the whole INI file was
// read and both were written and synced; should the second rename fail, the first file is already the new one.
std::optional<SaveFailure> WriteRemoteScripts(Model& model) {
    const std::string& iniPath = model.List.Settings.ClientIniPath;
    if (iniPath.empty()) {
        return SaveFailure{{"read", "mirc.ini", "This offer list names no client INI file; use the Setup menu"},
                           kClientFilesKept};
    }
    AtomicWriter remoteAdd(model.ProgramDir + "remote.add");
    AtomicWriter remoteOld(model.ProgramDir + "remote.old");
    FileLineSink addSink(remoteAdd);
    FileLineSink oldSink(remoteOld);
    RemoteMerge merge(model, addSink, oldSink);

    LineReader reader(iniPath);
    EightBitTextCheck text;
    std::string line;
    while (!remoteAdd.Failed() && !remoteOld.Failed() && text.IsEightBit() && reader.Next(line)) {
        text.Look(line);
        if (text.IsEightBit()) {
            merge.Line(line);
        }
    }
    // Rules read from UTF-16 text would be neither the user's rules nor text the client reads.
    FileStatus readStatus = text.IsEightBit() ? reader.Status() : NotEightBitText(reader.Path());
    if (readStatus) {
        remoteAdd.Discard();
        remoteOld.Discard();
        return SaveFailure{*readStatus, kClientFilesKept};
    }
    merge.Finish();

    // Both files reach the disk before either is replaced, remote.add first.
    std::size_t replaced = 0;
    if (FileStatus status = CommitTogether({&remoteAdd, &remoteOld}, replaced)) {
        if (replaced == 0) {
            return SaveFailure{*status, kClientFilesKept};
        }
        return SaveFailure{*status,
                           "The offer list and remote.add were saved; remote.old and the display files were left as "
                           "they were."};
    }
    return std::nullopt;
}

std::string_view NameOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::optional<SaveFailure> WriteDisplayFilesOf(Model& model) {
    FileStatus status = WriteDisplayFiles(model);
    if (!status) {
        return std::nullopt;
    }
    // The summary file is written first; when it fails the offer file is not touched either.
    if (client_text::EqualsNoCase(NameOf(status->path), "NUMOFILE.DIS")) {
        return SaveFailure{*status, "The offer list, remote.add and remote.old were saved; numofile.dis and "
                                    "offer.dis were left as they were."};
    }
    return SaveFailure{*status, "The offer list, remote.add, remote.old and numofile.dis were saved; offer.dis "
                                "was left as it was."};
}

} // namespace

SaveOutcome SaveOfferList(Model& model, Messages& messages) {
    switch (WriteOfferList(model, messages)) {
    case ListWriteOutcome::Refused:
        return SaveOutcome::Refused;
    case ListWriteOutcome::Failed:
        return SaveOutcome::Failed;
    case ListWriteOutcome::Written:
        break;
    }

    std::optional<SaveFailure> failure = WriteRemoteScripts(model);
    if (!failure) {
        failure = WriteDisplayFilesOf(model);
    }
    if (failure) {
        ReportFileError(messages, failure->error, failure->consequence);
        return SaveOutcome::Failed;
    }

    messages.Beep();
    messages.Show("Done Saving Offer List #" + client_text::NumberText(model.CurrentList) + "...", "Save",
                  MessageIcon::None, MessageButtons::Ok);
    return SaveOutcome::Saved;
}

} // namespace pkw
