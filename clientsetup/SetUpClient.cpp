#include "clientsetup/SetUpClient.h"

#include "clientini/IniPath.h"
#include "clientini/StableRead.h"
#include "clientsetup/CopyBeforeSetup.h"
#include "clientsetup/IniRewrite.h"
#include "model/ListFile.h"
#include "platform/AtomicWriter.h"
#include "platform/ClientView.h"
#include "platform/Files.h"
#include "platform/Posix.h"

#include <algorithm>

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

// Streams the client INI file's lines through the rewrite into a replacement beside it; the old file stays as it
// is until the replacement is committed. `flag` is read from the "OPTIONS=" line.
FileStatus RewriteIniInto(const AliasPaths& inCodePage, const AliasPaths& inUtf8, IniLines& lines,
                          AtomicWriter& rewritten, std::string& flag) {
    FileLineSink out(rewritten);
    flag = RewriteClientIni(lines, out, inCodePage, inUtf8);
    // A file that cannot be read is reported as such, before a replacement that could not be started.
    return lines.Status() ? lines.Status() : rewritten.Status();
}

// The path as the client names it in an alias, or why it cannot.
std::optional<std::string> NameInAlias(const std::string& path, const CodePage& codePage, SetupResult& refusal) {
    if (const std::optional<NameProblem> problem = ClientNameProblem(path, codePage)) {
        refusal = SetupResult{SetupResult::Outcome::Unnameable, {}, path, Describe(*problem, codePage)};
        return std::nullopt;
    }
    return ClientPath(path, codePage);
}

// A native path as the client names it in a file it reads as UTF-8 text: the UTF-8 bytes as they are.
std::string InUtf8(std::string path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    return "Z:" + path;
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

    // Names that NameInAlias took are valid UTF-8.
    const AliasPaths inCodePage{*clientProgramDir, *clientExecutable};
    const AliasPaths inUtf8{InUtf8(env.ProgramDir), InUtf8(env.ExecutablePath)};

    // Everything that can fail before the client INI file is replaced is tried first, the program folder included,
    // so that a failure leaves the client INI file and every list file as they were.
    // mIRC rewrites its own INI file in place now and then: only a read that is the whole file is rewritten, never
    // half of it.
    std::string native;
    if (FileStatus unmapped = NativeIniPath(iniPath, env, native)) {
        return Failure(SetupResult::Outcome::NothingChanged, *unmapped);
    }
    std::string flag = "0";
    std::optional<AtomicWriter> rewritten;
    std::optional<CopyBeforeSetup> copy;
    FileStatus read = ReadStably(native, [&](IniLines& lines) -> FileStatus {
        rewritten.emplace(lines.Path(), AtLink::WriteThrough);
        if (FileStatus failed = RewriteIniInto(inCodePage, inUtf8, lines, *rewritten, flag)) {
            return failed;
        }
        if (FileStatus cannotCreate = CheckCanCreateBeside(env.ProgramDir + "pkw1.ini")) {
            return cannotCreate;
        }
        // The user's way back, taken while the file is still the one read (the read that follows this one tells),
        // and removed again unless the rewrite goes in.
        if (copy) {
            copy->Drop();
        }
        copy.emplace(native);
        return copy->Keep();
    });
    if (!read) {
        read = rewritten->Commit();
    } else if (rewritten) {
        rewritten->Discard();
    }
    if (read) {
        if (copy) {
            copy->Drop();
        }
        return Failure(SetupResult::Outcome::NothingChanged, *read);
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
