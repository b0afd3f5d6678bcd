/*
 * Checks what VerdictOf predicts for lines sent to four kinds of IRC server, and how
 * DescribeVerdict puts such a result into words. Lines builds the input without a real script,
 * Kind finds the server's entry by name, and VerdictOf turns the two into an outcome, a count of
 * arriving lines, a time and the number of requests at once that it survives. The wording test
 * fills its Verdict values by hand, so it does not depend on the prediction. The last test starts
 * from a model and goes through PreviewOf and ListAnswerInMode instead of Lines.
 */
#include "clientscript/Preview.h"
#include "clientscript/ServerVerdicts.h"
#include "tests/support/Samples.h"
#include "tests/support/Scripts.h"

#include <gtest/gtest.h>

namespace pkw::test {
namespace {

using Outcome = Verdict::Outcome;

// `count` lines that make `totalBytes` as the client sends them, as evenly as whole bytes allow; relayed with 100
// more bytes, and cut where that passes 512.
std::vector<PreviewLine> Lines(std::size_t count, std::size_t totalBytes) {
    std::vector<PreviewLine> lines(count);
    for (std::size_t i = 0; i < count; ++i) {
        RelayMeasure& measure = lines[i].measure;
        // The first totalBytes % count lines take one byte more: 2148 bytes in 23 lines give 9
        // lines of 94 bytes and 14 of 93.
        measure.sentBytes = totalBytes / count + (i < totalBytes % count ? 1 : 0);
        measure.relayedBytes = measure.sentBytes + 100;
        // The text is 40 bytes shorter than the line as sent. A line's share must therefore be at
        // least 40 bytes, since a smaller one would turn into a huge length here.
        lines[i].text.assign(measure.sentBytes - 40, 'x');
        if (measure.relayedBytes > kIrcLineBytes) {
            // 1765 bytes sent are 1865 relayed, 1353 over the limit, so the 1725 characters of
            // text are cut after 372. A line of 406 bytes is relayed with 506 and gets no cut.
            measure.cutAt = lines[i].text.size() - (measure.relayedBytes - kIrcLineBytes);
        }
    }
    return lines;
}

// Returns a reference into kServerKinds. An unknown name throws, so a misspelt one fails the test
// instead of being checked against some other server.
const ServerKind& Kind(std::string_view name) {
    for (const ServerKind& kind : kServerKinds) {
        if (kind.name == name) {
            return kind;
        }
    }
    throw std::out_of_range(std::string(name));
}

// The measured outcomes on loopback: the full list of 22 packs (multi-line 23 lines, 2148 bytes; one line 1765
// bytes) and of 6 packs (multi-line 7 lines, 549 bytes; one line 406 bytes). ircd-irc2 takes longer for longer lines:
// 36 s were measured for the full list with shorter lines. ircd-hybrid reads 40 lines at once from a connection that
// has sent no message yet, 5 once it has: a full list's answer then survives one request at once, not two.
TEST(ServerVerdicts, MatchTheMeasuredServers) {
    struct Row {
        const char* list;
        std::size_t lines, bytes;
        const char* kind;
        Outcome outcome;
        // A cut line still counts as arriving, and `survives` stops at 10 even where more would
        // fit.
        std::size_t arriving, survives;
        double seconds;
    };
    // On inspircd three answers of 2148 bytes fit into the 8192 bytes of its queue (6444) and a
    // fourth does not (8592); of 1765 bytes four fit (7060). On ircd-hybrid five answers of 7
    // lines are 35 lines, within the 40 read at once, and a sixth would make 42. The ngircd times
    // equal (lines - 3) / 3: 20 / 3 for 23 lines, 4 / 3 for 7.
    const Row rows[] = {
        {"22 packs, multi-line", 23, 2148, "ngircd", Outcome::Whole, 23, 10, 20.0 / 3},
        {"22 packs, multi-line", 23, 2148, "inspircd", Outcome::Whole, 23, 3, 13},
        {"22 packs, multi-line", 23, 2148, "ircd-hybrid", Outcome::Dropped, 10, 1, 1},
        {"22 packs, multi-line", 23, 2148, "ircd-irc2", Outcome::Whole, 23, 3, 42.23},
        {"22 packs, one line", 1, 1765, "ngircd", Outcome::Closed, 0, 0, 0},
        {"22 packs, one line", 1, 1765, "inspircd", Outcome::Cut, 1, 4, 0},
        {"22 packs, one line", 1, 1765, "ircd-hybrid", Outcome::Cut, 1, 6, 0},
        {"22 packs, one line", 1, 1765, "ircd-irc2", Outcome::Cut, 1, 4, 0},
        {"6 packs, multi-line", 7, 549, "ngircd", Outcome::Whole, 7, 10, 4.0 / 3},
        {"6 packs, multi-line", 7, 549, "inspircd", Outcome::Whole, 7, 10, 0},
        {"6 packs, multi-line", 7, 549, "ircd-hybrid", Outcome::Whole, 7, 5, 0.4},
        {"6 packs, multi-line", 7, 549, "ircd-irc2", Outcome::Whole, 7, 10, 5.43},
        {"6 packs, one line", 1, 406, "ngircd", Outcome::Whole, 1, 10, 0},
        {"6 packs, one line", 1, 406, "ircd-hybrid", Outcome::Whole, 1, 10, 0},
    };
    for (const Row& row : rows) {
        const Verdict verdict = VerdictOf(Kind(row.kind), Lines(row.lines, row.bytes));
        const std::string name = std::string(row.list) + " on " + row.kind;
        EXPECT_EQ(verdict.outcome, row.outcome) << name;
        EXPECT_EQ(verdict.arriving, row.arriving) << name;
        EXPECT_EQ(verdict.survives, row.survives) << name;
        EXPECT_NEAR(verdict.seconds, row.seconds, 0.01) << name;
    }
}

TEST(ServerVerdicts, APlayIsCountedWithTheAnswersSentWhileItPlays) {
    const std::vector<PreviewLine> play = Lines(23, 2000);
    // With the 2000 bytes of the play, 15 answers of 406 bytes make 8090, and a 16th would make
    // 8496.
    const std::vector<PreviewLine> answer = Lines(1, 406);
    // 8192 bytes of the receive queue hold the play and 15 answers; 10 are counted.
    EXPECT_EQ(VerdictOf(Kind("inspircd"), play, Delivery::ChannelMessage, &answer).survives, 10u);
    const std::vector<PreviewLine> longAnswer = Lines(1, 1765);
    // 2000 + 3 * 1765 = 7295 bytes fit into the same 8192, a fourth answer would make 9060.
    EXPECT_EQ(VerdictOf(Kind("inspircd"), play, Delivery::ChannelMessage, &longAnswer).survives, 3u);
    EXPECT_EQ(VerdictOf(Kind("ngircd"), play, Delivery::ChannelMessage, &longAnswer).survives, 0u)
        << "the first answer closes";
    // The outcome speaks of the play alone; the harm done by the answers shows in `survives`.
    EXPECT_EQ(VerdictOf(Kind("ngircd"), play, Delivery::ChannelMessage, &longAnswer).outcome, Outcome::Whole)
        << "the play itself arrives";
    const Verdict channel = VerdictOf(Kind("ircd-hybrid"), Lines(23, 2000), Delivery::ChannelMessage, &answer);
    EXPECT_EQ(channel.outcome, Outcome::Dropped);
    // The number of arriving lines is a lower bound here, and DescribeVerdict then says that later
    // lines "may vanish" instead of "vanish".
    EXPECT_TRUE(channel.atLeast) << "the count wears off as the lines come";
}

TEST(ServerVerdicts, SayWhatHappensInPlainWords) {
    struct Row {
        Verdict verdict;
        // Chooses the ending: requests at once if true, answers to XDCC LIST while it plays if
        // false.
        bool answer;
        const char* text;
    };
    const Row rows[] = {
        {{Outcome::Whole, 0, 0, 0, 1, 0, 10}, true, "arrives whole at once; survives 10 requests or more at once"},
        {{Outcome::Whole, 0, 0, 0, 23, 36, 1},
         true,
         "arrives whole, the last line after about 36 s; survives 1 request at once"},
        {{Outcome::Cut, 1, 1, 300, 1, 0, 4},
         true,
         "arrives at once with line 1 cut after byte 300; survives 4 requests at once"},
        {{Outcome::Cut, 2, 3, 300, 5, 7.2, 4},
         true,
         "arrives, the last line after about 8 s with 3 lines cut, first line 2 cut after byte 300; survives 4 "
         "requests at once"},
        {{Outcome::Dropped, 0, 0, 0, 10, 0, 2},
         true,
         "only the first 10 lines arrive at once; the rest vanish unseen; survives 2 requests at once"},
        {{Outcome::Dropped, 0, 0, 0, 10, 1, 3, true},
         false,
         "the first 10 lines arrive, the last line after about 1 s; later ones may vanish unseen; survives 3 answers "
         "to XDCC LIST while it plays"},
        {{Outcome::Closed, 1, 0, 0, 0, 0, 0},
         true,
         "closes mIRC's connection: line 1 is over 512 bytes as mIRC sends it"},
        {{Outcome::Closed, 0, 0, 0, 0, 0, 0}, true, "closes mIRC's connection: too many bytes at once"},
        {{Outcome::Whole, 0, 0, 0, 3, 0, 0},
         false,
         "arrives whole at once; survives no answer to XDCC LIST while it plays"},
        {{Outcome::Whole, 0, 0, 0, 3, 0, 1},
         false,
         "arrives whole at once; survives 1 answer to XDCC LIST while it plays"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(DescribeVerdict(row.verdict, row.answer), row.text);
    }
}

TEST(ServerVerdicts, TheLongFullListInPackedModeArrivesWholeEverywhere) {
    Model model = LongFullOffer();
    EXPECT_EQ(PreviewOf(model.List, PlanFor(model.List), SampleAudience()).fittingMode,
              std::optional<std::string>("3"));
    // The mode is set before PlanFor runs again, so the plan below is made from the changed list.
    model.List.Settings.PackLinesMode = kPackedLinesMode;
    const std::vector<PreviewLine> answer =
        ListAnswerInMode(model.List, PlanFor(model.List), SampleAudience(), kPackedLinesMode);
    // Ten is also the number of lines that ircd-hybrid lets through of the 23-line list in the
    // table of measured servers.
    EXPECT_LE(answer.size(), 10u);
    EXPECT_TRUE(ArrivesWholeEverywhere(answer));
    EXPECT_EQ(PreviewOf(model.List, PlanFor(model.List), SampleAudience()).fittingMode, std::nullopt)
        << "it fits already";
}

} // namespace
} // namespace pkw::test
