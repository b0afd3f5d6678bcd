#include "clientscript/ClientFiles.h"

#include "clientini/IniPath.h"
#include "clientini/StableRead.h"
#include "clientscript/DisplayFiles.h"
#include "clientscript/LeftLinks.h"
#include "clientscript/RemoteMerge.h"
#include "platform/LineStreams.h"
#include "platform/Links.h"
#include "platform/Posix.h"

#include <map>
#include <set>

namespace pkw {
namespace {

void WriteLines(AtomicWriter& out, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        out.WriteLine(line);
    }
}

// The links of every pack the rules will name, each in its pack's folder of the program folder.
FileStatus PlaceLinks(const SendPlan& plan, const std::string& programDir) {
    if (plan.links.empty()) {
        return std::nullopt;
    }
    if (FileStatus status = MakeOwnFolder(LinkRoot(programDir))) {
        return status;
    }
    std::set<std::string> folders;
    for (const SendLink& link : plan.links) {
        const std::string folder = posix::DirectoryOf(link.path) + "/";
        if (folders.insert(folder).second) {
            if (FileStatus status = MakeOwnFolder(folder)) {
                return status;
            }
        }
        if (FileStatus status = PlaceLink(link.path, link.target)) {
            return status;
        }
    }
    return std::nullopt;
}

// Links of an earlier save that no rule names any more.
void RemoveStaleLinks(const SendPlan& plan, const std::string& programDir) {
    // A link named "send" itself is removed below, as any link in the way is.
    if (plan.links.empty() && NoLinkRoot(programDir)) {
        return;
    }
    std::map<std::string, std::set<std::string>> kept;
    for (const SendLink& link : plan.links) {
        kept[posix::DirectoryOf(link.path) + "/"].insert(posix::NameOf(link.path));
    }
    for (int p = 1; p <= kPackCount; ++p) {
        const std::string folder = LinkFolder(programDir, p);
        // A link that stays behind names a file no rule offers: harmless, and removed by the next save or start.
        RemoveLinksExcept(programDir, folder.substr(programDir.size()), kept[folder]);
    }
}

// A rule of a UTF-8 client INI file that the scripts, in the client's code page, cannot hold: written with another
// character in its place, it would run as another rule.
FileError UnwritableRule(const std::string& path, const std::string& rule, const CodePage& codePage) {
    return FileError{FileAction::Read, path,
                     "It is UTF-8 text, and a rule in it holds a character that " + codePage.Name() +
                         ", the code page of mIRC's remote scripts, lacks: " + rule};
}

} // namespace

ClientFiles::ClientFiles(const OfferList& list, const Environment& env, SendPlan sends)
    : programDir_(env.ProgramDir)
    , plan_(std::move(sends)) {
    const std::string& iniPath = list.Settings.ClientIniPath;
    if (iniPath.empty()) {
        status_ =
            FileError{FileAction::Read, "mirc.ini", "This offer list names no client INI file; use the Setup menu"};
        plan_ = {}; // nothing is offered, so no file is unoffered either
        return;
    }
    if (!plan_.unoffered.empty()) {
        return;
    }
    std::string native;
    if ((status_ = NativeIniPath(iniPath, env, native))) {
        return;
    }
    const CodePage codePage(env.CodePage);
    // mIRC rewrites its own INI file in place now and then: rules are taken only from a read that is the whole file.
    status_ = ReadStably(native, [&](IniLines& lines) -> FileStatus {
        for (std::size_t i = 0; i < files_.size(); ++i) {
            writers_[i] = &files_[i].emplace(programDir_ + kClientFileNames[i]);
        }
        AtomicWriter& remoteAdd = *writers_[0];
        AtomicWriter& remoteOld = *writers_[1];
        FileLineSink addSink(remoteAdd);
        FileLineSink oldSink(remoteOld);
        RemoteMerge merge(list, plan_, addSink, oldSink);
        std::string line;
        for (bool first = true; !remoteAdd.Status() && !remoteOld.Status() && lines.Next(line); first = false) {
            if (first && lines.IsUtf8()) {
                merge.CopyFromUtf8(codePage);
            }
            merge.Line(line);
        }
        if (merge.Unwritable()) {
            return UnwritableRule(lines.Path(), *merge.Unwritable(), codePage);
        }
        if (!lines.Status()) {
            merge.Finish();
        }
        return std::nullopt; // a file that could not be written is reported by its writer
    });
    if (status_) {
        for (AtomicWriter* writer : writers_) {
            if (writer != nullptr) {
                writer->Discard();
            }
        }
        return;
    }
    WriteLines(*writers_[2], SummaryDisplayLines(list));
    WriteLines(*writers_[3], OfferDisplayLines(list));
}

FileStatus ClientFiles::PlaceLinks() const {
    return pkw::PlaceLinks(plan_, programDir_);
}

void ClientFiles::RemoveStaleLinks() const {
    pkw::RemoveStaleLinks(plan_, programDir_);
}

SavedFiles CommitListAndClientFiles(AtomicWriter& listFile, const OfferList& list, const Environment& env,
                                    SendPlan sends) {
    ClientFiles client(list, env, std::move(sends));
    if (client.Status() || !client.Unoffered().empty()) {
        if (FileStatus listStatus = listFile.Commit()) {
            return {std::move(listStatus), false, {}, 0};
        }
        return {client.Status(), true, client.Unoffered(), 0};
    }
    AtomicWriter* const listGroup[] = {&listFile};
    // The links go in place once the list file is saved, and before the rules that name them are.
    const CommitResult committed = CommitInTurn({listGroup, client.Writers()}, [&](std::size_t group) {
        return group == 1 ? client.PlaceLinks() : FileStatus{};
    });
    if (committed.replaced == 0) {
        return {committed.error, false, {}, 0};
    }
    if (!committed.error) {
        client.RemoveStaleLinks();
    } else {
        // The links placed for rules that were not committed lead nowhere the client is offered.
        RemoveLinksNoRuleNames(env);
    }
    return {committed.error, true, {}, committed.replaced - 1};
}

} // namespace pkw
