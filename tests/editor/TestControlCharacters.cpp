/*
 * Follows control characters in a list from detection through loading to saving. The first test
 * checks the detection alone; the others put such characters into a list, load it by switching
 * lists or by start-up, and read the messages shown. Loading reports the characters but keeps them
 * in the model and the list file, while Save drops NUL from the files written for the client. A
 * NUL inside a file path is different: it makes Save fail.
 */
#include "editor/ControlCharacters.h"
#include "editor/ListSwitching.h"
#include "editor/Startup.h"
#include "tests/editor/SaveFixture.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace pkw::test {
namespace {

// Each character is reported once, however often it occurs: two NULs give {0}, and the two
// characters 1 around VERSION give a single 1. Formatting codes such as 02, 03 and 1F and the tab
// are passed over.
TEST(StrayControlCharacters, AreThoseThatAreNoFormattingCodeNorTab) {
    struct Row {
        std::string text;
        std::vector<unsigned char> found;
    };
    // The literals are split after \x02 and \x03 because a hex escape takes in all hex digits that
    // follow, and the "b" of "bold" or the "4" would become part of it. Text with a NUL needs its
    // length given, or the string would end at the first NUL.
    const Row rows[] = {
        {"plain text", {}},
        {"\x02"
         "bold\x02 \x03"
         "4,1colour\x0F \x1Funder\x1F \x16rev\x1D\x1E\ttab",
         {}},
        {std::string("a\0b\0c", 5), {0}},
        {"\x01VERSION\x01 and bell\x07 and \x7F", {1, 7, 0x7F}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(StrayControlCharacters(row.text), row.found) << row.text;
    }
}

// List 2's file holds a NUL in a description and character 1 in the nickname: the user hears of both at load, the
// list file keeps every byte, and no NUL reaches a file the client reads.
class ControlCharactersInAList : public SaveFixture {
protected:
    void SetUp() override {
        PutClientIni("example-mirc.ini");
        std::string list = ListFileWith("Tes\x01ter", {std::string("with\0nul", 8), "plain"});
        const std::string otherIni = "C:\\MIRC\\MIRC.INI";
        // Points the sample list at this test's client INI, so that the later Save can read it.
        // The sample has to contain the searched path, because replace throws when find returns
        // npos.
        list.replace(list.find(otherIni), otherIni.size(), ClientIni());
        WriteFile(Prog("PKW2.INI"), list);
    }
};

TEST_F(ControlCharactersInAList, AreReportedAtLoadAndNoNulIsWrittenForTheClient) {
    // The warning about the characters comes before the "Loaded" notice, and the switch succeeds
    // all the same.
    ASSERT_TRUE(SwitchToList(model, 2, env, messages, [] {}));
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].text, "Offer List #2 holds control characters that mIRC does not show as text:\r"
                                      "The nickname holds character 1.\r"
                                      "Pack 1's description holds NUL.\r"
                                      "Save leaves NUL characters out of the files mIRC reads. Change these texts "
                                      "unless they are meant so.");
    EXPECT_EQ(messages.shown[0].title, "Load");
    EXPECT_EQ(messages.shown[1].text, "Offer List #2 Loaded...");
    // A NUL must not be taken for the end of the file, which would count as a file read only in
    // part.
    EXPECT_FALSE(model.FileReadInPart) << "every byte was read";

    messages.shown.clear();
    ASSERT_EQ(SaveOfferList(model, env, messages, check), SaveOutcome::Saved);
    // The length 10 is the eight bytes of the description plus its two quotes, so the search
    // covers the NUL as well.
    EXPECT_NE(ReadFile(Prog("PKW2.INI")).find(std::string("\"with\0nul\"", 10)), std::string::npos)
        << "the list file keeps every byte";
    for (const char* name : {"remote.add", "remote.old", "numofile.dis", "offer.dis"}) {
        const std::string bytes = ReadFile(Prog(name));
        EXPECT_EQ(bytes.find('\0'), std::string::npos) << name;
    }
    // Only the NUL is left out and the text on both sides closes up, from "with", NUL, "nul" to
    // "withnul".
    EXPECT_NE(ReadFile(Prog("remote.add")).find("withnul"), std::string::npos);
}

TEST_F(ControlCharactersInAList, APathWithANulIsNotOffered) {
    ASSERT_TRUE(SwitchToList(model, 2, env, messages, [] {}));
    // The length 14 counts the NUL; without it the path would end as "/offer/a".
    const std::string path("/offer/a\0b.zip", 14);
    model.List.Packs[2].Files[1] = {path, "1"};
    messages.shown.clear();
    EXPECT_EQ(SaveOfferList(model, env, messages, check), SaveOutcome::Failed);
    ASSERT_EQ(messages.shown.size(), 1u);
    // The message holds the path with its NUL, so the expected text is joined as std::string,
    // which keeps the byte.
    EXPECT_NE(messages.shown[0].text.find("Pack 2: " + path + " holds a NUL character, which no file name holds."),
              std::string::npos)
        << messages.shown[0].text;
    for (const char* name : {"remote.add", "remote.old", "numofile.dis", "offer.dis"}) {
        EXPECT_EQ(ReadFile(Prog(name)).find('\0'), std::string::npos) << name;
    }
}

// List 1, read at start, goes on after its packs and holds a NUL: both are told, and its file is kept at Save.
TEST(ControlCharactersAtStart, AreReportedAndAListOneNotReadWholeIsMarked) {
    TempDir wine;
    TempDir program;
    const Environment env = TestEnvironment(program.dir(), wine.dir());
    std::filesystem::create_directories(env.WindowsDir);
    WriteFile(env.WindowsDir + "mirc.ini", SampleClientIni());
    // The extra line behind the packs is what makes the list count as read in part; the NUL alone
    // does not.
    WriteFile(program.file("pkw1.ini"), ListFileWith("Tester", {std::string("nul\0here", 8)}) + "\"pack 23\"\r\n");
    Model model;
    RecordingMessages messages;
    ScriptedPicker picker;
    RememberingPicker remembering{picker};
    ASSERT_EQ(RunStartup(model, env, messages, remembering), StartupOutcome::Ready);
    EXPECT_TRUE(model.FileReadInPart);
    // The order is fixed: first the notice that the list was not read whole, then the one about
    // control characters. rfind with position 0 looks only at the start of the text, so a result
    // of 0 means that the message begins with these words.
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].text.rfind("Offer List #1 was loaded from", 0), 0u) << messages.shown[0].text;
    EXPECT_EQ(messages.shown[1].text.rfind("Offer List #1 holds control characters", 0), 0u) << messages.shown[1].text;
    EXPECT_NE(messages.shown[1].text.find("Pack 1's description holds NUL."), std::string::npos);
}

} // namespace
} // namespace pkw::test
