/*
 * Saves offer list 3 through SaveOfferList and compares the resulting files, messages and model
 * with what is expected. The parameterized suite checks how the client INI file is merged into
 * remote.add and remote.old; the Save tests cover the messages, refusals, the check window, the
 * links under send and the form of the replies. Three outcomes are told apart: Saved, Refused when
 * the nickname or the user stops it with nothing written, and Failed when an error stops it, by
 * which time the list file may already be written. The check object plays the window shown before
 * saving, with its replies queued in check.answers.
 */
#include "platform/ClientView.h"
#include "tests/editor/SaveFixture.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace pkw::test {
namespace {

// One row of the merge table. Rows may share an expected name: all five run-to-end inputs must
// give the same two scripts, whatever their line ends.
struct ClientIniCase {
    const char* name;
    const char* clientIni;
    const char* expected; // the fixtures <expected>.remote.add and <expected>.remote.old
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ClientIniCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const ClientIniCase& row, std::ostream* os) {
    *os << row.name;
}

// WithParamInterface adds just the parameter. TestWithParam would bring in a second testing::Test
// beside the one SaveFixture already has.
class SaveMergesClientIni : public SaveFixture, public testing::WithParamInterface<ClientIniCase> {};

TEST_P(SaveMergesClientIni, WritesBothScriptsByteForByte) {
    PutClientIni(GetParam().clientIni);
    const std::string clientIniBefore = ReadFile(ClientIni());

    ASSERT_EQ(SaveOfferList(model, env, messages, check), SaveOutcome::Saved);

    const std::string expected = std::string("clientscript/") + GetParam().expected;
    EXPECT_EQ(ReadFile(Prog("remote.add")), Fixture(expected + ".remote.add"));
    EXPECT_EQ(ReadFile(Prog("remote.old")), Fixture(expected + ".remote.old"));
    EXPECT_EQ(ReadFile(ClientIni()), clientIniBefore) << "Save only reads the client INI file";
    EXPECT_FALSE(std::filesystem::exists(Prog("mirc.tmp")));
}

// The name of each row becomes part of the test name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    ClientIniFiles, SaveMergesClientIni,
    testing::Values(ClientIniCase{"commands_and_events_example", "example-mirc.ini", "example"},
                    ClientIniCase{"lf_only_line_ends", "example-mirc-lf.ini", "example"},
                    ClientIniCase{"run_to_the_end_with_crlf", "run-to-end-crlf.ini", "run-to-end"},
                    ClientIniCase{"run_to_the_end_without_last_crlf", "run-to-end-crlf-no-last-eol.ini", "run-to-end"},
                    ClientIniCase{"run_to_the_end_with_lf", "run-to-end-lf.ini", "run-to-end"},
                    ClientIniCase{"run_to_the_end_without_last_lf", "run-to-end-lf-no-last-eol.ini", "run-to-end"},
                    ClientIniCase{"run_to_the_end_with_lone_cr", "run-to-end-cr.ini", "run-to-end"},
                    ClientIniCase{"done_marker_inside", "done-marker.ini", "done-marker"}),
    [](const auto& row) { return std::string(row.param.name); });

// Records when the beep came, relative to the messages.
class OrderedMessages : public RecordingMessages {
public:
    void Beep() override {
        RecordingMessages::Beep();
        // Once true it stays true, so a later beep cannot hide an early one. Together with a beep
        // count of 1 it proves that the single beep came before the message.
        beepBeforeMessage = beepBeforeMessage || shown.empty();
    }
    bool beepBeforeMessage = false;
};

class Save : public SaveFixture {};

TEST_F(Save, WritesEveryFileThenBeepsAndSaysSo) {
    PutClientIni("example-mirc.ini");
    OrderedMessages ordered;
    ASSERT_EQ(SaveOfferList(model, env, ordered, check), SaveOutcome::Saved);

    ASSERT_EQ(ordered.shown.size(), 1u);
    EXPECT_EQ(ordered.shown[0].text, "Done Saving Offer List #3...");
    EXPECT_EQ(ordered.shown[0].title, "Save");
    EXPECT_EQ(ordered.shown[0].icon, MessageIcon::None);
    EXPECT_EQ(ordered.shown[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(ordered.beeps, 1);
    EXPECT_TRUE(ordered.beepBeforeMessage);

    std::vector<std::string> names;
    for (const auto& [name, bytes] : ProgFiles()) {
        names.push_back(name);
    }
    // The complete content of the program folder, so a temporary file left behind by Save would
    // fail here too.
    EXPECT_EQ(names, (std::vector<std::string>{"PKW3.INI", "numofile.dis", "offer.dis", "remote.add", "remote.old"}));
    // The text line between the packs gets no number of its own, yet the pack after it is still
    // #3. The %P% in it must come through unchanged.
    EXPECT_EQ(ReadFile(Prog("offer.dis")), JoinCrLf({
                                               "[**] PACKS OFFERED. /MSG Tester XDCC SEND #N for autosend pack #N",
                                               "#1 Utilities [2 file(s), 26kb]",
                                               "-- games below, %P% stays --",
                                               "#3 Game demo [1 file(s), 0kb]",
                                           }));
}

TEST_F(Save, SavingTwiceGivesTheSameFiles) {
    PutClientIni("example-mirc.ini");
    ASSERT_EQ(SaveOfferList(model, env, messages, check), SaveOutcome::Saved);
    // The second save finds the files of the first in place, so this fails if Save adds to its own
    // earlier output instead of replacing it.
    auto first = ProgFiles();
    ASSERT_EQ(SaveOfferList(model, env, messages, check), SaveOutcome::Saved);
    EXPECT_EQ(ProgFiles(), first);
}

TEST_F(Save, ReplacesExistingFilesUnderTheirOwnLetterCase) {
    PutClientIni("example-mirc.ini");
    for (const char* name : {"REMOTE.ADD", "Remote.Old", "OFFER.DIS", "NUMOFILE.DIS"}) {
        WriteFile(Prog(name), "old\r\n");
    }
    ASSERT_EQ(SaveOfferList(model, env, messages, check), SaveOutcome::Saved);
    EXPECT_EQ(ReadFile(Prog("REMOTE.ADD")), Fixture("clientscript/example.remote.add"));
    EXPECT_EQ(ReadFile(Prog("Remote.Old")), Fixture("clientscript/example.remote.old"));
    EXPECT_NE(ReadFile(Prog("OFFER.DIS")), "old\r\n");
    EXPECT_NE(ReadFile(Prog("NUMOFILE.DIS")), "old\r\n");
    // Four files were there before and PKW3.INI is new, which makes five. A file written beside
    // OFFER.DIS as offer.dis would make six.
    EXPECT_EQ(ProgFiles().size(), 5u) << "no second file under another letter case";
}

TEST_F(Save, LeavesAStaleCopyOfTheClientIniFileAlone) {
    PutClientIni("example-mirc.ini");
    // Save must neither use, overwrite nor delete a file of this name that it did not make; the
    // merge tests check that it leaves none of its own.
    WriteFile(Prog("mirc.tmp"), "someone's copy\r\n^DONE^\r\n");
    ASSERT_EQ(SaveOfferList(model, env, messages, check), SaveOutcome::Saved);
    EXPECT_EQ(ReadFile(Prog("mirc.tmp")), "someone's copy\r\n^DONE^\r\n");
}

TEST_F(Save, TheDefaultNicknameIsRefusedBeforeAnythingIsWritten) {
    PutClientIni("example-mirc.ini");
    WriteFile(Prog("remote.add"), "old\r\n");
    model.List.Settings.NickName = "Nonym";
    // The snapshot takes in the whole test folder, so it also shows that the list file was not
    // written: a refusal comes before that step, while a failure can come after it.
    const auto before = Snapshot(dir.path());

    ASSERT_EQ(SaveOfferList(model, env, messages, check), SaveOutcome::Refused);

    EXPECT_EQ(Snapshot(dir.path()), before);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Go to [More Options] to change your nickname");
    EXPECT_EQ(messages.beeps, 0);
}

TEST_F(Save, OnlyTheDefaultNicknameExactlyAsWrittenIsRefused) {
    PutClientIni("example-mirc.ini");
    struct Row {
        const char* nickname;
        SaveOutcome outcome;
    };
    // The comparison is exact: neither letter case nor a trailing blank is evened out, so "Nonym "
    // with a blank counts as a nickname the user chose.
    const Row rows[] = {
        {"Nonym", SaveOutcome::Refused},
        {"nonym", SaveOutcome::Saved},
        {"NONYM", SaveOutcome::Saved},
        {"Nonym ", SaveOutcome::Saved},
    };
    for (const Row& row : rows) {
        model.List.Settings.NickName = row.nickname;
        // A fresh recorder for each row, so that shown[0] is the message of this row's save.
        RecordingMessages told;
        EXPECT_EQ(SaveOfferList(model, env, told, check), row.outcome) << row.nickname;
        ASSERT_EQ(told.shown.size(), 1u) << row.nickname;
        if (row.outcome == SaveOutcome::Refused) {
            EXPECT_EQ(told.shown[0].text, "Go to [More Options] to change your nickname");
            EXPECT_EQ(told.shown[0].title, "Notice");
            EXPECT_EQ(told.shown[0].icon, MessageIcon::Information);
            EXPECT_EQ(told.shown[0].buttons, MessageButtons::Ok);
        } else {
            // The nickname is the second line of the list file, in quotes, and the trailing blank
            // of the last row has to be kept inside them.
            EXPECT_EQ(SplitCrLf(ReadFile(Prog("PKW3.INI"))).at(1), "\"" + std::string(row.nickname) + "\"");
        }
    }
}

TEST_F(Save, TextTheClientWouldRunIsSavedOnlyWhenTheUserSavesAnyway) {
    PutClientIni("example-mirc.ini");
    model.List.Packs[1].Description = "Best of | /quit gone";
    const auto before = Snapshot(dir.path());
    check.answers = {ScriptedSaveCheck::kCancel};

    EXPECT_EQ(SaveOfferList(model, env, messages, check), SaveOutcome::Refused);
    EXPECT_EQ(Snapshot(dir.path()), before) << "Cancel writes nothing";
    EXPECT_TRUE(messages.shown.empty()) << "the check window is the only one shown";
    ASSERT_EQ(check.shown.size(), 1u);
    ASSERT_EQ(check.shown[0].commandText.size(), 1u);
    EXPECT_EQ(check.shown[0].commandText[0].where, "pack 1");
    // The reported part runs from the start of the text to the end of the command word: "Best of |
    // /quit gone" is cut after /quit.
    EXPECT_EQ(check.shown[0].commandText[0].parts, std::vector<std::string>{"Best of | /quit"});

    check.answers = {ScriptedSaveCheck::kSaveAnyway};
    EXPECT_EQ(SaveOfferList(model, env, messages, check), SaveOutcome::Saved);
    // Saving anyway writes the description as it was typed; the check warns but does not change
    // the text.
    EXPECT_NE(ReadFile(Prog("remote.add")).find("Best of | /quit gone"), std::string::npos);
}

// The list's files as they are on disk, so that the check before Save finds nothing.
void PutTheFilesOnDisk(Model& model, const TempDir& dir) {
    // Moves each named file under the files folder of the test and creates it there with as many
    // bytes as its FileSize says: /a/b.zip with size 5 becomes files/a/b.zip holding five x. Names
    // must start with a slash, since they are appended to "files" as they are, and FileSize must
    // be a number, or std::stoul throws. Unused slots have an empty name and are skipped.
    for (Pack& pack : model.List.Packs) {
        for (PackFile& file : pack.Files) {
            if (!file.FileName.empty()) {
                file.FileName = dir.file("files" + file.FileName);
                std::filesystem::create_directories(std::filesystem::path(file.FileName).parent_path());
                WriteFile(file.FileName, std::string(std::stoul(file.FileSize), 'x'));
            }
        }
    }
}

TEST_F(Save, WithNothingFoundShowsNothingNew) {
    PutClientIni("example-mirc.ini");
    PutTheFilesOnDisk(model, dir);
    ASSERT_EQ(SaveOfferList(model, env, messages, check), SaveOutcome::Saved);
    EXPECT_TRUE(check.shown.empty());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Done Saving Offer List #3...");
}

TEST_F(Save, CanTakeTheCurrentSizesOfChangedFiles) {
    PutClientIni("example-mirc.ini");
    PutTheFilesOnDisk(model, dir);
    // This comes after PutTheFilesOnDisk, which changes FileName to the path used here and would
    // otherwise write the file back at its listed size.
    WriteFile(model.List.Packs[3].Files[1].FileName, std::string(1500, 'y'));
    check.answers = {ScriptedSaveCheck::kSaveWithCurrentSizes};

    ASSERT_EQ(SaveOfferList(model, env, messages, check), SaveOutcome::Saved);
    ASSERT_EQ(check.shown.size(), 1u);
    ASSERT_EQ(check.shown[0].changedSizes.size(), 1u);
    // The new size must reach four places: the file entry and the pack total in the model, the
    // offer line, where 1500 bytes show as 1kb, and the list file.
    EXPECT_EQ(model.List.Packs[3].Files[1].FileSize, "1500");
    EXPECT_EQ(model.List.Packs[3].SizeBytes, "1500");
    EXPECT_EQ(SplitCrLf(ReadFile(Prog("offer.dis"))).at(3), "#3 Game demo [1 file(s), 1kb]");
    EXPECT_NE(ReadFile(Prog("PKW3.INI")).find("\"1500\""), std::string::npos);
}

TEST_F(Save, AFileThatCannotBeOfferedKeepsTheClientFilesAndNamesItsPack) {
    PutClientIni("example-mirc.ini");
    WriteFile(Prog("remote.add"), "old\r\n");
    // A relative path stops the save only after the list file is written, hence Failed and not
    // Refused, and remote.add keeps its old text.
    model.List.Packs[3].Files[2] = {"relative/demo.zip", "5"};
    EXPECT_EQ(SaveOfferList(model, env, messages, check), SaveOutcome::Failed);
    EXPECT_EQ(ReadFile(Prog("remote.add")), "old\r\n");
    EXPECT_TRUE(std::filesystem::exists(Prog("PKW3.INI"))) << "the list is saved first";
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("Pack 3: relative/demo.zip is not a full path."), std::string::npos)
        << messages.shown[0].text;
}

TEST_F(Save, AFileWithBlanksIsOfferedThroughALinkThatNamesIt) {
    PutClientIni("example-mirc.ini");
    WriteFile(dir.file("My Track.mp3"), "music");
    // The size matches the five bytes of "music", so the entry agrees with the file on disk.
    model.List.Packs[3].Files[1] = {dir.file("My Track.mp3"), "5"};
    ASSERT_EQ(SaveOfferList(model, env, messages, check), SaveOutcome::Saved);
    // The link lies in a folder named after the pack number, with the blank of the file name
    // turned into an underscore, and points at the real file.
    EXPECT_EQ(std::filesystem::read_symlink(Prog("send/3/My_Track.mp3")), dir.file("My Track.mp3"));
    // remote.add must hold the path in the form the client uses. The blank added to the search
    // makes sure that the path ends right after the file name.
    EXPECT_NE(ReadFile(Prog("remote.add")).find(*ClientPath(Prog("send/3/My_Track.mp3"), CodePage("1252")) + " "),
              std::string::npos);

    // The next save without that file removes its link, and only links.
    WriteFile(Prog("send/3/notes.txt"), "mine");
    model.List.Packs[3].Files[1] = {dir.file("other.zip"), "5"};
    ASSERT_EQ(SaveOfferList(model, env, messages, check), SaveOutcome::Saved);
    EXPECT_FALSE(std::filesystem::is_symlink(Prog("send/3/My_Track.mp3")));
    EXPECT_EQ(ReadFile(Prog("send/3/notes.txt")), "mine");
}

// A pack with files but no description is not offered: the check says so first, and Save links none of its files.
TEST_F(Save, APackThatIsNotOfferedIsNamedByTheCheckAndGetsNoLinks) {
    PutClientIni("example-mirc.ini");
    WriteFile(dir.file("My Track.mp3"), "music");
    // Pack 5 has a file but no description, which is what keeps it out of the offer.
    model.List.Packs[5].Files[1] = {dir.file("My Track.mp3"), "5"};
    check.answers = {ScriptedSaveCheck::kSaveAnyway};
    ASSERT_EQ(SaveOfferList(model, env, messages, check), SaveOutcome::Saved);
    ASSERT_EQ(check.shown.size(), 1u);
    ASSERT_EQ(check.shown[0].unofferedPacks.size(), 1u);
    EXPECT_EQ(check.shown[0].unofferedPacks[0].pack, 5);
    // Not even an empty folder may be made for the pack, and remote.add must not mention its file.
    EXPECT_FALSE(std::filesystem::exists(Prog("send/5")));
    EXPECT_EQ(ReadFile(Prog("remote.add")).find("My_Track"), std::string::npos);
}

TEST_F(Save, ALinkFolderThatIsALinkIsReplacedNeverFollowed) {
    PutClientIni("example-mirc.ini");
    std::filesystem::create_directories(dir.file("elsewhere"));
    // If Save followed this link, it would create its own links in elsewhere, outside the program
    // folder. It has to put a real folder in place of the link and leave the target empty.
    std::filesystem::create_directory_symlink(dir.file("elsewhere"), Prog("send"));
    model.List.Packs[1].Files[1] = {dir.file("a b.zip"), "5"};
    ASSERT_EQ(SaveOfferList(model, env, messages, check), SaveOutcome::Saved);
    EXPECT_FALSE(std::filesystem::is_symlink(Prog("send")));
    // The file a b.zip does not exist, so the link leads nowhere. is_symlink looks at the link
    // itself and still finds it, where exists would follow it and say no.
    EXPECT_TRUE(std::filesystem::is_symlink(Prog("send/1/a_b.zip")));
    EXPECT_TRUE(std::filesystem::is_empty(dir.file("elsewhere")));
}

TEST_F(Save, MultiLineRepliesGoIntoRemoteAdd) {
    PutClientIni("run-to-end-crlf.ini");
    // In this mode the replies form a chain: each line ends by naming the event that the next one
    // answers, so cm4 leads to XDCC LIST1, which cm5 answers and passes on to XDCC LIST2. The last
    // line, cm6, names no further event. The text line between the packs, which offer.dis does
    // show, has no link in the chain.
    model.List.Settings.PackLinesMode = "2";
    ASSERT_EQ(SaveOfferList(model, env, messages, check), SaveOutcome::Saved);
    std::vector<std::string> lines = SplitCrLf(ReadFile(Prog("remote.add")));
    // Stops the test before the fixed indexes below could reach past the end; the highest one is
    // 9.
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(lines[6], "cm4=1:XDCC LIST:/NOTICE *1:$nick [**] PACKS OFFERED. /MSG Tester XDCC SEND #N for autosend "
                        "pack #N :> XDCC LIST1");
    EXPECT_EQ(lines[7], "cm5=1:XDCC LIST1:/NOTICE *1:$nick #1 Utilities [2 file(s), 26kb] :> XDCC LIST2");
    EXPECT_EQ(lines[8], "cm6=1:XDCC LIST2:/NOTICE *1:$nick #3 Game demo [1 file(s), 0kb]");
    EXPECT_EQ(lines[9], "");
}

TEST_F(Save, AUtf8ByteOrderMarkIsEightBitTextAndReadAsTheFileWithout) {
    // The three bytes of the mark go before the plain example, and the scripts must equal those of
    // the example without it, so none of the three may reach either script.
    WriteFile(ClientIni(), "\xEF\xBB\xBF" + Fixture("clientscript/example-mirc.ini"));
    ASSERT_EQ(SaveOfferList(model, env, messages, check), SaveOutcome::Saved);
    EXPECT_EQ(ReadFile(Prog("remote.add")), Fixture("clientscript/example.remote.add"));
    EXPECT_EQ(ReadFile(Prog("remote.old")), Fixture("clientscript/example.remote.old"));
}

} // namespace
} // namespace pkw::test
