#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

// What the commands of the responder's rules (clientini/RuleLines) send, read back as the client reads them, so that
// what a rule sends can be shown from the very lines that Save writes.
namespace pkw {

// The notice a rule's commands send to whoever asked: the first command (commands are separated by " | ") that is
// "/notice" (in any case) and a target; its text runs to the end of the commands. Nothing when no command is one.
struct RuleNotice {
    std::string_view target; // as written: "*1:$nick" names whoever asked
    std::string_view text;
};
std::optional<RuleNotice> NoticeOf(std::string_view commands);

// Every notice a rule's commands send, in order: as NoticeOf, but a notice's text ends where " | " starts another
// "/notice" command. A rule of one notice gives what NoticeOf gives.
std::vector<RuleNotice> NoticesOf(std::string_view commands);

// A notice's text without its chain link: a last " :> " followed by the trigger of another rule (`isRule`) names
// the rule the client goes on with, which sends the next line; it is not part of the text. Followed by anything else
// it is text.
struct ChainedText {
    std::string_view text;
    std::string_view next; // the trigger of the next rule, "XDCC LIST2"; empty at the end of a chain
};
ChainedText SplitChainLink(std::string_view text, const std::function<bool(std::string_view)>& isRule);

} // namespace pkw
