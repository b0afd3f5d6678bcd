#include "clientscript/RemoteMerge.h"

#include "clientscript/RuleBlocks.h"
#include "platform/Ascii.h"

#include <cstring>

namespace pkw {
namespace {

using ascii::EqualsNoCase;
using ascii::Upper;
using ascii::WordAt;

struct Words {
    bool xdccList = false;
    bool xdccSend = false;
    bool version = false;
};

// Calls `check` at every place where `upperLetter` stands in the line, in either case, until it returns true.
// memchr keeps this fast on long rule texts, which rarely hold the letter at all.
template <typename Check> bool AnyAt(std::string_view line, char upperLetter, Check check) {
    for (const char letter : {upperLetter, static_cast<char>(upperLetter | 0x20)}) {
        const char* const begin = line.data();
        const char* const end = begin + line.size();
        for (const char* at = begin; at < end; ++at) {
            at = static_cast<const char*>(std::memchr(at, letter, static_cast<std::size_t>(end - at)));
            if (at == nullptr) {
                break;
            }
            if (check(static_cast<std::size_t>(at - begin))) {
                return true;
            }
        }
    }
    return false;
}

Words FindWords(std::string_view line) {
    Words words;
    AnyAt(line, 'X', [&](std::size_t at) {
        if (WordAt(line, at, "XDCC ")) {
            words.xdccList = words.xdccList || WordAt(line, at + 5, "LIST");
            words.xdccSend = words.xdccSend || WordAt(line, at + 5, "SEND");
        }
        return words.xdccList && words.xdccSend;
    });
    words.version = AnyAt(line, 'V', [&](std::size_t at) { return WordAt(line, at, "VERSION"); });
    return words;
}

std::string_view RuleTail(std::string_view line) {
    const std::size_t equals = line.find('=');
    return ascii::TrimSpaces(equals == std::string_view::npos ? line : line.substr(equals + 1));
}

} // namespace

RemoteMerge::RemoteMerge(const OfferList& list, const SendPlan& sends, LineSink& remoteAdd, LineSink& remoteOld)
    : list_(list)
    , sends_(sends)
    , add_{remoteAdd}
    , old_{remoteOld} {}

void RemoteMerge::Line(std::string_view line) {
    const std::string_view trimmed = ascii::TrimSpaces(line);
    if (trimmed.empty()) {
        CloseRuns();
        return;
    }
    if (trimmed.front() == '[') {
        if (EqualsNoCase(trimmed, "[COMMANDS]") || EqualsNoCase(trimmed, "[EVENTS]")) {
            // The blocks of the runs before the header belong to the section those runs stand in.
            CloseRuns();
            for (Output* out : {&old_, &add_}) {
                out->sink.WriteLine("");
                out->sink.WriteLine(line);
            }
        }
        return;
    }
    if (line.size() < 2) {
        return;
    }
    const char first = Upper(line[0]);
    const char second = Upper(line[1]);
    if (first == 'C' && second == 'M') {
        const Words words = FindWords(line);
        if (!words.xdccList && !words.xdccSend && !words.version) {
            CopyRule(add_, Kind::Command, RuleTail(line));
        }
        if (!words.version) {
            CopyRule(old_, Kind::Command, RuleTail(line));
        }
    } else if (first == 'E' && second == 'V') {
        const Words words = FindWords(line);
        if (!words.xdccList && !words.xdccSend) {
            CopyRule(add_, Kind::Event, RuleTail(line));
        }
        CopyRule(old_, Kind::Event, RuleTail(line));
    }
}

void RemoteMerge::CopyRule(Output& out, Kind kind, std::string_view tail) {
    key_.clear();
    if (kind == Kind::Command) {
        key_ += "cm";
        ascii::AppendDecimal(key_, out.nextCommand++);
        out.inCommands = out.commandsSeen = true;
    } else {
        key_ += "ev";
        ascii::AppendDecimal(key_, out.nextEvent++);
        out.inEvents = out.eventsSeen = true;
    }
    key_ += '=';
    key_ += tail;
    out.sink.WriteLine(key_);
}

void RemoteMerge::WriteLines(Output& out, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        out.sink.WriteLine(line);
    }
}

void RemoteMerge::CloseRuns() {
    // The block of an open run goes where the run ends, and that kind's next number moves past it.
    auto close = [this](Output& out, bool& open, int& next, auto makeBlock) {
        if (!open) {
            return;
        }
        RuleBlock block = makeBlock(next);
        WriteLines(out, block.lines);
        next = block.next;
        open = false;
    };
    close(old_, old_.inCommands, old_.nextCommand, [](int c) { return NoOfferCommandBlock(c); });
    close(old_, old_.inEvents, old_.nextEvent, [this](int e) { return NoOfferEventBlock(list_.Settings, e); });
    close(add_, add_.inCommands, add_.nextCommand, [this](int c) { return OfferCommandBlock(list_, sends_, c); });
    close(add_, add_.inEvents, add_.nextEvent, [this](int e) { return OfferEventBlock(list_, sends_, e); });
}

void RemoteMerge::Finish() {
    if (finished_) {
        return;
    }
    finished_ = true;
    // The end of the file closes a run of rules that reaches it, as a blank line would.
    CloseRuns();
    auto addSection = [this](Output& out, std::string_view header, const RuleBlock& block) {
        out.sink.WriteLine("");
        out.sink.WriteLine(header);
        WriteLines(out, block.lines);
    };
    if (!add_.commandsSeen) {
        addSection(add_, "[Commands]", OfferCommandBlock(list_, sends_, add_.nextCommand));
    }
    if (!add_.eventsSeen) {
        addSection(add_, "[Events]", OfferEventBlock(list_, sends_, add_.nextEvent));
    }
    if (!old_.commandsSeen) {
        addSection(old_, "[Commands]", NoOfferCommandBlock(old_.nextCommand));
    }
    if (!old_.eventsSeen) {
        addSection(old_, "[Events]", NoOfferEventBlock(list_.Settings, old_.nextEvent));
    }
}

} // namespace pkw
