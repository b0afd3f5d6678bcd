/*
 * Pins down what ClearPacks resets and what DefaultSettings fills in. ClearPacks takes the
 * OfferList alone, so the test fills the rest of the Model too and checks that it is unchanged.
 */
#include "model/Model.h"

#include <gtest/gtest.h>

namespace pkw {
namespace {

TEST(ClearPacks, EmptiesEveryPackAndLeavesSettingsAndRunTimeValues) {
    Model model;
    model.List.Settings = DefaultSettings("C:\\MIRC\\MIRC.INI", "1");
    model.CurrentPack = 4;
    model.SelectedFile[4] = 9;
    for (int p = 1; p <= kPackCount; ++p) {
        // Odd packs are marked as comments and even ones are not, and pack p has its file in slot
        // p, so over the 22 packs every slot is used once.
        model.List.Packs[p] = Pack{"Pack " + std::to_string(p), "10", p % 2 ? "1" : "0", {}};
        model.List.Packs[p].Files[p] = {"C:\\F", "10"};
    }

    ClearPacks(model.List);

    for (const Pack& pack : model.List.Packs) {
        EXPECT_EQ(pack, Pack{});
        // Spelled out because the comparison with Pack{} would hold for whatever defaults Pack
        // has; a cleared pack must hold "0" here, not an empty text.
        EXPECT_EQ(pack.SizeBytes, "0");
        EXPECT_EQ(pack.CommentFlag, "0");
    }
    EXPECT_EQ(model.List.Settings, DefaultSettings("C:\\MIRC\\MIRC.INI", "1"));
    EXPECT_EQ(model.CurrentPack, 4);
    EXPECT_EQ(model.SelectedFile[4], 9);
}

TEST(DefaultSettings, IsTheHeaderOfANewList) {
    // The two arguments come back in ClientIniPath and ClientOptionFlag; the other values are
    // fixed and written out in full, so a change to any of them shows up here.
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
