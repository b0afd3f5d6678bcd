/*
 * Holds the preview of a list against what saving the same list writes. SentByTheFiles reads
 * remote.add and the display files back, SentByThePreview rebuilds the same lines from the
 * preview's parts, and PreviewMatchesSave compares the two for each sample list, so these cases
 * need no expected texts. Further tests fix what the preview adds: the chain of rules, the marks
 * on text the client would run, and the count of cut lines with its advice. The RelayLimit tests
 * check the arithmetic beneath, where prefix, text and CR LF are measured against 512 bytes.
 */
#include "clientscript/ClientFiles.h"
#include "clientscript/Preview.h"
#include "tests/support/Files.h"
#include "tests/support/Lines.h"
#include "tests/support/Samples.h"
#include "tests/support/Scripts.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace pkw::test {
namespace {

// Its receiver is filled into the rules read from disk, and the same audience goes to PreviewOf,
// so both sides of a comparison name the same nickname.
const Audience kAudience = SampleAudience();

// The search goes on behind the nickname just put in, so a nickname that holds the identifier is
// not filled again. The identifier must not be empty: an empty one is found at every position and
// the loop would not end.
std::string Filled(std::string text, std::string_view identifier, const std::string& nick) {
    for (std::size_t at = text.find(identifier); at != std::string::npos;
         at = text.find(identifier, at + nick.size())) {
        text.replace(at, identifier.size(), nick);
    }
    return text;
}

// What the rules of remote.add send, with the client's identifiers filled in for the receiver, and the lines of
// the display files.
struct Sent {
    // The comparison goes list by list and line by line, so a right line in the wrong place or the
    // wrong list is a difference too.
    std::vector<std::string> listByCtcp, listByMessage, version, offerDis, numofileDis;
    bool operator==(const Sent&) const = default;
};
// The "--" ahead of each list keeps the lists apart in a failure message, even when one of them is
// empty.
void PrintTo(const Sent& sent, std::ostream* os) {
    for (const auto* lines :
         {&sent.listByCtcp, &sent.listByMessage, &sent.version, &sent.offerDis, &sent.numofileDis}) {
        *os << "\n  --";
        for (const std::string& line : *lines) {
            *os << "\n  " << line;
        }
    }
}

Sent SentByTheFiles(const std::string& prog) {
    Sent sent;
    for (const std::string& line : SplitCrLf(ReadFile(prog + "remote.add"))) {
        // Without an equals sign find gives npos, and npos + 1 wraps to 0, so the rule is the
        // whole line. Headers and blank lines come through here that way and match no branch
        // below.
        const std::string rule = line.substr(line.find('=') + 1);
        // The identifiers are replaced together with what stands before them, "*1:" and "/closemsg
        // ". A bare $nick typed into a description, as Described does, therefore stays as it is.
        const std::string filled =
            Filled(Filled(rule, "*1:$nick", kAudience.receiver), "/closemsg $1", "/closemsg " + kAudience.receiver);
        // This prefix takes in the links of a chain, such as XDCC LIST1 and XDCC LIST2, along with
        // XDCC LIST itself. The XDCC SEND rules and the client's own PING rule fall through and
        // are not compared.
        if (line.starts_with("cm") && rule.starts_with("1:XDCC LIST")) {
            sent.listByCtcp.push_back(filled);
        } else if (line.starts_with("cm") && rule.starts_with("1:VERSION:")) {
            sent.version.push_back(filled);
        } else if (line.starts_with("ev") && rule.starts_with("1:ON TEXT:=XDCC LIST:")) {
            sent.listByMessage.push_back(filled);
        }
    }
    sent.offerDis = SplitCrLf(ReadFile(prog + "offer.dis"));
    sent.numofileDis = SplitCrLf(ReadFile(prog + "numofile.dis"));
    return sent;
}

// Gives a pointer into the preview, which must outlive it, or null when no part is of this kind.
const PreviewPart* PartOf(const Preview& preview, PreviewPart::Kind kind) {
    const auto found = std::find_if(preview.parts.begin(), preview.parts.end(),
                                    [kind](const PreviewPart& part) { return part.kind == kind; });
    return found == preview.parts.end() ? nullptr : &*found;
}

// The same, as the preview predicts it: each line as the rule that sends it would stand with its identifiers filled.
Sent SentByThePreview(const Preview& preview, const std::string& optionFlag) {
    using Kind = PreviewPart::Kind;
    const std::string& to = kAudience.receiver;
    Sent sent;
    // A kind the preview lacks gives an empty list, which matches files without such rules, as
    // when the answer to XDCC LIST is switched off.
    auto each = [&](Kind kind, const std::function<std::string(const PreviewLine&)>& rule) {
        std::vector<std::string> lines;
        if (const PreviewPart* part = PartOf(preview, kind)) {
            for (const PreviewLine& line : part->lines) {
                lines.push_back(rule(line));
            }
        }
        return lines;
    };
    // The preview keeps the link apart from the text, so it is put back here: the rule XDCC LIST
    // gets " :> XDCC LIST1" after its text. The last line of a chain has an empty next and gets no
    // link.
    sent.listByCtcp = each(Kind::ListAnswer, [&](const PreviewLine& line) {
        return "1:" + line.rule + ":/NOTICE " + to + " " + line.text + (line.next.empty() ? "" : " :> " + line.next);
    });
    const std::string closing = optionFlag == "0" ? "/closemsg " + to + " | " : "";
    // One rule answers a private message: each of its notices is a command of its own.
    auto byMessage = [&](const PreviewLine& line) { return "/NOTICE " + to + " " + line.text; };
    // Event rules answer only for the option characters "0" and "1".
    if (optionFlag == "0" || optionFlag == "1") {
        // Without a MessageListAnswer part, the lines of the CTCP answer serve both ways of
        // asking, as in packed mode. In multi-line mode the part exists, because a private message
        // is answered in one line and not by the chain.
        const std::vector<std::string> notices = PartOf(preview, Kind::MessageListAnswer)
                                                     ? each(Kind::MessageListAnswer, byMessage)
                                                     : each(Kind::ListAnswer, byMessage);
        std::string rule;
        for (const std::string& notice : notices) {
            // The trigger and the closing command go in once, ahead of the first notice, and later
            // notices follow after a bar. Two notices under option "0" give the trigger,
            // /closemsg, a bar, the first /NOTICE, a bar and the second /NOTICE.
            rule += (rule.empty() ? "1:ON TEXT:=XDCC LIST:?:" + closing : " | ") + notice;
        }
        // No notice means no rule. An empty string added here would count as a line that the file
        // does not have.
        if (!rule.empty()) {
            sent.listByMessage.push_back(rule);
        }
    }
    // The command is in small letters here and in capitals for the list, as in the rules
    // themselves. The comparison is byte for byte, so the case matters.
    sent.version =
        each(Kind::VersionAnswer, [&](const PreviewLine& line) { return "1:VERSION:/notice " + to + " " + line.text; });
    sent.offerDis = each(Kind::OfferDisplay, [](const PreviewLine& line) { return line.text; });
    sent.numofileDis = each(Kind::SummaryDisplay, [](const PreviewLine& line) { return line.text; });
    return sent;
}

struct PreviewCase {
    const char* name;
    // Alters the worked example or replaces the whole model by another sample.
    std::function<void(Model&)> change;
};
void PrintTo(const PreviewCase& row, std::ostream* os) {
    *os << row.name;
}

class PreviewMatchesSave : public testing::TestWithParam<PreviewCase> {
protected:
    PreviewMatchesSave() {
        // The folder has to be there before the test saves, since remote.add and the display files
        // are read back from it.
        std::filesystem::create_directory(dir.file("prog"));
        // The client's file brings one rule of its own, so the saved rules are merged with a
        // foreign one and SentByTheFiles has to tell them apart.
        WriteFile(dir.file("mirc.ini"), JoinCrLf({"[commands]", "cm0=1:PING:/notice $nick pong", ""}));
    }
    // Must stay declared ahead of env: members are initialised in this order, and env takes its
    // paths from dir.
    TempDir dir;
    // Both folders are passed with a slash at the end, because file names are appended directly,
    // as in prog + "remote.add".
    Environment env = TestEnvironment(dir.file("prog") + "/", dir.file("wine") + "/");
};

TEST_P(PreviewMatchesSave, LineForLineWithTheFilesWritten) {
    Model model = UtilitiesAndGameDemo();
    GetParam().change(model);
    // Set after the change, since a case that assigns a whole sample model would wipe the path out
    // again.
    model.List.Settings.ClientIniPath = dir.file("mirc.ini");
    ASSERT_FALSE(SaveListAndClientFiles(model.List, env, dir.file("pkw1.ini")).error);

    // The plan is made with the env that the files were saved with, so that the preview rests on
    // the same folders.
    const Preview preview = PreviewOf(model.List, PlanSends(model.List, env), kAudience);
    EXPECT_EQ(SentByThePreview(preview, model.List.Settings.ClientOptionFlag), SentByTheFiles(env.ProgramDir));
}

// The value "2" turns the CTCP answer into a chain of rules that send one line each.
void MultiLine(Model& model) {
    model.List.Settings.PackLinesMode = "2";
}
void Described(Model& model) {
    // Puts into one description an identifier, a bar with a command, a percent name, two bytes
    // above \x7f, two blanks in a row and the sign " :> ". Both sides must treat it alike, and the
    // sign typed by the user must not pass for the link of a chain.
    model.List.Packs[1].Description = "Best of $nick | /quit 100%x \xC9t\xE9  two blanks :> here";
}

// The case names become part of the test names, where GoogleTest takes just letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Lists, PreviewMatchesSave,
                         testing::Values(PreviewCase{"one_line", [](Model&) {}}, PreviewCase{"multi_line", MultiLine},
                                         PreviewCase{"multi_line_without_an_offered_pack",
                                                     [](Model& m) {
                                                         MultiLine(m);
                                                         m.List.Packs[1].Description = "";
                                                         m.List.Packs[3].Description = "";
                                                     }},
                                         PreviewCase{"one_line_without_an_offered_pack",
                                                     [](Model& m) { m.List.Packs[3].CommentFlag = "1"; }},
                                         PreviewCase{"xdcc_list_off",
                                                     [](Model& m) {
                                                         MultiLine(m);
                                                         m.List.Settings.XdccListFlag = "0";
                                                     }},
                                         PreviewCase{"replies_without_closemsg",
                                                     [](Model& m) { m.List.Settings.ClientOptionFlag = "1"; }},
                                         PreviewCase{"no_event_replies_for_an_unknown_option",
                                                     [](Model& m) { m.List.Settings.ClientOptionFlag = "7"; }},
                                         PreviewCase{"command_text_and_8_bit_text_one_line", Described},
                                         PreviewCase{"command_text_and_8_bit_text_multi_line",
                                                     [](Model& m) {
                                                         Described(m);
                                                         MultiLine(m);
                                                     }},
                                         PreviewCase{"templates_of_blanks_and_variables",
                                                     [](Model& m) {
                                                         MultiLine(m);
                                                         // Three blanks in a row, an empty template and a
                                                         // name with a single percent sign. Whatever
                                                         // expansion makes of them, the files and the preview
                                                         // must come to the same result.
                                                         m.List.Settings.TopMessage = "%N%   cut here";
                                                         m.List.Settings.PackLine = "";
                                                         m.List.Settings.SummaryLine = "%mine $me";
                                                     }},
                                         PreviewCase{"full_offer_one_line", [](Model& m) { m = FullOffer(); }},
                                         PreviewCase{"full_offer_multi_line",
                                                     [](Model& m) {
                                                         // The sample model has to come first: assigned after
                                                         // MultiLine, it would bring its own settings back.
                                                         m = FullOffer();
                                                         MultiLine(m);
                                                     }},
                                         PreviewCase{"long_full_offer_packed",
                                                     [](Model& m) {
                                                         m = LongFullOffer();
                                                         m.List.Settings.PackLinesMode = kPackedLinesMode;
                                                     }},
                                         PreviewCase{"packed_with_command_text",
                                                     [](Model& m) {
                                                         Described(m);
                                                         m.List.Settings.PackLinesMode = kPackedLinesMode;
                                                     }}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Preview, FollowsTheChainAndLeavesItsLinksOutOfTheText) {
    Model model = UtilitiesAndGameDemo();
    MultiLine(model);
    const Preview preview = PreviewOf(model.List, PlanFor(model.List), kAudience);
    // Stops the test before parts[0] and parts[1] are read from a shorter preview.
    ASSERT_GE(preview.parts.size(), 2u);
    const PreviewPart& ctcp = preview.parts[0];
    EXPECT_EQ(ctcp.title, "Answer to XDCC LIST by CTCP");
    struct Expected {
        std::string rule, text, next;
    };
    // The next of each line names the rule of the line after it, and an empty next ends the chain.
    // The texts must be free of the " :> " sign that carries the link in the saved rule.
    const std::vector<Expected> expected = {
        {"XDCC LIST", "[**] PACKS OFFERED. /MSG Tester XDCC SEND #N for autosend pack #N", "XDCC LIST1"},
        {"XDCC LIST1", "#1 Utilities [2 file(s), 26kb]", "XDCC LIST2"},
        {"XDCC LIST2", "#3 Game demo [1 file(s), 0kb]", ""},
    };
    ASSERT_EQ(ctcp.lines.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(ctcp.lines[i].rule, expected[i].rule);
        EXPECT_EQ(ctcp.lines[i].text, expected[i].text);
        EXPECT_EQ(ctcp.lines[i].next, expected[i].next);
    }
    EXPECT_EQ(preview.parts[1].title, "Answer to XDCC LIST by private message");
    ASSERT_EQ(preview.parts[1].lines.size(), 1u);
    // Asked by private message, the list comes as one line even in multi-line mode, with two
    // blanks after each pack, the last one included.
    EXPECT_EQ(preview.parts[1].lines[0].text,
              "FILES OFFERED: #1 Utilities [2 file(s), 26kb]  #3 Game demo [1 file(s), 0kb]  ");
}

TEST(Preview, MarksWhatTheClientWouldRunOrEvaluateInNoticesOnly) {
    Model model = UtilitiesAndGameDemo();
    model.List.Packs[1].Description = "for $me | 100%x";
    model.List.Packs[2].Description = "comment $me";
    const Preview preview = PreviewOf(model.List, PlanFor(model.List), kAudience);
    ASSERT_EQ(preview.parts[0].kind, PreviewPart::Kind::ListAnswer);
    const PreviewLine& answer = preview.parts[0].lines.at(0);
    const std::size_t at = answer.text.find("for $me");
    // A mark covers the $ or % with one character after it, or the bar with the blanks on both
    // sides. Counted from "for", that is "$m" at 4, " | " at 7 and "%x" at 13, with the lengths 2,
    // 3 and 2.
    EXPECT_EQ(answer.commandText, (std::vector<TextSpan>{{at + 4, 2}, {at + 7, 3}, {at + 13, 2}})) << answer.text;
    for (const PreviewPart& part : preview.parts) {
        for (const PreviewLine& line : part.lines) {
            if (part.delivery == Delivery::ChannelMessage) {
                EXPECT_TRUE(line.commandText.empty()) << "a played line is sent as it is: " << line.text;
            }
        }
    }
}

TEST(Preview, SaysHowManyLinesWouldBeCutAndWhatMultiLineModeWouldDo) {
    struct Row {
        const char* name;
        std::function<void(Model&)> change;
        // Counts over all parts of the preview, played lines as well as notices.
        std::size_t cut;
        std::string summary;
    };
    const Row rows[] = {
        {"nothing cut", [](Model&) {}, 0,
         "No line would be cut: each fits into the 512 bytes of a line as the server relays it."},
        {"one line: packed mode would send the CTCP answer whole", [](Model& m) { m = FullOffer(); }, 1,
         "1 of 26 lines would be cut by the server. In packed mode the answer to XDCC LIST would arrive whole on "
         "every server kind."},
        {"one line without event replies",
         [](Model& m) {
             // Without event replies the total stays at 26, as the one-line answer to a private
             // message is not counted separately.
             m = FullOffer();
             m.List.Settings.ClientOptionFlag = "7";
         },
         1,
         "1 of 26 lines would be cut by the server. In packed mode the answer to XDCC LIST would arrive whole on "
         "every server kind."},
        {"multi-line: only the answer by message is cut, but hybrid-like servers drop pack 10 on",
         [](Model& m) {
             // The total grows from 26 to 49: a chain of 23 lines, the top message and 22 packs,
             // takes the place of the single answer, and the answer by message becomes a line of
             // its own.
             m = FullOffer();
             MultiLine(m);
         },
         1,
         "1 of 49 lines would be cut by the server. In packed mode the answer to XDCC LIST would arrive whole on "
         "every server kind."},
        {"multi-line of seven packs: nothing to say",
         [](Model& m) {
             m = FullOffer();
             // Leaves packs 1 to 7. The one-line answer by message now fits, and the chain is
             // short enough that the summary has no other mode to suggest.
             for (int n = 8; n <= kPackCount; ++n) {
                 m.List.Packs[n].Description = "";
             }
             MultiLine(m);
         },
         0, "No line would be cut: each fits into the 512 bytes of a line as the server relays it."},
        {"packed: whole everywhere",
         [](Model& m) {
             m = FullOffer();
             m.List.Settings.PackLinesMode = kPackedLinesMode;
         },
         0, "No line would be cut: each fits into the 512 bytes of a line as the server relays it."},
        {"one line whose pack lines are too long too",
         [](Model& m) {
             m = FullOffer();
             // A single pack line now carries 500 signs. With a notice prefix of 122 bytes and CR
             // LF it passes 512 even alone, so neither a chain nor packed notices would help.
             m.List.Settings.PackLine = "%D% " + Repeated("=", 500);
         },
         23,
         "23 of 26 lines would be cut by the server. No line mode would make the answer to XDCC LIST by CTCP arrive "
         "whole on every server kind."},
    };
    for (const Row& row : rows) {
        Model model = UtilitiesAndGameDemo();
        row.change(model);
        const Preview preview = PreviewOf(model.List, PlanFor(model.List), kAudience);
        EXPECT_EQ(preview.cutCount, row.cut) << row.name;
        EXPECT_EQ(preview.summary, row.summary) << row.name;
    }
}

// The relayed line as the server writes it, for a text of `textBytes` bytes.
std::string RelayedLine(const std::string& sender, Delivery delivery, std::size_t textBytes) {
    // The line is written out in full so that the measured numbers are held against a real string
    // and not just against another sum.
    const bool notice = delivery == Delivery::Notice;
    return ":" + sender + "!" + kAudience.user + "@" + kAudience.host + (notice ? " NOTICE " : " PRIVMSG ") +
           (notice ? kAudience.receiver : kAudience.channel) + " :" + std::string(textBytes, 'x') + "\r\n";
}

TEST(RelayLimit, CountsTheRelayedLineAndCutsWhereItPasses512Bytes) {
    struct Row {
        const char* name;
        Delivery delivery;
        // Length of the whole relayed line, CR LF included. The test works the length of the text
        // back from it.
        std::size_t relayedBytes;
        std::optional<std::size_t> lostBytes;
    };
    const Row rows[] = {
        {"notice of 511 bytes", Delivery::Notice, 511, std::nullopt},
        {"notice of 512 bytes", Delivery::Notice, 512, std::nullopt},
        {"notice of 513 bytes loses one", Delivery::Notice, 513, 1},
        {"channel message of 512 bytes", Delivery::ChannelMessage, 512, std::nullopt},
        {"channel message of 513 bytes loses one", Delivery::ChannelMessage, 513, 1},
        {"notice of 900 bytes", Delivery::Notice, 900, 388},
    };
    const std::string sender = "Tester";
    // ":Tester!" 10-byte user "@" 63-byte host " NOTICE " 30-byte nick " :"
    const std::size_t noticePrefix = 1 + 6 + 1 + 10 + 1 + 63 + 8 + 30 + 2;
    // The channel prefix is 143 bytes against 122 for a notice: " PRIVMSG " is one byte longer
    // than " NOTICE ", and the channel name takes 50 bytes where the nickname takes 30.
    const std::size_t channelPrefix = 1 + 6 + 1 + 10 + 1 + 63 + 9 + 50 + 2;
    for (const Row& row : rows) {
        const std::size_t prefix = row.delivery == Delivery::Notice ? noticePrefix : channelPrefix;
        // For the notice of 900 bytes this gives 900 - 122 - 2 = 776 bytes of text. Of these 388
        // are lost and 388 arrive, and 122 + 388 + 2 is 512 again.
        const std::size_t textBytes = row.relayedBytes - prefix - 2;
        const RelayMeasure measure = MeasureRelay(sender, kAudience, row.delivery, textBytes);
        EXPECT_EQ(measure.prefixBytes, prefix) << row.name;
        EXPECT_EQ(measure.relayedBytes, row.relayedBytes) << row.name;
        EXPECT_EQ(RelayedLine(sender, row.delivery, textBytes).size(), row.relayedBytes) << row.name;
        EXPECT_EQ(RelayPrefix(sender, kAudience, row.delivery) + std::string(textBytes, 'x') + "\r\n",
                  RelayedLine(sender, row.delivery, textBytes))
            << row.name;
        // Leaves the test on a mismatch, before an empty cutAt would be read below.
        ASSERT_EQ(measure.cutAt.has_value(), row.lostBytes.has_value()) << row.name;
        if (row.lostBytes) {
            EXPECT_EQ(*measure.cutAt, textBytes - *row.lostBytes) << row.name;
            EXPECT_EQ(prefix + *measure.cutAt + 2, 512u) << row.name << ": what arrives fills the line";
        }
    }
}

TEST(RelayLimit, TellsWhenTheClientsOwnLineIsLongerThanAServerTakes) {
    const std::size_t ownLineBeforeText = 7 + 30 + 2 + 2; // "NOTICE " nick " :" ... CR LF
    // The client's own line has no sender prefix, so 41 bytes surround the text and 471 bytes of
    // text just fit. Relayed, the same text makes 595 bytes and is cut, so the two limits have to
    // be told apart.
    EXPECT_FALSE(MeasureRelay("Tester", kAudience, Delivery::Notice, 512 - ownLineBeforeText).TooLongToSend());
    EXPECT_TRUE(MeasureRelay("Tester", kAudience, Delivery::Notice, 513 - ownLineBeforeText).TooLongToSend());
}

TEST(RelayLimit, SampleNamesHaveTheirLengths) {
    const Audience audience = SampleAudience(30, 50, 10, 63);
    EXPECT_EQ(audience.receiver.size(), 30u);
    EXPECT_EQ(audience.channel.size(), 50u);
    EXPECT_EQ(audience.user.size(), 10u);
    EXPECT_EQ(audience.host.size(), 63u);
    EXPECT_EQ(audience.channel[0], '#');
    // The lengths stand for receiver, channel, user and host, in this order. A short receiver is
    // the beginning of the longer sample name, and a user of length 0 is accepted.
    EXPECT_EQ(SampleAudience(3, 1, 0, 2).receiver, "Rec");
}

TEST(Preview, ShowsWhatArrivesAndWhatIsLost) {
    Model model = FullOffer();
    const Preview preview = PreviewOf(model.List, PlanFor(model.List), kAudience);
    const PreviewLine& answer = preview.parts.at(0).lines.at(0);
    ASSERT_TRUE(answer.Cut());
    // What arrives and what is lost must add up to the text, with no byte dropped or doubled at
    // the cut.
    EXPECT_EQ(std::string(answer.Received()) + std::string(answer.Lost()), answer.text);
    EXPECT_EQ(answer.measure.prefixBytes + answer.Received().size() + 2, 512u);
}

} // namespace
} // namespace pkw::test
