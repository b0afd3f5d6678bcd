#pragma once

#include "model/Model.h"

#include <optional>
#include <string_view>

namespace pkw {

// The flags of a list are kept as the bytes its file holds, so that a value this version does not know comes back
// from Save unchanged. These read and write them by meaning; each reading says what a value no version writes (the
// empty field included) counts as, the same for every caller.

enum class LineMode { OneLine, MultiLine, Packed };

// What the reply to a private message does first with the client's message window (ClientOptionFlag).
enum class MessageWindow {
    Close,  // "0": the reply starts with "/closemsg $1 | "
    Keep,   // "1"
    Unknown // any other value: no such reply is written
};

// A comment pack only for "1".
bool IsComment(const Pack& pack);
void SetComment(Pack& pack, bool comment);

// XDCC LIST is answered only for "1".
bool AnswersXdccList(const ListSettings& settings);
void SetAnswersXdccList(ListSettings& settings, bool answers);

// "2" multi-line, "3" packed, any other value one line.
LineMode LineModeOf(std::string_view stored);
LineMode LineModeOf(const ListSettings& settings);
// The mode a stored value names, when it is "1", "2" or "3".
std::optional<LineMode> KnownLineMode(std::string_view stored);
// "1", "2" or "3": the stored value of a mode, a constant.
const char* StoredLineMode(LineMode mode);
void SetLineMode(ListSettings& settings, LineMode mode);

MessageWindow MessageWindowOf(const ListSettings& settings);

} // namespace pkw
