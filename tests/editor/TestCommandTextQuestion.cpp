/*
 * Checks which findings make the save question appear and what it says. SaveFindings are filled in
 * by hand and passed to Confirm, while a recording message object gives the scripted answer and
 * keeps what was shown. Command text leads to one yes/no question whose answer decides the save;
 * the other findings tried here let the save go on in silence.
 */
#include "editor/CheckBeforeSave.h"
#include "editor/CommandTextQuestion.h"
#include "tests/support/Seams.h"

#include <gtest/gtest.h>

namespace pkw::test {
namespace {

// Two findings, one from a pack and one from the nickname, so that the question has to list more
// than one line and keep their order.
SaveFindings WithCommandText() {
    SaveFindings findings;
    findings.commandText = {{"pack 1", "Best of | /quit"}, {"the nickname", "$me"}};
    return findings;
}

TEST(CommandTextQuestion, AsksTheYesNoQuestionAboutTextMircWouldRun) {
    struct Row {
        MessageAnswer answer;
        bool save;
    };
    // Each answer gets a new recorder, so the count of one message holds for that answer alone.
    for (const Row row : {Row{MessageAnswer::Yes, true}, Row{MessageAnswer::No, false}}) {
        RecordingMessages messages;
        messages.answers = {row.answer};
        CommandTextQuestion question(messages);
        const SaveChoice choice = question.Confirm(WithCommandText());
        EXPECT_EQ(choice.save, row.save);
        EXPECT_FALSE(choice.takeCurrentSizes);
        ASSERT_EQ(messages.shown.size(), 1u);
        // Lines are parted by a lone CR, and each finding is written as its place, a colon and the
        // text in quotes.
        EXPECT_EQ(messages.shown[0].text,
                  "mIRC would take parts of this offer as commands when it sends it to other users:\r"
                  "pack 1: \"Best of | /quit\"\r"
                  "the nickname: \"$me\"\r"
                  "\" | \" ends a command and runs what follows, \"$\" and \"%\" start mIRC's identifiers and "
                  "variables. Save it as it is?");
        EXPECT_EQ(messages.shown[0].title, "Save");
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(messages.shown[0].buttons, MessageButtons::YesNo);
    }
}

// A missing file, a changed size and a cut line are present at once, and none of them may stop the
// save. takeCurrentSizes stays false even with a changed size, so the sizes in the list are not
// replaced without the user's word.
TEST(CommandTextQuestion, SavesAnywayWithoutAWordForEveryOtherFinding) {
    SaveFindings findings;
    findings.missingFiles = {{3, 1, "/G/DEMO.ZIP", "no longer exists"}};
    findings.changedSizes = {{1, 1, "/UTIL/A.ZIP", "20000", 1}};
    findings.cutLines = {{"Answer to XDCC LIST", 1, 600, 88, false}};
    RecordingMessages messages;
    CommandTextQuestion question(messages);
    const SaveChoice choice = question.Confirm(findings);
    EXPECT_TRUE(choice.save);
    EXPECT_FALSE(choice.takeCurrentSizes);
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
} // namespace pkw::test
