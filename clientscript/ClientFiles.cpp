#include "clientscript/ClientFiles.h"

#include "clientscript/DisplayFiles.h"
#include "clientscript/RemoteMerge.h"
#include "platform/AtomicWriter.h"
#include "platform/EightBitText.h"
#include "platform/LineReader.h"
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
    if (FileStatus status = MakeOwnFolder(programDir + "send/")) {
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
    std::map<std::string, std::set<std::string>> kept;
    for (const SendLink& link : plan.links) {
        kept[posix::DirectoryOf(link.path) + "/"].insert(posix::NameOf(link.path));
    }
    for (int p = 1; p <= kPackCount; ++p) {
        const std::string folder = LinkFolder(programDir, p);
        // A link that stays behind names a file no rule offers: harmless, and removed by the next save.
        RemoveLinksExcept(folder, kept[folder]);
    }
}

} // namespace

ClientFilesResult WriteClientFiles(const OfferList& list, const Environment& env) {
    const std::string& iniPath = list.Settings.ClientIniPath;
    if (iniPath.empty()) {
        return {FileError{FileAction::Read, "mirc.ini", "This offer list names no client INI file; use the Setup menu"},
                {},
                0};
    }
    const SendPlan plan = PlanSends(list, env);
    if (!plan.unoffered.empty()) {
        return {std::nullopt, plan.unoffered, 0};
    }
    const std::string& programDir = env.ProgramDir;
    // mIRC rewrites its own INI file now and then; a file read while it changed may hold only some of the user's
    // rules, so it is read again, and at last refused.
    for (int attempt = 1;; ++attempt) {
        AtomicWriter remoteAdd(programDir + kClientFileNames[0]);
        AtomicWriter remoteOld(programDir + kClientFileNames[1]);
        AtomicWriter summary(programDir + kClientFileNames[2]);
        AtomicWriter offer(programDir + kClientFileNames[3]);

        FileLineSink addSink(remoteAdd);
        FileLineSink oldSink(remoteOld);
        RemoteMerge merge(list, plan, addSink, oldSink);
        LineReader reader(iniPath);
        EightBitTextCheck text;
        std::string line;
        while (!remoteAdd.Status() && !remoteOld.Status() && text.IsEightBit() && reader.Next(line)) {
            text.Look(line);
            if (text.IsEightBit()) {
                merge.Line(line);
            }
        }
        // Rules read from UTF-16 text would be neither the user's rules nor text the client reads.
        if (FileStatus readStatus = text.IsEightBit() ? reader.Status() : NotEightBitText(reader.Path())) {
            return {readStatus, {}, 0};
        }
        if (reader.ChangedSinceOpened()) {
            if (attempt == kReadAttempts) {
                return {ChangedWhileRead(reader.Path()), {}, 0};
            }
            continue;
        }
        merge.Finish();
        WriteLines(summary, SummaryDisplayLines(list));
        WriteLines(offer, OfferDisplayLines(list));

        // The links are in place before the rules that name them are.
        if (FileStatus status = PlaceLinks(plan, programDir)) {
            return {status, {}, 0};
        }
        const CommitResult committed = CommitTogether({&remoteAdd, &remoteOld, &summary, &offer});
        if (!committed.error) {
            RemoveStaleLinks(plan, programDir);
        }
        return {committed.error, {}, committed.replaced};
    }
}

} // namespace pkw
