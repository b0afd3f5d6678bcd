#pragma once

#include "clientscript/SendFiles.h"
#include "model/Model.h"
#include "platform/LineStreams.h"

#include <string>
#include <string_view>
#include <vector>

namespace pkw {

// Carries the client's own remote rules over into "remote.add" (offering) and "remote.old" (not offering), and
// places the responder blocks where each run of rules ends. Feed it the lines of the client INI file in order,
// then call Finish once. Memory does not grow with the input: only the current line is looked at.
//
// - A line whose first two characters are "cm" or "ev" (any case) is a rule, wherever it stands. It is written
//   with a fresh key, numbered from 0 per file and per kind, and the text after its first "=" (the whole line
//   when it has none) without leading and trailing blanks.
// - "remote.add" drops rules that mention "XDCC LIST", "XDCC SEND" or "VERSION" (commands) or the first two
//   (events); "remote.old" drops command rules that mention "VERSION". Words are matched in any case.
// - A run of rules ends at a blank-only line, at a "[Commands]" or "[Events]" header, or at the end of the
//   input; the file's responder block of that kind is written there. A header is copied after an empty line.
// - At the end, a kind that no rule opened in a file gets a new section with its block.
// Every other line is left out.
class RemoteMerge {
public:
    RemoteMerge(const OfferList& list, const SendPlan& sends, LineSink& remoteAdd, LineSink& remoteOld);

    void Line(std::string_view line);
    void Finish();

private:
    struct Output {
        LineSink& sink;
        int nextCommand = 0;
        int nextEvent = 0;
        bool inCommands = false;
        bool inEvents = false;
        bool commandsSeen = false;
        bool eventsSeen = false;
    };
    enum class Kind { Command, Event };

    void CopyRule(Output& out, Kind kind, std::string_view tail);
    void CloseRuns();
    void WriteLines(Output& out, const std::vector<std::string>& lines);

    const OfferList& list_;
    const SendPlan& sends_;
    Output add_;
    Output old_;
    std::string key_; // reused for every copied rule
    bool finished_ = false;
};

} // namespace pkw
