#include "clientsetup/ClientSetup.h"

#include "clientsetup/CopyBeforeSetup.h"
#include "clientsetup/IniRewrite.h"
#include "model/ListFile.h"
#include "platform/AtomicWriter.h"
#include "platform/ClientView.h"
#include "platform/EightBitText.h"
#include "platform/Files.h"
#include "platform/LineReader.h"
#include "platform/Posix.h"

namespace pkw {
namespace {

// Whether a new file can be created beside `path`; nothing is left behind either way.
FileStatus CheckCanCreateBeside(const std::string& path) {
    AtomicWriter probe(path);
    FileStatus status = probe.Status();
    probe.Discard();
    return status;
}

// Set-up writes "pkw1.ini"; a list 1 file in another letter case is replaced under its own name, so that reading
// list 1 afterwards finds the new file and not a stale one.
std::string NewListOnePath(const std::string& programDir) {
    const std::string existing = ListFilePath(programDir, 1);
    return FileExists(existing) ? existing : programDir + "pkw1.ini";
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
// until the replacement is committed. Empty on success, with `flag` read from the "OPTIONS=" line. A file that
// cannot be read is reported as such, before a replacement that could not be started.
FileStatus RewriteIniInto(const std::string& clientProgramDir, const std::string& clientExecutable, LineReader& reader,
                          AtomicWriter& rewritten, std::string& flag) {
    CheckedIniSource in(reader);
    FileLineSink out(rewritten);
    flag = RewriteClientIni(in, out, clientProgramDir, clientExecutable);
    if (!in.check.IsEightBit()) {
        return NotEightBitText(reader.Path());
    }
    return reader.Status() ? reader.Status() : rewritten.Status();
}

// The path as the client names it in an alias, or why it cannot.
std::optional<std::string> NameInAlias(const std::string& path, const CodePage& codePage, SetupResult& refusal) {
    if (const std::optional<NameProblem> problem = ClientNameProblem(path, codePage)) {
        refusal = SetupResult{SetupResult::Outcome::Unnameable, {}, path, Describe(*problem, codePage)};
        return std::nullopt;
    }
    return ClientPath(path, codePage);
}

SetupResult Failure(SetupResult::Outcome outcome, FileError error) {
    return SetupResult{outcome, std::move(error), {}, {}};
}

} // namespace

SetupResult SetUpClient(const std::string& iniPath, bool resetLists, const Environment& env) {
    // An alias the client cannot read would fail in the client with the set-up reported done.
    const CodePage codePage(env.CodePage);
    SetupResult refusal;
    const std::optional<std::string> clientProgramDir = NameInAlias(env.ProgramDir, codePage, refusal);
    if (!clientProgramDir) {
        return refusal;
    }
    const std::optional<std::string> clientExecutable = NameInAlias(env.ExecutablePath, codePage, refusal);
    if (!clientExecutable) {
        return refusal;
    }

    // Everything that can fail before the client INI file is replaced is tried first, the program folder included,
    // so that a failure leaves the client INI file and every list file as they were.
    // mIRC rewrites its own INI file now and then: a file that changed while it was read, or before the rewrite is
    // committed, is read again, and at last left alone, rather than replaced by a rewrite of half of it.
    std::string flag = "0";
    for (int attempt = 1;; ++attempt) {
        LineReader reader(iniPath);
        AtomicWriter rewritten(iniPath, AtLink::WriteThrough);
        FileStatus status = RewriteIniInto(*clientProgramDir, *clientExecutable, reader, rewritten, flag);
        if (!status) {
            status = CheckCanCreateBeside(env.ProgramDir + "pkw1.ini");
        }
        // The user's way back, taken while the file is still the one read: made before the check for a change, and
        // removed again unless the rewrite goes in.
        CopyBeforeSetup copy(iniPath);
        if (!status) {
            status = copy.Keep();
        }
        if (!status && reader.ChangedSinceOpened()) {
            copy.Drop();
            if (attempt < kReadAttempts) {
                continue;
            }
            status = ChangedWhileRead(reader.Path());
        }
        if (!status) {
            status = rewritten.Commit();
        }
        if (status) {
            copy.Drop();
            return Failure(SetupResult::Outcome::NothingChanged, *status);
        }
        break;
    }

    const std::string listOne = NewListOnePath(env.ProgramDir);
    if (FileStatus status = WriteNewOfferList(listOne, DefaultSettings(iniPath, flag))) {
        return Failure(SetupResult::Outcome::ListOneNotWritten, *status);
    }
    if (resetLists) {
        if (FileStatus status = DeleteMatching(env.ProgramDir, "pkw??.ini", posix::NameOf(listOne))) {
            return Failure(SetupResult::Outcome::ListsNotDeleted, *status);
        }
    }
    return {};
}

} // namespace pkw
