/*
 * Checks the exact text and numbering of the client rules that four block builders return. A test
 * takes a sample model, changes its settings or packs, and passes the list to a builder; the offer
 * builders also get the send plan made from that list, so changes have to come before PlanFor.
 * Command rules are keyed "cm" and event rules "ev", both counted up from a first number the test
 * chooses. Each result has its lines and a `next`, the number at which a following block would go
 * on, and the two are checked separately because they can disagree.
 */
#include "clientscript/RuleBlocks.h"
#include "tests/support/Lines.h"
#include "tests/support/Samples.h"
#include "tests/support/Scripts.h"

#include <functional>
#include <gtest/gtest.h>

namespace pkw::test {
namespace {

// Starts at the "=" because tests put the bare key in front of it, as in "cm4" + kVersion. The
// other constants here start after the "=".
const std::string kVersion = "=1:VERSION:/notice *1:$nick Using Packwise 2.00 for Windows By Kestrune";
// A blank follows each path, the last one too, so the rule ends in a blank. Trimming it here would
// break the exact comparisons.
const std::string kUtilitiesSend = "1:XDCC SEND #1:/dcc send *1:$nick Z:\\UTIL\\A.ZIP Z:\\UTIL\\B.ZIP ";
const std::string kDemoSend = "1:XDCC SEND #3:/dcc send *1:$nick Z:\\G\\DEMO.ZIP ";
// Two blanks close each pack's entry, including the last. This text belongs to the one-line form
// of the list; the chain form writes the entries without them.
const std::string kBothPacksList = "FILES OFFERED: #1 Utilities [2 file(s), 26kb]  #3 Game demo [1 file(s), 0kb]  ";
const std::string kTopMessage = "[**] PACKS OFFERED. /MSG Tester XDCC SEND #N for autosend pack #N";

TEST(OfferCommandBlock, WorkedExampleInOneLine) {
    Model model = UtilitiesAndGameDemo();
    // The last argument is the first number to use. Four rules follow in a fixed order (sends by
    // slot, version, list), so numbers 2 to 5 are taken and `next` is 6.
    RuleBlock block = OfferCommandBlock(model.List, PlanFor(model.List), 2);
    EXPECT_EQ(block.lines, (std::vector<std::string>{
                               "cm2=" + kUtilitiesSend,
                               "cm3=" + kDemoSend,
                               "cm4" + kVersion,
                               "cm5=1:XDCC LIST:/NOTICE *1:$nick " + kBothPacksList,
                           }));
    EXPECT_EQ(block.next, 6);
}

TEST(OfferCommandBlock, WorkedExampleAsMultiLineChain) {
    Model model = UtilitiesAndGameDemo();
    // Mode "2" turns the single list rule into a chain: each rule ends in ":> " and the trigger of
    // the one after it, and the last pack's rule ends without a link. Two sends, the version rule,
    // the head line and two pack lines make six rules, so `next` goes from 2 to 8.
    model.List.Settings.PackLinesMode = "2";
    RuleBlock block = OfferCommandBlock(model.List, PlanFor(model.List), 2);
    EXPECT_EQ(block.lines, (std::vector<std::string>{
                               "cm2=" + kUtilitiesSend,
                               "cm3=" + kDemoSend,
                               "cm4" + kVersion,
                               "cm5=1:XDCC LIST:/NOTICE *1:$nick " + kTopMessage + " :> XDCC LIST1",
                               "cm6=1:XDCC LIST1:/NOTICE *1:$nick #1 Utilities [2 file(s), 26kb] :> XDCC LIST2",
                               "cm7=1:XDCC LIST2:/NOTICE *1:$nick #3 Game demo [1 file(s), 0kb]",
                           }));
    EXPECT_EQ(block.next, 8);
}

struct CommandCase {
    const char* name;
    // Runs on a fresh sample model before the plan is made, so the rules and the plan see the same
    // packs.
    std::function<void(Model&)> change;
    std::vector<std::string> lines; // from number 0
};
// GoogleTest finds this overload through the type's namespace and prints the case name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const CommandCase& row, std::ostream* os) {
    *os << row.name;
}

class OfferCommandCases : public testing::TestWithParam<CommandCase> {};

TEST_P(OfferCommandCases, WritesExactlyTheseRules) {
    Model model = UtilitiesAndGameDemo();
    GetParam().change(model);
    RuleBlock block = OfferCommandBlock(model.List, PlanFor(model.List), 0);
    EXPECT_EQ(block.lines, GetParam().lines);
    // Holds because numbering starts at 0 here and every command case writes a line for each
    // number it takes.
    EXPECT_EQ(block.next, static_cast<int>(GetParam().lines.size()));
}

// An empty description takes a pack out of the offer. Slots 1 and 3 are the two packs the sample
// offers, and slot 2 stays out as long as its comment flag is set.
void NoPackOffered(Model& model) {
    model.List.Packs[1].Description = "";
    model.List.Packs[3].Description = "";
}

INSTANTIATE_TEST_SUITE_P(
    Rules, OfferCommandCases,
    testing::Values(
        CommandCase{"xdcc_list_off_leaves_no_list_rule",
                    [](Model& m) {
                        // The list switch wins over the chain mode: with both set, neither a head
                        // line nor pack lines appear and the version rule comes last.
                        m.List.Settings.XdccListFlag = "0";
                        m.List.Settings.PackLinesMode = "2";
                    },
                    {"cm0=" + kUtilitiesSend, "cm1=" + kDemoSend, "cm2" + kVersion}},
        CommandCase{"no_offered_pack_one_line_lists_nothing",
                    NoPackOffered,
                    {"cm0" + kVersion, "cm1=1:XDCC LIST:/NOTICE *1:$nick FILES OFFERED: "}},
        CommandCase{"no_offered_pack_multi_line_writes_the_head_line_only",
                    [](Model& m) {
                        NoPackOffered(m);
                        m.List.Settings.PackLinesMode = "2";
                    },
                    {"cm0" + kVersion, "cm1=1:XDCC LIST:/NOTICE *1:$nick " + kTopMessage + " :> XDCC LIST1"}},
        CommandCase{"a_pack_without_files_is_offered_with_an_empty_file_list",
                    [](Model& m) {
                        NoPackOffered(m);
                        // A description alone is enough to be offered. The send rule then ends
                        // right after the nick and its blank, and the list shows 0 files.
                        m.List.Packs[7].Description = "Soon";
                    },
                    {"cm0=1:XDCC SEND #7:/dcc send *1:$nick ", "cm1" + kVersion,
                     "cm2=1:XDCC LIST:/NOTICE *1:$nick FILES OFFERED: #7 Soon [0 file(s), 0kb]  "}},
        CommandCase{"scattered_slots_are_listed_in_slot_order",
                    [](Model& m) {
                        NoPackOffered(m);
                        Pack& pack = m.List.Packs[4];
                        pack.Description = "Two";
                        pack.SizeBytes = "3000";
                        // Position 5 is filled before position 1, yet early.txt comes first in the
                        // rule, so the position decides and not the order of insertion.
                        PutFile(pack, 5, "/b/late.txt", "1000");
                        PutFile(pack, 1, "/a/early.txt", "2000");
                    },
                    {"cm0=1:XDCC SEND #4:/dcc send *1:$nick Z:\\a\\early.txt Z:\\b\\late.txt ", "cm1" + kVersion,
                     "cm2=1:XDCC LIST:/NOTICE *1:$nick FILES OFFERED: #4 Two [2 file(s), 3kb]  "}},
        CommandCase{"blanks_around_a_file_name_are_trimmed_before_the_client_path",
                    [](Model& m) {
                        NoPackOffered(m);
                        // Flag "0" makes slot 2 an ordinary pack, which brings it into the offer.
                        m.List.Packs[2].CommentFlag = "0";
                        // Blanks around a description are kept, unlike those around a path. With
                        // the separators on both sides the entry reads "#2", two blanks, "spaced",
                        // two blanks.
                        m.List.Packs[2].Description = " spaced ";
                        PutFile(m.List.Packs[2], 3, "  /x/y.zip  ", "1");
                    },
                    {"cm0=1:XDCC SEND #2:/dcc send *1:$nick Z:\\x\\y.zip ", "cm1" + kVersion,
                     "cm2=1:XDCC LIST:/NOTICE *1:$nick FILES OFFERED: #2  spaced  [1 file(s), 0kb]  "}},
        CommandCase{"an_empty_comment_flag_is_not_a_comment_in_send_and_list_alike",
                    [](Model& m) {
                        NoPackOffered(m);
                        // An empty flag counts like "0", so the pack gets a send rule and a list
                        // entry. Its description contains %P%, which must come out unchanged:
                        // placeholders are expanded in the line template, not in text taken from a
                        // pack.
                        m.List.Packs[2].CommentFlag = "";
                    },
                    {"cm0=1:XDCC SEND #2:/dcc send *1:$nick ", "cm1" + kVersion,
                     "cm2=1:XDCC LIST:/NOTICE *1:$nick FILES OFFERED: #2 -- games below, %P% stays -- [0 file(s), "
                     "0kb]  "}},
        CommandCase{"a_chain_link_counts_offered_packs_while_lines_show_slot_numbers",
                    [](Model& m) {
                        m.List.Settings.PackLinesMode = "2";
                        // Slot 22 is the third offered pack, so its rule answers to LIST3 while
                        // its text says #22. Numbering the links by slot would break the chain at
                        // the first gap.
                        m.List.Packs[22].Description = "Last";
                    },
                    {"cm0=" + kUtilitiesSend, "cm1=" + kDemoSend, "cm2=1:XDCC SEND #22:/dcc send *1:$nick ",
                     "cm3" + kVersion, "cm4=1:XDCC LIST:/NOTICE *1:$nick " + kTopMessage + " :> XDCC LIST1",
                     "cm5=1:XDCC LIST1:/NOTICE *1:$nick #1 Utilities [2 file(s), 26kb] :> XDCC LIST2",
                     "cm6=1:XDCC LIST2:/NOTICE *1:$nick #3 Game demo [1 file(s), 0kb] :> XDCC LIST3",
                     "cm7=1:XDCC LIST3:/NOTICE *1:$nick #22 Last [0 file(s), 0kb]"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(OfferCommandBlock, ChainExpandsEachOfferedPacksLineForItsSlot) {
    Model model = UtilitiesAndGameDemo();
    model.List.Settings.PackLinesMode = "2";
    // Reduces the template to the slot placeholder, so the lines read just 1 and 3 while their
    // triggers count LIST1 and LIST2.
    model.List.Settings.PackLine = "%P%";
    RuleBlock block = OfferCommandBlock(model.List, PlanFor(model.List), 0);
    // Fatal on purpose, since the next lines index into the vector. Indexes 0 to 3 hold two sends,
    // the version rule and the head line.
    ASSERT_EQ(block.lines.size(), 6u);
    EXPECT_EQ(block.lines[4], "cm4=1:XDCC LIST1:/NOTICE *1:$nick 1 :> XDCC LIST2");
    EXPECT_EQ(block.lines[5], "cm5=1:XDCC LIST2:/NOTICE *1:$nick 3");
}

TEST(OfferEventBlock, ClosesThePrivateWindowFirstWhenTheOptionIsZero) {
    Model model = UtilitiesAndGameDemo();
    // This block has no version rule, so two sends and the list take numbers 4 to 6. In each rule
    // /closemsg stands before the bar and therefore runs before the reply.
    RuleBlock block = OfferEventBlock(model.List, PlanFor(model.List), 4);
    EXPECT_EQ(block.lines,
              (std::vector<std::string>{
                  "ev4=1:ON TEXT:=XDCC SEND #1:?:/closemsg $1 | /dcc send *1:$nick Z:\\UTIL\\A.ZIP Z:\\UTIL\\B.ZIP ",
                  "ev5=1:ON TEXT:=XDCC SEND #3:?:/closemsg $1 | /dcc send *1:$nick Z:\\G\\DEMO.ZIP ",
                  "ev6=1:ON TEXT:=XDCC LIST:?:/closemsg $1 | /NOTICE *1:$nick " + kBothPacksList,
              }));
    EXPECT_EQ(block.next, 7);
}

TEST(OfferEventBlock, RepliesDirectlyWhenTheOptionIsOneAndAlwaysInOneLine) {
    Model model = UtilitiesAndGameDemo();
    model.List.Settings.ClientOptionFlag = "1";
    // Set to show that it has no effect here: the chain form belongs to the command block, and the
    // event block keeps a single list rule.
    model.List.Settings.PackLinesMode = "2";
    RuleBlock block = OfferEventBlock(model.List, PlanFor(model.List), 0);
    EXPECT_EQ(block.lines, (std::vector<std::string>{
                               "ev0=1:ON TEXT:=XDCC SEND #1:?:/dcc send *1:$nick Z:\\UTIL\\A.ZIP Z:\\UTIL\\B.ZIP ",
                               "ev1=1:ON TEXT:=XDCC SEND #3:?:/dcc send *1:$nick Z:\\G\\DEMO.ZIP ",
                               "ev2=1:ON TEXT:=XDCC LIST:?:/NOTICE *1:$nick " + kBothPacksList,
                           }));
    EXPECT_EQ(block.next, 3);
}

TEST(OfferEventBlock, XdccListOffLeavesTheSendRulesOnly) {
    Model model = UtilitiesAndGameDemo();
    model.List.Settings.XdccListFlag = "0";
    RuleBlock block = OfferEventBlock(model.List, PlanFor(model.List), 0);
    ASSERT_EQ(block.lines.size(), 2u);
    EXPECT_EQ(block.lines[1], "ev1=1:ON TEXT:=XDCC SEND #3:?:/closemsg $1 | /dcc send *1:$nick Z:\\G\\DEMO.ZIP ");
    EXPECT_EQ(block.next, 2);
}

TEST(OfferEventBlock, WithoutOfferedPacksHoldsTheListRuleAlone) {
    Model model = EmptyOffer();
    RuleBlock block = OfferEventBlock(model.List, PlanFor(model.List), 0);
    EXPECT_EQ(block.lines,
              (std::vector<std::string>{"ev0=1:ON TEXT:=XDCC LIST:?:/closemsg $1 | /NOTICE *1:$nick FILES OFFERED: "}));
    EXPECT_EQ(block.next, 1);
}

TEST(OfferEventBlock, AnUnknownOptionCharacterUsesNumbersButWritesNoReply) {
    Model model = UtilitiesAndGameDemo();
    model.List.Settings.ClientOptionFlag = "x";
    RuleBlock block = OfferEventBlock(model.List, PlanFor(model.List), 10);
    EXPECT_TRUE(block.lines.empty());
    // Two sends and the list still use up 10, 11 and 12 although no line is written. Code that
    // places a further block must go by `next` and not by the number of lines.
    EXPECT_EQ(block.next, 13);
}

TEST(NoOfferBlocks, AreTheSameWhateverTheListSettings) {
    for (const char* listFlag : {"0", "1"}) {
        Model model = UtilitiesAndGameDemo();
        model.List.Settings.XdccListFlag = listFlag;
        model.List.Settings.PackLinesMode = "2";
        // Takes just a number, so no list setting can reach it. The version and list rules use 3
        // and 4.
        RuleBlock commands = NoOfferCommandBlock(3);
        EXPECT_EQ(commands.lines, (std::vector<std::string>{
                                      "cm3" + kVersion,
                                      "cm4=1:XDCC LIST:/notice *1:$nick **Packwise By Kestrune** No Files Offered.",
                                  }));
        EXPECT_EQ(commands.next, 5);

        RuleBlock events = NoOfferEventBlock(model.List.Settings, 2);
        EXPECT_EQ(events.lines,
                  (std::vector<std::string>{"ev2=1:ON TEXT:=XDCC LIST:?:/closemsg $1 | /notice *1:$nick **Packwise "
                                            "By Kestrune** No Files Offered."}));
        EXPECT_EQ(events.next, 3);
    }
}

TEST(NoOfferBlocks, EventRuleFollowsTheOptionCharacter) {
    Model model = EmptyOffer();
    model.List.Settings.ClientOptionFlag = "1";
    EXPECT_EQ(NoOfferEventBlock(model.List.Settings, 0).lines,
              (std::vector<std::string>{
                  "ev0=1:ON TEXT:=XDCC LIST:?:/notice *1:$nick **Packwise By Kestrune** No Files Offered."}));
    // An empty option behaves like an unknown character: no rule is written, but its number is
    // still used up.
    model.List.Settings.ClientOptionFlag = "";
    RuleBlock none = NoOfferEventBlock(model.List.Settings, 0);
    EXPECT_TRUE(none.lines.empty());
    EXPECT_EQ(none.next, 1);
}

} // namespace
} // namespace pkw::test
