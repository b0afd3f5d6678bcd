/*
 * Checks how the flags, stored as short texts in Pack and ListSettings, are turned into bools and
 * enums and back. The reading test runs each stored text through all the readers at once; the
 * setter test checks the exact text written and, for the line mode, reads it back.
 */
#include "model/TextFlags.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

namespace pkw {

// GoogleTest finds PrintTo through the namespace of the argument's type, so the overloads for
// LineMode and MessageWindow stand in pkw, outside the unnamed namespace.
void PrintTo(LineMode mode, std::ostream* out) {
    *out << "mode " << StoredLineMode(mode);
}
void PrintTo(MessageWindow window, std::ostream* out) {
    *out << (window == MessageWindow::Close ? "Close" : window == MessageWindow::Keep ? "Keep" : "Unknown");
}

namespace {

// Each flag as it reads for every value a list file may hold: its known values, and bytes no version writes.
TEST(TextFlags, ReadEachStoredValue) {
    struct Row {
        const char* stored;
        bool on; // the comment flag and the XDCC LIST switch
        LineMode mode;
        // Tells a stored "1" from a fallback: both give OneLine as the mode, but an unknown text
        // has no value here.
        std::optional<LineMode> known;
        MessageWindow window;
    };
    // The whole text has to match, so "11" and " 1" are not read as "1". An unknown text turns the
    // switches off, falls back to OneLine and gives an Unknown window; "0" is known to the window
    // flag but not to the line mode.
    const Row rows[] = {
        {"1", true, LineMode::OneLine, LineMode::OneLine, MessageWindow::Keep},
        {"0", false, LineMode::OneLine, std::nullopt, MessageWindow::Close},
        {"2", false, LineMode::MultiLine, LineMode::MultiLine, MessageWindow::Unknown},
        {"3", false, LineMode::Packed, LineMode::Packed, MessageWindow::Unknown},
        {"", false, LineMode::OneLine, std::nullopt, MessageWindow::Unknown},
        {"7", false, LineMode::OneLine, std::nullopt, MessageWindow::Unknown},
        {"11", false, LineMode::OneLine, std::nullopt, MessageWindow::Unknown},
        {" 1", false, LineMode::OneLine, std::nullopt, MessageWindow::Unknown},
        {"yes", false, LineMode::OneLine, std::nullopt, MessageWindow::Unknown},
    };
    for (const Row& row : rows) {
        // One stored text goes into four fields, so each reader is tried with values that only
        // another flag uses.
        Pack pack;
        pack.CommentFlag = row.stored;
        ListSettings settings;
        settings.XdccListFlag = row.stored;
        settings.PackLinesMode = row.stored;
        settings.ClientOptionFlag = row.stored;
        EXPECT_EQ(IsComment(pack), row.on) << '"' << row.stored << '"';
        EXPECT_EQ(AnswersXdccList(settings), row.on) << '"' << row.stored << '"';
        EXPECT_EQ(LineModeOf(settings), row.mode) << '"' << row.stored << '"';
        EXPECT_EQ(KnownLineMode(row.stored), row.known) << '"' << row.stored << '"';
        EXPECT_EQ(MessageWindowOf(settings), row.window) << '"' << row.stored << '"';
    }
}

TEST(TextFlags, SettersWriteTheBytesTheListFileStores) {
    Pack pack;
    SetComment(pack, true);
    EXPECT_EQ(pack.CommentFlag, "1");
    // Switching off after on shows that the setter writes "0" itself and does not rely on the
    // initial value.
    SetComment(pack, false);
    EXPECT_EQ(pack.CommentFlag, "0");

    ListSettings settings;
    SetAnswersXdccList(settings, true);
    EXPECT_EQ(settings.XdccListFlag, "1");
    SetAnswersXdccList(settings, false);
    EXPECT_EQ(settings.XdccListFlag, "0");

    const std::pair<LineMode, std::string> modes[] = {
        {LineMode::OneLine, "1"}, {LineMode::MultiLine, "2"}, {LineMode::Packed, "3"}};
    // The same settings object is used for all three modes, so each step must overwrite the text
    // left by the one before.
    for (const auto& [mode, stored] : modes) {
        SetLineMode(settings, mode);
        EXPECT_EQ(settings.PackLinesMode, stored);
        EXPECT_EQ(StoredLineMode(mode), stored);
        EXPECT_EQ(LineModeOf(settings), mode) << stored;
    }
}

} // namespace
} // namespace pkw
