#pragma once

#include "model/Model.h"

#include <optional>
#include <string_view>

namespace pkw {

// The flags of a list are kept as the bytes its file holds, so that a value this version does not know comes back
// from Save unchanged. These read and write them by meaning. Each flag is on only for its one value ("1", or the
// digit of its mode): anything else, the empty field included, reads as off, as one line, and so on.

enum class LineMode { OneLine, MultiLine, Packed };

// What the reply to a private message does with the client's message window first (ClientOptionFlag).
enum class MessageWindow {
    Close,  // "0": the reply starts with "/closemsg $1 | "
    Keep,   // "1"
    Unknown // any other value: no such reply is written
};

bool IsComment(const Pack& pack);
void SetComment(Pack& pack, bool comment);

bool AnswersXdccList(const ListSettings& settings);
void SetAnswersXdccList(ListSettings& settings, bool answers);

LineMode LineModeOf(std::string_view stored);
LineMode LineModeOf(const ListSettings& settings);
// The mode a stored value names, when it names one.
std::optional<LineMode> KnownLineMode(std::string_view stored);
// "1", "2" or "3": the stored value of a mode, lasting as long as the program.
const char* StoredLineMode(LineMode mode);
void SetLineMode(ListSettings& settings, LineMode mode);

MessageWindow MessageWindowOf(const ListSettings& settings);

} // namespace pkw
