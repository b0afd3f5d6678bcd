/*
 * Puts the main window through files that are damaged, missing or read-only, and checks both what
 * the user is told and what is left on disk and in the model. Each test prepares its files around
 * Open, which builds the window over the model as it stands, then drives the controls by name and
 * reads the recorded messages. In the tests that edit, the typed text must survive in the model
 * even when Save cannot finish.
 */
#include "platform/ClientView.h"
#include "platform/Files.h"
#include "tests/ui/main/MainWindowFixture.h"

#include <QTest>
#include <gtest/gtest.h>

namespace pkw::test {
namespace {

// Files that are odd, damaged or gone by the time the program needs them.
class BadFiles : public MainWindowTest {
protected:
    // Written before any test body runs: Save needs the client's ini file to produce remote.add,
    // as the test that removes it shows.
    BadFiles() { WriteFile(wine.ClientIni(), SampleClientIni()); }
    const RecordingMessages::Shown& Last() { return messages.shown.back(); }
};

TEST_F(BadFiles, AListWithNulBytesAndCrOnlyLinesLoadsAndIsSavedWithEveryByte) {
    // The length is given because a plain C string would end at the NUL: 3 + 1 + 3 + 1 + 4 + 1 + 1
    // = 14 bytes.
    const std::string withNul("tab\tnul\0byte \xe9", 14);
    std::string list = ListFileWith("Tester", {withNul, "second"});
    const std::string otherIni = "C:\\MIRC\\MIRC.INI";
    list.replace(list.find(otherIni), otherIni.size(), wine.ClientIni());
    for (std::size_t at = list.find("\r\n"); at != std::string::npos; at = list.find("\r\n", at + 1)) {
        list.erase(at + 1, 1); // lone CR line ends, as an old editor leaves them
    }
    WriteFile(program.file("PKW2.INI"), list);
    Open();

    ListItem(2).trigger();
    // The file is whole: no problem to report, but the NUL is named.
    ASSERT_EQ(messages.shown.size(), 2u);
    // rfind with position 0 can match only at the start, so this is a starts-with test.
    EXPECT_EQ(messages.shown[0].text.rfind("Offer List #2 holds control characters", 0), 0u) << messages.shown[0].text;
    EXPECT_NE(messages.shown[0].text.find("Pack 1's description holds NUL."), std::string::npos);
    EXPECT_EQ(Last().text, "Offer List #2 Loaded...");
    EXPECT_EQ(model.CurrentList, 2);
    EXPECT_EQ(model.List.Packs[1].Description, withNul);
    EXPECT_EQ(Box(1).text().toStdString(), "second");

    // Passing through the box without changing it keeps the bytes the box cannot show.
    Click("EntryDesc0");
    Click("Entries3");
    EXPECT_EQ(model.List.Packs[1].Description, withNul);

    Click("Save");
    EXPECT_EQ(Last().text, "Done Saving Offer List #2...");
    // Each pack takes four lines, which puts pack 1's description at index 10 and pack 2's at 14.
    // SplitCrLf also shows that the lone CRs that came in were written back as CR LF.
    const std::vector<std::string> lines = SplitCrLf(ReadFile(program.file("PKW2.INI")));
    ASSERT_EQ(lines.size(), 97u);
    EXPECT_EQ(lines[10], "\"" + withNul + "\"");
    EXPECT_EQ(lines[14], "\"second\"");
    for (const char* name : {"remote.add", "remote.old", "numofile.dis", "offer.dis"}) {
        SCOPED_TRACE(name);
        SplitCrLf(ReadFile(program.file(name)));
        EXPECT_EQ(ReadFile(program.file(name)).find('\0'), std::string::npos) << "a NUL would cut the client's line";
    }
}

TEST_F(BadFiles, AFilePickedButGoneBeforeItsSizeIsTakenIsNotPutInAndTheUserIsTold) {
    const std::string path = MakeFile("gone.zip", 3000);
    std::filesystem::remove(path);
    Open();
    picker.answers = {path};
    Click("PickFile");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(Last().text.find(path), std::string::npos) << Last().text;
    EXPECT_NE(Last().text.find("No such file or directory"), std::string::npos) << Last().text;
    EXPECT_NE(Last().text.find("The file was not put into the pack."), std::string::npos) << Last().text;
    EXPECT_EQ(model.List.Packs[1].Files[1], PackFile{});
    EXPECT_EQ(SlotCaption(1), "");
}

TEST_F(BadFiles, AFileThatVanishesAfterItWasPickedStaysInThePackAndSaveAnywayCompletes) {
    const std::string path = MakeFile("song.mid", 2048);
    Open();
    Click("EntryDesc0");
    QTest::keyClicks(&Box(0), QStringLiteral("Songs"));
    picker.answers = {path};
    Click("PickFile");
    // Stops here if the pick failed; otherwise removing the file would prove nothing about a
    // picked one.
    ASSERT_EQ(model.List.Packs[1].Files[1].FileName, path);
    std::filesystem::remove(path);

    // Queued before the click, because Save opens the check window and waits for its answer.
    SaveAnywayAfterTheCheck();
    Click("Save");
    EXPECT_EQ(script.DialogsOpened(), std::vector<std::string>{"SaveCheck"}) << "the check names the file first";
    EXPECT_EQ(Last().text, "Done Saving Offer List #1...");
    EXPECT_EQ(model.List.Packs[1].Files[1], (PackFile{path, "2048"})) << "nothing the user entered is dropped";
    EXPECT_NE(ReadFile(program.file("PKW1.INI")).find("\"" + path + "\",\"2048\""), std::string::npos);
    EXPECT_NE(ReadFile(program.file("remote.add")).find(*ClientPath(path, CodePage("1252"))), std::string::npos);
    // The size comes from the stored 2048 bytes, 2048 / 1024 = 2, as the file itself can no longer
    // be measured.
    EXPECT_EQ(SlotCaption(1), path + " - 2kb");
}

TEST_F(BadFiles, AClientIniFileGoneBeforeSaveIsReportedAndTheListIsStillSaved) {
    Open();
    Click("EntryDesc0");
    QTest::keyClicks(&Box(0), QStringLiteral("kept"));
    // Removed only after Open, so the list already holds unsaved text when the client's file
    // disappears.
    std::filesystem::remove(wine.ClientIni());

    Click("Save");
    EXPECT_EQ(Last().title, "Error");
    EXPECT_NE(Last().text.find(wine.ClientIni()), std::string::npos) << Last().text;
    EXPECT_NE(Last().text.find("The offer list was saved"), std::string::npos) << Last().text;
    EXPECT_NE(ReadFile(program.file("PKW1.INI")).find("\"kept\""), std::string::npos);
    EXPECT_FALSE(FileExists(program.file("remote.add")));
    EXPECT_EQ(model.List.Packs[1].Description, "kept");
}

TEST_F(BadFiles, AReadOnlyListFileIsNotOverwrittenAndTheUserIsTold) {
    const std::string list = ListFileWith("Tester", {"as the user locked it"});
    WriteFile(program.file("PKW1.INI"), list);
    // Replaces all permission bits, leaving just read for the owner.
    std::filesystem::permissions(program.file("PKW1.INI"), std::filesystem::perms::owner_read);
    Open();
    Click("EntryDesc0");
    QTest::keyClicks(&Box(0), QStringLiteral("edited"));

    Click("Save");
    // Exactly one message: the error, with no report of a finished save after it.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(Last().title, "Error");
    EXPECT_NE(Last().text.find(program.file("PKW1.INI")), std::string::npos) << Last().text;
    EXPECT_NE(Last().text.find("The file is read-only"), std::string::npos) << Last().text;
    EXPECT_EQ(ReadFile(program.file("PKW1.INI")), list);
    EXPECT_FALSE(FileExists(program.file("remote.add"))) << "Save stops at the list file";
    EXPECT_EQ(model.List.Packs[1].Description, "edited") << "the edit is still there to be saved elsewhere";
}

} // namespace
} // namespace pkw::test
