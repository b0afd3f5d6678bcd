/*
 * Gathers what a user should know before an offer list is saved, and puts it into words.
 * CheckBeforeSave collects the findings about packs, files on disk, previewed lines and command
 * text in one SaveFindings, and DescribeFindings turns the parts that are not empty into groups of
 * heading, items and note. TakeCurrentSizes can then store the file sizes that the check measured;
 * it is the one function here that changes the list.
 */
#include "editor/CheckBeforeSave.h"

#include "clientscript/Preview.h"
#include "clientscript/ServerVerdicts.h"
#include "model/PackFigures.h"
#include "model/TextFlags.h"
#include "platform/Ascii.h"
#include "platform/ClientView.h"
#include "platform/Files.h"
#include "platform/Posix.h"
#include "platform/ReadableFile.h"

#include <algorithm>
#include <set>

namespace pkw {
namespace {

using ascii::Decimal;

// What the client would meet instead of a file it can send, in words that follow the path.
std::string WhyNotReadable(const ReadableFile& there) {
    // LookAtFiles rules out Missing and Readable before it calls this, so the default branch words
    // whatever is left from the error's reason.
    switch (there.kind) {
    case ReadableFile::Kind::Folder:
        return "is a folder";
    case ReadableFile::Kind::NotOrdinary:
        return "is not an ordinary file";
    default:
        return "cannot be read: " + there.error.reason;
    }
}

// Gives a file one finding at most: unmapped or missing first, then not readable, and a changed
// size only when the file proved readable. Packs and slots count from 1, and the findings carry
// those numbers unchanged into the messages and into TakeCurrentSizes.
void LookAtFiles(const OfferList& list, const Environment& env, SaveFindings& found) {
    const CodePage codePage(env.CodePage);
    // Every file below a folder that is not there is gone: a list whose disk is away names hundreds of them, each of
    // which would be looked up twice, in every letter case, in a folder that lookup cannot open. The highest folder
    // found missing is kept, so that the files of its other subfolders are known gone too.
    std::set<std::string> missingFolders;
    auto belowMissing = [&](std::string_view folder) {
        for (const std::string& missing : missingFolders) {
            // The test for "/" keeps siblings apart: with /mnt/a missing, /mnt/a/b is below it but
            // /mnt/ab is not. Equal sizes mean the missing folder itself.
            if (folder.starts_with(missing) && (folder.size() == missing.size() || folder[missing.size()] == '/')) {
                return true;
            }
        }
        return false;
    };
    auto noteMissing = [&](std::string folder) {
        // Only the file is gone when its folder is still there, so nothing is noted and the
        // folder's other files are looked up one by one.
        if (IsDirectory(folder)) {
            return;
        }
        // Climbs as long as the parent is missing too: for /mnt/disk/a/b with only /mnt present,
        // the folder kept is /mnt/disk. A folder that is its own parent ends the climb. The body
        // moves from `parent`, which the loop's step fills again before it is read.
        for (std::string parent = posix::DirectoryOf(folder); parent != folder && !IsDirectory(parent);
             parent = posix::DirectoryOf(folder)) {
            folder = std::move(parent);
        }
        missingFolders.insert(std::move(folder));
    };
    for (int p = 1; p <= kPackCount; ++p) {
        if (!IsOffered(list.Packs[p])) {
            continue;
        }
        for (int s = 1; s <= kSlotCount; ++s) {
            const PackFile& file = list.Packs[p].Files[s];
            if (file.FileName.empty()) {
                continue;
            }
            const std::optional<std::string> native = NativePathOf(file.FileName, env.WinePrefix, codePage);
            if (!native) {
                // A DOS path the client is given as it stands; the send plan names the others, and relative paths,
                // as files that cannot be offered.
                if (IsDosPath(file.FileName) && !ClientNameProblem(ascii::TrimSpaces(file.FileName), codePage)) {
                    found.missingFiles.push_back({p, s, file.FileName, "is on a drive that Wine does not map"});
                }
                continue;
            }
            std::string folder = posix::DirectoryOf(*native);
            // Answers without touching the disk, in the same words as for a file that was looked
            // up and not found.
            if (belowMissing(folder)) {
                found.missingFiles.push_back({p, s, file.FileName, "no longer exists"});
                continue;
            }
            const ReadableFile there = LookAtFile(*native);
            if (there.kind == ReadableFile::Kind::Missing) {
                found.missingFiles.push_back({p, s, file.FileName, "no longer exists"});
                noteMissing(std::move(folder));
            } else if (there.kind != ReadableFile::Kind::Readable) {
                // The stored size is text, so its number is compared with the length on disk. Both
                // go into the finding: the old text for the message, the length for the message
                // and for TakeCurrentSizes.
                found.missingFiles.push_back({p, s, file.FileName, WhyNotReadable(there)});
            } else if (NumericValue(file.FileSize) != there.length) {
                found.changedSizes.push_back({p, s, file.FileName, file.FileSize, there.length});
            }
        }
    }
}

void LookAtPacks(const OfferList& list, SaveFindings& found) {
    for (int p = 1; p <= kPackCount; ++p) {
        const Pack& pack = list.Packs[p];
        // A pack with neither files nor a description is just unused, and a comment is not meant
        // to be offered, so neither is reported.
        if (pack.Description.empty() && !IsComment(pack) && UsedSlots(pack) > 0) {
            found.unofferedPacks.push_back({p, "has files but no description"});
        }
    }
}

// Reads one preview twice: line by line for what would be cut, then part by part for what each
// kind of server does with the lines together. A line can be whole by itself while its part is
// still dropped.
void LookAtLines(const OfferList& list, const SendPlan& sends, SaveFindings& found) {
    const Preview preview = PreviewOf(list, sends, SampleAudience());
    for (const PreviewPart& part : preview.parts) {
        for (std::size_t i = 0; i < part.lines.size(); ++i) {
            const PreviewLine& line = part.lines[i];
            if (line.Cut()) {
                // Lines are numbered from 1 in the message, hence i + 1.
                found.cutLines.push_back(
                    {part.title, i + 1, line.measure.relayedBytes, line.Lost().size(), line.measure.TooLongToSend()});
            }
        }
    }
    if (!found.cutLines.empty()) {
        found.cutSummary = preview.summary;
    }
    // What /play sends is left to the preview: mIRC plays a file at its own pace, not at once.
    for (const PreviewPart& part : preview.parts) {
        if (part.delivery != Delivery::Notice) {
            continue;
        }
        for (const ServerKind& kind : kServerKinds) {
            const Verdict verdict = VerdictOf(kind, part.lines);
            // Only these two outcomes become findings; the last field tells a closed connection
            // from dropped lines.
            if (verdict.outcome == Verdict::Outcome::Dropped || verdict.outcome == Verdict::Outcome::Closed) {
                found.serverFindings.push_back({part.title, std::string(kind.name), DescribeVerdict(verdict, true),
                                                verdict.outcome == Verdict::Outcome::Closed});
            }
        }
    }
    // A mode is suggested only when something would be lost. When the preview found no fitting
    // mode the string stays empty, which DescribeFindings takes as no suggestion.
    if (!found.cutLines.empty() || !found.serverFindings.empty()) {
        found.fittingMode = preview.fittingMode.value_or("");
    }
}

std::string Where(int pack, int slot) {
    return "Pack " + Decimal(pack) + ", file " + Decimal(slot) + ": ";
}

} // namespace

// `sends` has to be the plan made from this same `list`: its unoffered files are taken over as
// they are, with their pack numbers, and the preview is built from the two together.
SaveFindings CheckBeforeSave(const OfferList& list, const Environment& env, const SendPlan& sends) {
    SaveFindings found;
    LookAtPacks(list, found);
    found.unofferedFiles = sends.unoffered;
    LookAtFiles(list, env, found);
    LookAtLines(list, sends, found);
    found.commandText = FindCommandText(list);
    return found;
}

// Pack and slot numbers are used as indexes without a range check, so `changed` must come from a
// check of a list like this one.
void TakeCurrentSizes(OfferList& list, const std::vector<ChangedSize>& changed) {
    for (const ChangedSize& change : changed) {
        Pack& pack = list.Packs[change.pack];
        PackFile& file = pack.Files[change.slot];
        // The list may have been edited since the check; a slot that now names another file keeps
        // its own size.
        if (file.FileName != change.path) {
            continue;
        }
        file.FileSize = Decimal(change.currentSize);
        // The total is summed afresh after each change, so with two changed files in a pack the
        // second pass leaves the final figure.
        pack.SizeBytes = SumOfFileSizes(pack);
    }
}

// Groups appear in the order of the blocks below, and a kind without findings adds none, so an
// empty result means there is nothing to tell the user.
std::vector<FindingGroup> DescribeFindings(const SaveFindings& findings) {
    std::vector<FindingGroup> groups;
    if (!findings.unofferedPacks.empty()) {
        // The reference points into `groups` and holds only until the next emplace_back, so each
        // block finishes its group before another is added.
        FindingGroup& group = groups.emplace_back();
        group.heading = "Packs that will not be offered:";
        for (const UnofferedPack& pack : findings.unofferedPacks) {
            group.items.push_back({"Pack " + Decimal(pack.pack) + " " + pack.why + ".", false});
        }
        group.note = "Other users see no such pack; give it a description to offer it.";
    }
    if (!findings.unofferedFiles.empty()) {
        FindingGroup& group = groups.emplace_back();
        group.heading = "Files that Packwise cannot offer, even through a link:";
        for (const UnofferedFile& file : findings.unofferedFiles) {
            group.items.push_back(
                {"Pack " + Decimal(file.pack) + ": " + file.path + " " + file.why + ".", IsDosPath(file.path)});
        }
        group.note = "Save would leave remote.add, remote.old, numofile.dis and offer.dis as they were; pick these "
                     "files again, or remove them from their packs.";
    }
    if (!findings.missingFiles.empty()) {
        FindingGroup& group = groups.emplace_back();
        group.heading = "Files of offered packs that mIRC could not send:";
        for (const MissingFile& file : findings.missingFiles) {
            group.items.push_back(
                {Where(file.pack, file.slot) + file.path + " " + file.why + ".", IsDosPath(file.path)});
        }
        group.note = "Whoever asks for their packs would get an error instead of the file.";
    }
    if (!findings.changedSizes.empty()) {
        FindingGroup& group = groups.emplace_back();
        group.heading = "Files whose size has changed since they were picked:";
        for (const ChangedSize& file : findings.changedSizes) {
            group.items.push_back({Where(file.pack, file.slot) + file.path + " was " + file.storedSize +
                                       " bytes and is " + Decimal(file.currentSize) + " bytes now.",
                                   IsDosPath(file.path)});
        }
        group.note = "The offer shows the sizes stored when the files were picked, unless the current ones are taken.";
    }
    if (!findings.cutLines.empty()) {
        FindingGroup& group = groups.emplace_back();
        group.heading = "Lines that the IRC server would cut short:";
        for (const CutLine& line : findings.cutLines) {
            // Counted as the preview counts it: the line as relayed against the server's 512 bytes.
            std::string item = line.part + ", line " + Decimal(static_cast<long long>(line.line)) + ": " +
                               Decimal(static_cast<long long>(line.relayedBytes)) + " of " + Decimal(kIrcLineBytes) +
                               " bytes relayed; the last " + Decimal(static_cast<long long>(line.lostBytes)) +
                               (line.lostBytes == 1 ? " byte" : " bytes") + " would not arrive";
            if (line.tooLongToSend) {
                item += ", and ngircd-like servers close mIRC's connection for a line this long";
            }
            // The full stop is added last because the clause about closed connections may or may
            // not have joined the sentence.
            group.items.push_back({item + ".", false});
        }
        group.note = findings.cutSummary;
    }
    if (!findings.serverFindings.empty()) {
        FindingGroup& group = groups.emplace_back();
        group.heading = "Answers that IRC servers would not pass on whole:";
        for (const ServerFinding& finding : findings.serverFindings) {
            group.items.push_back(
                {finding.part + " on " + finding.kind + "-like servers: " + finding.verdict + ".", false});
        }
        // Must be the same audience that LookAtLines gave to the preview, or the note would quote
        // lengths the findings were not counted with.
        const Audience assumed = SampleAudience();
        const auto bytes = [](const std::string& name) { return Decimal(static_cast<long long>(name.size())); };
        group.note = "Counted for a receiving nickname of " + bytes(assumed.receiver) + " bytes, a channel of " +
                     bytes(assumed.channel) + ", a user part of " + bytes(assumed.user) + " and a host part of " +
                     bytes(assumed.host) + ". The limits used:";
        for (const std::string& limits : DescribeServerKinds()) {
            group.note += " " + limits;
        }
    }
    if (!findings.fittingMode.empty()) {
        // This group has no items: heading and note say it all.
        FindingGroup& group = groups.emplace_back();
        const std::string mode(ModeName(findings.fittingMode));
        group.heading = ArrivesWholeInMode(findings.fittingMode) + ".";
        group.note = "\"Save in " + mode + " mode\" switches this list to " + mode + " mode and saves it.";
    }
    if (!findings.commandText.empty()) {
        FindingGroup& group = groups.emplace_back();
        group.heading = "mIRC would take parts of this offer as commands when it sends it to other users:";
        for (const CommandText& item : findings.commandText) {
            std::string quoted;
            for (const std::string& part : item.parts) {
                // The first part gets only an opening quote and later ones a comma before it, so
                // the parts $me and %x read "$me", "%x".
                quoted += (quoted.empty() ? "\"" : ", \"") + part + "\"";
            }
            group.items.push_back({item.where + ": " + quoted, true});
        }
        group.note = "\" | \" ends a command and runs what follows, \"$\" and \"%\" start mIRC's identifiers and "
                     "variables.";
    }
    return groups;
}

} // namespace pkw
