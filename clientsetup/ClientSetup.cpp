#include "clientsetup/ClientSetup.h"

#include "clientsetup/IniRewrite.h"
#include "model/ListFile.h"
#include "platform/AtomicWriter.h"
#include "platform/EightBitText.h"
#include "platform/Files.h"
#include "platform/LineReader.h"
#include "platform/Posix.h"

namespace pkw {
namespace {

constexpr const char* kNothingChanged = "mIRC has not been set up; its INI file and the offer lists are unchanged.";
constexpr const char* kListsNotDeleted =
    "mIRC has been set up (restart it for the changes to work), but not every old offer list could be deleted.";
constexpr const char* kListOneNotWritten = "mIRC has been set up (restart it for the changes to work), but the new "
                                           "offer list 1 could not be written; the offer lists are unchanged.";

// Whether a new file can be created beside `path`; nothing is left behind either way.
FileStatus CheckCanCreateBeside(const std::string& path) {
    AtomicWriter probe(path);
    if (!probe.Failed()) {
        probe.Discard();
        return std::nullopt;
    }
    return probe.Commit(); // a writer that failed to start only hands back its error
}

// Set-up writes "pkw1.ini"; a list 1 file in another letter case is replaced under its own name, so that reading
// list 1 afterwards finds the new file and not a stale one.
std::string NewListOnePath(const Model& model) {
    const std::string existing = ListFilePath(model, 1);
    return FileExists(existing) ? existing : model.ProgramDir + "pkw1.ini";
}

// The client INI file's lines, looked at on their way to the rewrite; reading stops at a file that is no 8-bit
// text, since rewriting it would mix 8-bit lines into UTF-16 text.
class CheckedIniSource : public LineSource {
public:
    explicit CheckedIniSource(LineReader& reader)
        : reader_(reader) {}
    bool Next(std::string& line) override {
        if (!check.IsEightBit() || !reader_.Next(line)) {
            return false;
        }
        check.Look(line);
        return check.IsEightBit();
    }
    EightBitTextCheck check;

private:
    LineReader& reader_;
};

// Streams the client INI file through the rewrite into a replacement beside it; the old file stays as it is
// until the replacement is committed. Empty on success, with `flag` read from the "OPTIONS=" line.
FileStatus RewriteIniInto(const Model& model, LineReader& reader, AtomicWriter& rewritten, std::string& flag) {
    if (reader.Status()) {
        return reader.Status();
    }
    if (rewritten.Failed()) {
        return rewritten.Commit();
    }
    CheckedIniSource in(reader);
    FileLineSink out(rewritten);
    flag = RewriteClientIni(in, out, ClientPath(model.ProgramDir), ExecutableFileName());
    if (!in.check.IsEightBit()) {
        return NotEightBitText(reader.Path());
    }
    return reader.Status();
}

} // namespace

SetupOutcome ClientSetup(Model& model, LocateMode mode, bool resetLists, Messages& messages, FilePicker& picker) {
    if (!LocateClientIni(model, mode, messages, picker)) {
        return SetupOutcome::Cancelled;
    }
    const std::string iniPath = model.PickedPath;

    // Everything that can fail before the client INI file is replaced is tried first, the program directory
    // included, so that a failure leaves the client INI file and every list file as they were.
    std::string flag = "0";
    {
        LineReader reader(iniPath);
        AtomicWriter rewritten(iniPath);
        FileStatus status = RewriteIniInto(model, reader, rewritten, flag);
        if (!status) {
            status = CheckCanCreateBeside(model.ProgramDir + "pkw1.ini");
        }
        if (!status) {
            status = rewritten.Commit();
        }
        if (status) {
            rewritten.Discard();
            ReportFileError(messages, *status, kNothingChanged);
            return SetupOutcome::Failed;
        }
    }

    // The new list 1 replaces the old one before the other lists go, so that list 1 is never missing: whatever
    // fails or stops the program here, it is either the old list or the new one.
    const std::string listOne = NewListOnePath(model);
    if (FileStatus status = WriteNewOfferList(listOne, DefaultSettings(iniPath, flag))) {
        ReportFileError(messages, *status, kListOneNotWritten);
        return SetupOutcome::Failed;
    }
    if (resetLists) {
        if (FileStatus status = DeleteMatching(model.ProgramDir, "pkw??.ini", posix::NameOf(listOne))) {
            ReportFileError(messages, *status, kListsNotDeleted);
            return SetupOutcome::Failed;
        }
    }

    messages.Show(std::string("mIRC is now set up") + "\r" +
                      "You will have to exit mIRC and restart it for these changes to work",
                  "Notice", MessageIcon::None, MessageButtons::Ok);
    return SetupOutcome::Done;
}

} // namespace pkw
