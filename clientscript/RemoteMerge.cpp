#include "clientscript/RemoteMerge.h"

#include "clientini/IniSections.h"
#include "clientini/RuleLines.h"
#include "clientscript/RuleBlocks.h"
#include "platform/Ascii.h"

#include <cstring>

namespace pkw {
namespace {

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
    const std::size_t equals = line.find(rule_lines::kKeyEnd);
    return ascii::TrimSpaces(equals == std::string_view::npos ? line : line.substr(equals + 1));
}

} // namespace

RemoteMerge::RemoteMerge(const OfferList& list, const SendPlan& sends, LineSink& remoteAdd, LineSink& remoteOld)
    : list_(list)
    , sends_(sends)
    , add_{remoteAdd}
    , old_{remoteOld} {}

void RemoteMerge::Line(std::string_view line) {
    const bool firstLine = !lineSeen_;
    lineSeen_ = true;
    const std::string_view trimmed = ascii::TrimSpaces(line);
    if (trimmed.empty()) {
        CloseRuns();
        return;
    }
    // A byte-order mark belongs to the start of the client INI file, not to a header copied into a script.
    const std::string_view unmarked = firstLine ? ini_sections::WithoutUtf8Mark(line) : line;
    if (const auto name = ini_sections::SectionName(unmarked)) {
        Header(*name, unmarked);
        return;
    }
    const std::optional<Kind> kind = rule_lines::KindOf(line);
    if (section_ == Section::Commands && kind == Kind::Command) {
        const Words words = FindWords(line);
        if (!words.xdccList && !words.xdccSend && !words.version) {
            CopyRule(add_, Kind::Command, RuleTail(line));
        }
        if (!words.version) {
            CopyRule(old_, Kind::Command, RuleTail(line));
        }
    } else if (section_ == Section::Events && kind == Kind::Event) {
        const Words words = FindWords(line);
        if (!words.xdccList && !words.xdccSend) {
            CopyRule(add_, Kind::Event, RuleTail(line));
        }
        CopyRule(old_, Kind::Event, RuleTail(line));
    }
}

void RemoteMerge::Header(std::string_view name, std::string_view line) {
    // The blocks of the runs before the header belong to the section those runs stand in.
    EndOfSection();
    const bool commands = ini_sections::NameIs(name, "COMMANDS");
    const bool events = ini_sections::NameIs(name, "EVENTS");
    bool& seen = commands ? commandsSection_ : eventsSection_;
    if ((!commands && !events) || seen) {
        // The client reads only the first section of a name; later ones stay out of the scripts, rules and all.
        section_ = Section::Other;
        return;
    }
    seen = true;
    section_ = commands ? Section::Commands : Section::Events;
    if (!Convert(line)) {
        return;
    }
    for (Output* out : {&old_, &add_}) {
        out->sink.WriteLine("");
        out->sink.WriteLine(line);
    }
}

void RemoteMerge::EndOfSection() {
    CloseRuns();
    // A rule section whose rules a file dropped (or that held none) still gets that file's block under its header.
    if (section_ == Section::Commands) {
        if (!old_.commandBlock) {
            WriteLines(old_, NoOfferCommandBlock(old_.nextCommand), old_.nextCommand);
        }
        if (!add_.commandBlock) {
            WriteLines(add_, OfferCommandBlock(list_, sends_, add_.nextCommand), add_.nextCommand);
        }
    } else if (section_ == Section::Events) {
        if (!old_.eventBlock) {
            WriteLines(old_, NoOfferEventBlock(list_.Settings, old_.nextEvent), old_.nextEvent);
        }
        if (!add_.eventBlock) {
            WriteLines(add_, OfferEventBlock(list_, sends_, add_.nextEvent), add_.nextEvent);
        }
    }
    section_ = Section::Other;
}

bool RemoteMerge::Convert(std::string_view& text) {
    if (fromUtf8_ == nullptr) {
        return true;
    }
    std::optional<std::string> converted = fromUtf8_->FromUtf8(text);
    if (!converted) {
        if (!unwritable_) {
            unwritable_.emplace(text);
        }
        return false;
    }
    converted_ = std::move(*converted);
    text = converted_;
    return true;
}

void RemoteMerge::CopyRule(Output& out, Kind kind, std::string_view tail) {
    if (!Convert(tail)) {
        return;
    }
    const bool command = kind == Kind::Command;
    (command ? out.inCommands : out.inEvents) = true;
    key_.clear();
    rule_lines::AppendKey(key_, kind, (command ? out.nextCommand : out.nextEvent)++);
    key_ += tail;
    out.sink.WriteLine(key_);
}

void RemoteMerge::WriteLines(Output& out, const RuleBlock& block, int& next) {
    for (const std::string& line : block.lines) {
        out.sink.WriteLine(line);
    }
    next = block.next;
}

void RemoteMerge::CloseRuns() {
    // The block of an open run goes where the run ends, and that kind's next number moves past it.
    auto close = [this](Output& out, bool& open, bool& written, int& next, auto makeBlock) {
        if (!open) {
            return;
        }
        WriteLines(out, makeBlock(next), next);
        open = false;
        written = true;
    };
    close(old_, old_.inCommands, old_.commandBlock, old_.nextCommand, [](int c) { return NoOfferCommandBlock(c); });
    close(old_, old_.inEvents, old_.eventBlock, old_.nextEvent,
          [this](int e) { return NoOfferEventBlock(list_.Settings, e); });
    close(add_, add_.inCommands, add_.commandBlock, add_.nextCommand,
          [this](int c) { return OfferCommandBlock(list_, sends_, c); });
    close(add_, add_.inEvents, add_.eventBlock, add_.nextEvent,
          [this](int e) { return OfferEventBlock(list_, sends_, e); });
}

void RemoteMerge::Finish() {
    if (finished_) {
        return;
    }
    finished_ = true;
    // The end of the file ends the section it stands in, as a header would.
    EndOfSection();
    auto addSection = [this](Output& out, std::string_view header, const RuleBlock& block, int& next) {
        out.sink.WriteLine("");
        out.sink.WriteLine(header);
        WriteLines(out, block, next);
    };
    if (!commandsSection_) {
        addSection(add_, "[Commands]", OfferCommandBlock(list_, sends_, add_.nextCommand), add_.nextCommand);
    }
    if (!eventsSection_) {
        addSection(add_, "[Events]", OfferEventBlock(list_, sends_, add_.nextEvent), add_.nextEvent);
    }
    if (!commandsSection_) {
        addSection(old_, "[Commands]", NoOfferCommandBlock(old_.nextCommand), old_.nextCommand);
    }
    if (!eventsSection_) {
        addSection(old_, "[Events]", NoOfferEventBlock(list_.Settings, old_.nextEvent), old_.nextEvent);
    }
}

} // namespace pkw
