#include "model/Model.h"

#include <gtest/gtest.h>
#include <limits>

namespace pkw {
namespace {

TEST(NumericValue, ReadsLeadingDigitsAfterBlanksAndCountsAnythingElseAsZero) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    struct Row {
        const char* name;
        std::string text;
        std::int64_t value;
    };
    const Row rows[] = {
        {"nominal: plain digits", "3072", 3072},
        {"nominal: empty", "", 0},
        {"nominal: leading blanks", "  \t42", 42},
        {"nominal: digits then text", "12kb", 12},
        {"robustness: not a number", "abc", 0},
        {"robustness: a sign is not a digit", "-5", 0},
        {"robustness: blank inside the digits ends them", "1 2", 1},
        {"64-bit: 3 GB", "3221225472", 3221225472LL},
        {"64-bit: largest value", "9223372036854775807", kMax},
        {"overflow: saturates, no wrap", "9223372036854775808", kMax},
        {"overflow: far too many digits", std::string(40, '9'), kMax},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(NumericValue(row.text), row.value) << row.name;
    }
}

TEST(SumOfFileSizes, AddsEverySlotIn64BitsAndSaturates) {
    Pack pack;
    for (int k : {1, 5, 22}) {
        pack.Files[k] = {"C:\\BIG" + std::to_string(k), "3221225472"};
    }
    pack.Files[7].FileSize = "junk";
    EXPECT_EQ(SumOfFileSizes(pack), "9663676416");

    pack.Files[2] = {"C:\\HUGE", "9223372036854775807"};
    EXPECT_EQ(SumOfFileSizes(pack), "9223372036854775807");
    EXPECT_EQ(SumOfFileSizes(Pack{}), "0");
}

TEST(TextForModel, TurnsDoubleQuotesIntoApostrophesLineBreaksIntoBlanksAndKeepsEveryOtherByte) {
    EXPECT_EQ(TextForModel("say \"hi\""), "say 'hi'");
    EXPECT_EQ(TextForModel("pasted\r\ntwo\nlines\r"), "pasted  two lines ") << "a line break would split a rule";
    const std::string bytes("a\0b\xe9,c\t", 7);
    EXPECT_EQ(TextForModel(bytes), bytes);
}

TEST(ClearPacks, EmptiesEveryPackAndLeavesSettingsAndRunTimeValues) {
    Model model;
    model.List.Settings = DefaultSettings("C:\\MIRC\\MIRC.INI", "1");
    model.CurrentPack = 4;
    model.SelectedFile[4] = 9;
    for (int p = 1; p <= kPackCount; ++p) {
        model.List.Packs[p] = Pack{"Pack " + std::to_string(p), "10", p % 2 ? "1" : "0", {}};
        model.List.Packs[p].Files[p] = {"C:\\F", "10"};
    }

    ClearPacks(model.List);

    for (const Pack& pack : model.List.Packs) {
        EXPECT_EQ(pack, Pack{});
        EXPECT_EQ(pack.SizeBytes, "0");
        EXPECT_EQ(pack.CommentFlag, "0");
    }
    EXPECT_EQ(model.List.Settings, DefaultSettings("C:\\MIRC\\MIRC.INI", "1"));
    EXPECT_EQ(model.CurrentPack, 4);
    EXPECT_EQ(model.SelectedFile[4], 9);
}

TEST(DefaultSettings, IsTheHeaderOfANewList) {
    const ListSettings s = DefaultSettings("/wine/drive_c/windows/mirc.ini", "1");
    EXPECT_EQ(s.FormatVersion, "2.00");
    EXPECT_EQ(s.NickName, "Nonym");
    EXPECT_EQ(s.ClientIniPath, "/wine/drive_c/windows/mirc.ini");
    EXPECT_EQ(s.ClientOptionFlag, "1");
    EXPECT_EQ(s.XdccListFlag, "1");
    EXPECT_EQ(s.PackLinesMode, "1");
    EXPECT_EQ(s.TopMessage, "[**] PACKS OFFERED. /MSG %N% XDCC SEND #N for autosend pack #N");
    EXPECT_EQ(s.SummaryLine, "%T% Packs Offered. (%A%kb)  Type /CTCP %N% XDCC LIST for a list of files I'm offering.");
    EXPECT_EQ(s.PackLine, "#%P% %D% [%F% file(s), %K%kb]");
}

} // namespace
} // namespace pkw
