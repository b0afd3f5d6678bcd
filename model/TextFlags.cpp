/*
 * Translates the flag text kept in packs and list settings into booleans and enums, and back.
 * Readings compare the whole stored text and change nothing; setters overwrite the field with a
 * constant. Line modes go through StoredLineMode in both directions, so reading and writing cannot
 * disagree.
 */
#include "model/TextFlags.h"

namespace pkw {
namespace {

constexpr const char* kOn = "1";
constexpr const char* kOff = "0";

const char* Stored(bool on) {
    return on ? kOn : kOff;
}

} // namespace

bool IsComment(const Pack& pack) {
    return pack.CommentFlag == kOn;
}

void SetComment(Pack& pack, bool comment) {
    pack.CommentFlag = Stored(comment);
}

bool AnswersXdccList(const ListSettings& settings) {
    return settings.XdccListFlag == kOn;
}

void SetAnswersXdccList(ListSettings& settings, bool answers) {
    settings.XdccListFlag = Stored(answers);
}

std::optional<LineMode> KnownLineMode(std::string_view stored) {
    // A new mode must join this list as well as the switch in StoredLineMode, or its stored value
    // reads back as unknown.
    for (const LineMode mode : {LineMode::OneLine, LineMode::MultiLine, LineMode::Packed}) {
        if (stored == StoredLineMode(mode)) {
            return mode;
        }
    }
    return std::nullopt;
}

LineMode LineModeOf(std::string_view stored) {
    return KnownLineMode(stored).value_or(LineMode::OneLine);
}

LineMode LineModeOf(const ListSettings& settings) {
    return LineModeOf(settings.PackLinesMode);
}

const char* StoredLineMode(LineMode mode) {
    switch (mode) {
    case LineMode::MultiLine:
        return kMultiLineMode;
    case LineMode::Packed:
        return kPackedLinesMode;
    case LineMode::OneLine:
        break;
    }
    return kOneLineMode;
}

void SetLineMode(ListSettings& settings, LineMode mode) {
    settings.PackLinesMode = StoredLineMode(mode);
}

MessageWindow MessageWindowOf(const ListSettings& settings) {
    if (settings.ClientOptionFlag == kOff) {
        return MessageWindow::Close;
    }
    // An empty field matches neither constant and gives Unknown.
    return settings.ClientOptionFlag == kOn ? MessageWindow::Keep : MessageWindow::Unknown;
}

} // namespace pkw
