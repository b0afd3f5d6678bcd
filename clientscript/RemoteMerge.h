#pragma once

#include "clientini/RuleLines.h"
#include "clientscript/RuleBlocks.h"
#include "model/Model.h"
#include "platform/CodePage.h"
#include "platform/LineStreams.h"

#include <optional>
#include <string>
#include <string_view>

namespace pkw {

// Carries the client's own remote rules over into "remote.add" (offering) and "remote.old" (not offering), and
// places the responder blocks where each run of rules ends. Feed it the lines of the client INI file in order,
// then call Finish once. Memory does not grow with the input: only the current line is looked at.
//
// The client reads only the first section of each name, and a section header (see ini_sections::SectionName) is
// any line that opens a section, whatever its name.
// - Rules live only in the first commands section ("cm" lines) and the first events section ("ev" lines), names
//   in any case; a "cm" or "ev" line anywhere else is no rule. A rule is written with a fresh key, numbered from 0
//   per file and per kind, and the text after its first "=" (the whole line when it has none) without leading and
//   trailing blanks.
// - "remote.add" drops rules that mention "XDCC LIST", "XDCC SEND" or "VERSION" (commands) or the first two
//   (events); "remote.old" drops command rules that mention "VERSION". Words are matched in any case.
// - The header of the first commands and of the first events section is copied after an empty line; later
//   sections of those names are left out, headers and rules.
// - A run of rules ends at a blank-only line, at a section header, or at the end of the input; the file's
//   responder block of that kind is written there. A rule section in which a file kept no rule gets the block
//   where the section ends, so that it stands under the copied header.
// - At the end, a kind whose section the input lacks gets a new section with its block in each file.
// Every other line is left out.
class RemoteMerge {
public:
    RemoteMerge(const OfferList& list, const SendPlan& sends, LineSink& remoteAdd, LineSink& remoteOld);

    void Line(std::string_view line);
    void Finish();

    // The client INI file is UTF-8 text: the rules (and headers) copied from it are written in `codePage`, which the
    // client reads the scripts in. Call before the first rule; `codePage` must outlive the merge.
    void CopyFromUtf8(const CodePage& codePage) { fromUtf8_ = &codePage; }

    // The first copied text that the code page cannot write, as it stands in the client INI file: the scripts
    // then lack it and are not to be used.
    const std::optional<std::string>& Unwritable() const { return unwritable_; }

private:
    struct Output {
        LineSink& sink;
        int nextCommand = 0;
        int nextEvent = 0;
        bool inCommands = false;   // a run of command rules is open
        bool inEvents = false;     // the same for event rules
        bool commandBlock = false; // the responder's command block has been written
        bool eventBlock = false;
    };
    using Kind = rule_lines::Kind;
    enum class Section { Other, Commands, Events };

    void Header(std::string_view name, std::string_view line);
    void EndOfSection();
    void CopyRule(Output& out, Kind kind, std::string_view tail);
    void CloseRuns();
    void WriteLines(Output& out, const RuleBlock& block, int& next);

    const OfferList& list_;
    const SendPlan& sends_;
    Output add_;
    Output old_;
    Section section_ = Section::Other;
    bool commandsSection_ = false; // the first commands section has been met
    bool eventsSection_ = false;
    bool lineSeen_ = false;
    std::string key_; // reused for every copied rule
    bool finished_ = false;
    const CodePage* fromUtf8_ = nullptr;
    std::string converted_;
    std::optional<std::string> unwritable_;

    // `text` in the scripts' code page; false when it cannot be written there.
    bool Convert(std::string_view& text);
};

} // namespace pkw
