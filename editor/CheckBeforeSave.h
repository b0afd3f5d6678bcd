#pragma once

#include "clientscript/CommandText.h"
#include "clientscript/SendFiles.h"
#include "model/Model.h"
#include "platform/Environment.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// What Save looks for before it writes anything: whatever would make the offer fail for other users.
namespace pkw {

// A file of an offered pack that the client could not send: gone from where it was picked, or unreadable.
struct MissingFile {
    int pack = 0;
    int slot = 0;
    std::string path; // as the pack holds it
    std::string why;  // "no longer exists", "is a folder", "cannot be read: Permission denied"
};

// A file of an offered pack whose length is no longer the size stored when it was picked.
struct ChangedSize {
    int pack = 0;
    int slot = 0;
    std::string path;
    std::string storedSize;
    std::int64_t currentSize = 0;
};

// A line that the server would cut, as the preview measures it for its sample names.
struct CutLine {
    std::string part;     // the preview part's title: "Answer to XDCC LIST"
    std::size_t line = 0; // from 1, within the part
    std::size_t relayedBytes = 0;
    std::size_t lostBytes = 0;
    bool tooLongToSend = false; // longer than a server takes even from the client
};

// A pack that holds files but will not be offered, and why: "has files but no description".
struct UnofferedPack {
    int pack = 0;
    std::string why;
};

// An answer that a kind of IRC server would not pass on whole, or that would close mIRC's connection there.
struct ServerFinding {
    std::string part;    // the preview part's title
    std::string kind;    // "ircd-hybrid"
    std::string verdict; // DescribeVerdict's words
    bool closes = false;
};

struct SaveFindings {
    std::vector<UnofferedPack> unofferedPacks;
    std::vector<UnofferedFile> unofferedFiles; // the send plan's: files that cannot be offered even through a link
    std::vector<MissingFile> missingFiles;
    std::vector<ChangedSize> changedSizes;
    std::vector<CutLine> cutLines;
    std::string cutSummary; // the preview's one-line summary, when a line would be cut
    std::vector<ServerFinding> serverFindings;
    std::string fittingMode; // the PackLinesMode whose answer to XDCC LIST arrives whole on every server kind, if
                             // the list's own does not; empty: none to offer
    std::vector<CommandText> commandText;

    bool Empty() const {
        return unofferedPacks.empty() && unofferedFiles.empty() && missingFiles.empty() && changedSizes.empty() &&
               cutLines.empty() && serverFindings.empty() && commandText.empty();
    }
};

// Looks at the packs that hold files but will not be offered, at the files the send plan cannot offer even through a
// link, at every file of the offered packs (a DOS path through the Wine prefix's drive mapping; one on a drive that
// Wine does not map is found so), at the lines the preview gives for the default sample names, and at the text mIRC
// would run or evaluate. Reads only the files' lengths, and opens each to see that it can be read (LookAtFile).
// `sends` is the list's send plan (PlanSends), which Save makes once for this check and for the client's files.
SaveFindings CheckBeforeSave(const OfferList& list, const Environment& env, const SendPlan& sends);

// Stores each changed file's current size as its FileSize, and the sum of its pack's sizes as the pack's SizeBytes.
// A slot that no longer holds the path of the finding is left alone.
void TakeCurrentSizes(OfferList& list, const std::vector<ChangedSize>& changed);

// The findings in words, one group per kind in the order above: a heading, a line per finding, and a note on what
// it means for other users. A line that quotes the list's own text (a description, a template, a DOS path) holds it
// in the client's code page; every other line is this system's text (a native path, a system's reason), and the
// rest of each line is ASCII.
struct FindingItem {
    std::string text;
    bool clientText = false;
    bool operator==(const FindingItem&) const = default;
};
struct FindingGroup {
    std::string heading;
    std::vector<FindingItem> items;
    std::string note;
};
std::vector<FindingGroup> DescribeFindings(const SaveFindings& findings);

} // namespace pkw
