/*
 * Checks the packed mode of the XDCC LIST answer, in which the top message and the pack lines are
 * joined, two blanks apart, into notices sized to the room of a relayed line. The tests take a
 * sample list, switch it to packed mode and look at the answer from three sides: the rule blocks
 * for CTCP and private message, the parts of the preview, and the verdict for each server kind.
 * Expected texts are built from the expansion functions or, for the worked example, spelled out.
 */
#include "clientscript/PackedLines.h"
#include "clientscript/Preview.h"
#include "clientscript/RuleBlocks.h"
#include "clientscript/ServerVerdicts.h"
#include "model/PackFigures.h"
#include "templates/Expand.h"
#include "tests/support/Samples.h"
#include "tests/support/Scripts.h"

#include <functional>
#include <gtest/gtest.h>

namespace pkw::test {
namespace {

// The top message after expansion, 65 bytes with the nickname Tester. It opens the first notice.
const std::string kTopMessage = "[**] PACKS OFFERED. /MSG Tester XDCC SEND #N for autosend pack #N";

TEST(PackedLines, WorkedExampleIsOneNoticeWhenAllFits) {
    Model model = UtilitiesAndGameDemo();
    model.List.Settings.PackLinesMode = kPackedLinesMode;
    // The first free number is 2, so the four rules take cm2 to cm5, with the list answer last,
    // and the next free number is 6. The text is 65 + 32 + 31 = 128 bytes, well within the room of
    // 364, so one notice holds it.
    const RuleBlock block = OfferCommandBlock(model.List, PlanFor(model.List), 2);
    ASSERT_EQ(block.lines.size(), 4u);
    EXPECT_EQ(block.lines[3], "cm5=1:XDCC LIST:/NOTICE *1:$nick " + kTopMessage +
                                  "  #1 Utilities [2 file(s), 26kb]  #3 Game demo [1 file(s), 0kb]");
    EXPECT_EQ(block.next, 6);
}

TEST(PackedLines, RoomIsThatOfTheAssumedNamesFromALongestNickname) {
    // ":" 30 "!" 10 "@" 63 " NOTICE " 30 " :" is 146 bytes, CR LF 2: 364 bytes of 512 are left for text.
    EXPECT_EQ(PackedTextRoom("Tester"), 364u);
    // Forty bytes are ten more than the 30 assumed, which lowers the room from 364 to 354. A
    // shorter nickname such as Tester still counts as 30.
    EXPECT_EQ(PackedTextRoom(std::string(40, 'n')), 354u);
}

// Each list in packed mode: the answer the preview reads back from the rules holds every pack line, whole and in
// order, in at most ten notices, none of which the server cuts.
TEST(PackedLines, TheAnswerHoldsEveryPackLineWholeInAFewNoticesThatFit) {
    struct Row {
        const char* name;
        std::function<Model()> list;
        std::size_t notices;
    };
    const Row rows[] = {
        {"the long full list", LongFullOffer, 6},
        {"the short full list", FullOffer, 4},
        {"no pack offered",
         [] {
             Model m = UtilitiesAndGameDemo();
             // An empty description takes a pack off the offer. With packs 1 and 3 gone, the one
             // notice holds just the top message.
             m.List.Packs[1].Description = "";
             m.List.Packs[3].Description = "";
             return m;
         },
         1},
        {"a pack line longer than the room goes alone",
         [] {
             Model m = LongFullOffer();
             // The description alone passes the room of 364 bytes, so this pack line can share no
             // notice: the list needs seven instead of six.
             m.List.Packs[5].Description = std::string(400, 'x');
             return m;
         },
         7},
    };
    for (const Row& row : rows) {
        Model model = row.list();
        model.List.Settings.PackLinesMode = kPackedLinesMode;
        const Preview packed = PreviewOf(model.List, PlanFor(model.List), SampleAudience());
        ASSERT_EQ(packed.parts[0].kind, PreviewPart::Kind::ListAnswer);
        const std::vector<PreviewLine>& lines = packed.parts[0].lines;
        EXPECT_EQ(lines.size(), row.notices) << row.name;
        // Two blanks stand between the notices here as they do between pack lines inside one, so
        // the joined text must equal the undivided answer wherever the breaks fall. A pack line
        // left out, doubled, split or out of order shows up as a difference.
        std::string joined, wanted = ExpandTopMessage(model.List);
        for (const PreviewLine& line : lines) {
            joined += (joined.empty() ? "" : "  ") + line.text;
            EXPECT_LE(line.measure.sentBytes, 512u) << row.name;
            // A text over the room is let off, for the row whose long description no splitting can
            // help. The others must arrive uncut.
            EXPECT_TRUE(line.text.size() > PackedTextRoom("Tester") || !line.Cut()) << row.name << ": " << line.text;
        }
        for (int pack = 1; pack <= kPackCount; ++pack) {
            if (IsOffered(model.List.Packs[pack])) {
                wanted += "  " + ExpandPackLine(model.List, pack);
            }
        }
        EXPECT_EQ(joined, wanted) << row.name;
    }
}

// The rule that answers XDCC LIST by private message sends the packed notices too, each as its own command of the
// rule's one line, after what the client's option puts first.
TEST(PackedLines, TheEventRuleSendsEachPackedNoticeAsItsOwnCommand) {
    struct Row {
        const char* name;
        std::function<Model()> list;
        const char* optionFlag;
        // All that stands before the first notice. Numbering starts at 0, so ev22 means that 22
        // rules come ahead of this one.
        std::string ruleStart;
        std::size_t notices;
    };
    const Row rows[] = {
        {"the worked example, closing the private window first", UtilitiesAndGameDemo, "0",
         "ev2=1:ON TEXT:=XDCC LIST:?:/closemsg $1 | ", 1},
        {"the long full list, replying directly", LongFullOffer, "1", "ev22=1:ON TEXT:=XDCC LIST:?:", 6},
    };
    for (const Row& row : rows) {
        Model model = row.list();
        model.List.Settings.PackLinesMode = kPackedLinesMode;
        model.List.Settings.ClientOptionFlag = row.optionFlag;
        std::string commands;
        for (const std::string& notice : PackedListNotices(model.List)) {
            commands += (commands.empty() ? "" : " | ") + ("/NOTICE *1:$nick " + notice);
        }
        const RuleBlock block = OfferEventBlock(model.List, PlanFor(model.List), 0);
        ASSERT_FALSE(block.lines.empty()) << row.name;
        EXPECT_EQ(block.lines.back(), row.ruleStart + commands) << row.name;
        EXPECT_EQ(PackedListNotices(model.List).size(), row.notices) << row.name;
    }
    // The rows above build their expectation with PackedListNotices itself. This text is written
    // out, so that an error in that function cannot hide on both sides.
    Model model = UtilitiesAndGameDemo();
    model.List.Settings.PackLinesMode = kPackedLinesMode;
    EXPECT_EQ(OfferEventBlock(model.List, PlanFor(model.List), 0).lines.back(),
              "ev2=1:ON TEXT:=XDCC LIST:?:/closemsg $1 | /NOTICE *1:$nick " + kTopMessage +
                  "  #1 Utilities [2 file(s), 26kb]  #3 Game demo [1 file(s), 0kb]");
}

// Asked by CTCP or by private message, a full packed list is one answer, and every server kind passes it on whole.
TEST(PackedLines, AFullListAskedEitherWayArrivesWholeOnEveryServerKind) {
    for (const char* optionFlag : {"0", "1"}) {
        Model model = LongFullOffer();
        model.List.Settings.PackLinesMode = kPackedLinesMode;
        model.List.Settings.ClientOptionFlag = optionFlag;
        const Preview preview = PreviewOf(model.List, PlanFor(model.List), SampleAudience());
        ASSERT_EQ(preview.parts[0].kind, PreviewPart::Kind::ListAnswer);
        EXPECT_EQ(preview.parts[0].title, "Answer to XDCC LIST") << optionFlag;
        for (const PreviewPart& part : preview.parts) {
            // One part serves both ways of asking in packed mode, hence the title without "by
            // CTCP".
            EXPECT_NE(part.kind, PreviewPart::Kind::MessageListAnswer) << optionFlag;
            if (part.delivery != Delivery::Notice) {
                continue;
            }
            for (const ServerKind& kind : kServerKinds) {
                EXPECT_EQ(VerdictOf(kind, part.lines).outcome, Verdict::Outcome::Whole)
                    << part.title << " on " << kind.name << ", option " << optionFlag;
            }
        }
    }
}

} // namespace
} // namespace pkw::test
