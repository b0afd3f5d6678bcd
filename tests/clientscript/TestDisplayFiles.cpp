/*
 * Checks the lines shown for an offer: one summary, then the top message followed by a line for
 * each pack with a description. Comments appear as written, without expansion, and are left out of
 * the count.
 */
#include "clientscript/DisplayFiles.h"
#include "tests/support/Lines.h"
#include "tests/support/Samples.h"

#include <gtest/gtest.h>

namespace pkw::test {
namespace {

using Lines = std::vector<std::string>;

TEST(DisplayFiles, TheSummaryAndOneLinePerListedPack) {
    const Model model = UtilitiesAndGameDemo();
    // Packs 1 and 3 hold 26399 and 999 bytes, together 27398, which is cut to 27kb; pack 3 alone
    // is cut to 0kb.
    EXPECT_EQ(SummaryDisplayLines(model.List),
              Lines{"2 Packs Offered. (27kb)  Type /CTCP Tester XDCC LIST for a list of files I'm offering."});
    EXPECT_EQ(OfferDisplayLines(model.List), (Lines{
                                                 "[**] PACKS OFFERED. /MSG Tester XDCC SEND #N for autosend pack #N",
                                                 "#1 Utilities [2 file(s), 26kb]",
                                                 "-- games below, %P% stays --",
                                                 "#3 Game demo [1 file(s), 0kb]",
                                             }));
}

TEST(DisplayFiles, AListWithoutDescriptionsGivesTheTopMessageAlone) {
    Model model = UtilitiesAndGameDemo();
    // The settings survive the clearing, so the templates and nickname still give their text.
    ClearPacks(model.List);
    EXPECT_EQ(OfferDisplayLines(model.List),
              Lines{"[**] PACKS OFFERED. /MSG Tester XDCC SEND #N for autosend pack #N"});
    EXPECT_EQ(SummaryDisplayLines(model.List),
              Lines{"0 Packs Offered. (0kb)  Type /CTCP Tester XDCC LIST for a list of files I'm offering."});
}

TEST(DisplayFiles, AnEmptyExpansionStillGivesItsLine) {
    Model model = UtilitiesAndGameDemo();
    model.List.Settings.TopMessage = "";
    // Three leading blanks stop the scan at once, so %T% is never reached and the line is empty.
    model.List.Settings.SummaryLine = "   %T%";
    model.List.Settings.PackLine = "   %P%";
    model.List.Packs[5].Description = " "; // a blank is not an empty description
    EXPECT_EQ(SummaryDisplayLines(model.List), Lines{""});
    // In order: the top message, pack 1, the comment, pack 3 and pack 5.
    EXPECT_EQ(OfferDisplayLines(model.List), (Lines{"", "", "-- games below, %P% stays --", "", ""}));
}

} // namespace
} // namespace pkw::test
