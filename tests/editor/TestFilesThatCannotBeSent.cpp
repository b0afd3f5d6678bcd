/*
 * Checks what the user is told about paths that cannot be offered as files: by the check before
 * Save, by a drop on a pack, by Pick File and by Save itself. Each case builds a fresh offer in a
 * temporary folder, then breaks something on disk or puts a folder's path in the list. The cases
 * that depend on permission bits hold a PermissionBitsApply while the code under test runs, and
 * put the modes back once it is gone.
 */
#include "editor/CheckBeforeSave.h"
#include "editor/PackOperations.h"
#include "editor/PutFiles.h"
#include "editor/Save.h"
#include "tests/support/Files.h"
#include "tests/support/PermissionBits.h"
#include "tests/support/Samples.h"
#include "tests/support/Seams.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pkw::test {
namespace {

namespace fs = std::filesystem;

// Pack 1 offers one file; each row puts something else where it was.
struct Offer {
    Offer() {
        fs::create_directories(dir.file("files"));
        WriteFile(path, std::string(100, 'x'));
        PutFile(model.List.Packs[1], 1, path, "100");
        model.List.Packs[1].Description = "One file";
    }
    // Runs the same plan and check on the model as it stands and flattens the groups into one list
    // of item texts, in the order reported, so that a test can compare the whole answer at once.
    std::vector<std::string> CheckSays() {
        std::vector<std::string> items;
        for (const FindingGroup& group :
             DescribeFindings(CheckBeforeSave(model.List, env, PlanSends(model.List, env)))) {
            for (const FindingItem& item : group.items) {
                items.push_back(item.text);
            }
        }
        return items;
    }

    // Declared first because env and path are built from it, and members are initialised in the
    // order of their declaration.
    TempDir dir;
    Environment env = TestEnvironment(dir.file("prog") + "/", dir.file("wine") + "/");
    Model model = TesterModel();
    std::string path = dir.file("files/a.zip");
};

struct Row {
    const char* name;
    // Runs on a finished offer, so pack 1 still lists the path with its size of 100 while the disk
    // no longer agrees.
    std::function<void(Offer&)> change;
    std::string why; // what the check says follows the user's path
};

const Row kRows[] = {
    {"gone", [](Offer& o) { fs::remove(o.path); }, "no longer exists"},
    {"a folder",
     [](Offer& o) {
         fs::remove(o.path);
         fs::create_directory(o.path);
     },
     "is a folder"},
    {"a link loop",
     [](Offer& o) {
         fs::remove(o.path);
         // The two links name each other, so following either one never reaches a file. The file
         // has to go first, because a link cannot be created over an existing name.
         fs::create_symlink(o.dir.file("files/b.zip"), o.path);
         fs::create_symlink(o.path, o.dir.file("files/b.zip"));
     },
     "cannot be read: Too many levels of symbolic links"},
    {"mode 000", [](Offer& o) { ::chmod(o.path.c_str(), 0); }, "cannot be read: Permission denied"},
    {"in a folder that cannot be searched", [](Offer& o) { ::chmod(o.dir.file("files").c_str(), 0); },
     "cannot be read: Permission denied"},
    {"a FIFO",
     [](Offer& o) {
         fs::remove(o.path);
         ::mkfifo(o.path.c_str(), 0644);
     },
     "is not an ordinary file"},
};

// The folder comes first: while it has mode 000, the path inside it cannot be reached to change
// its mode. The results are ignored because some rows, such as "gone", leave no file for the
// second call.
void RestoreModes(Offer& offer) {
    ::chmod(offer.dir.file("files").c_str(), 0755);
    ::chmod(offer.path.c_str(), 0644);
}

TEST(FilesThatCannotBeSent, TheCheckSaysWhatIsWrongAndNamesTheUsersPath) {
    for (const Row& row : kRows) {
        Offer offer;
        row.change(offer);
        // Outlives the block below, so the modes are restored and the texts compared after the
        // permission guard has ended.
        std::vector<std::string> said;
        {
            const PermissionBitsApply asAUser;
            said = offer.CheckSays();
        }
        RestoreModes(offer);
        // Comparing the whole list also fails when the check reports a second finding for the same
        // file.
        EXPECT_EQ(said, std::vector<std::string>{"Pack 1, file 1: " + offer.path + " " + row.why + "."}) << row.name;
    }
}

TEST(FilesThatCannotBeSent, AFileThatCannotBeReadIsLeftOutOfADropAndRefusedAtPickFile) {
    Offer offer;
    const std::string unreadable = offer.dir.file("files/locked.zip");
    WriteFile(unreadable, "locked");
    ::chmod(unreadable.c_str(), 0);
    offer.model.CurrentPack = 2;
    offer.model.List.Packs[2].Description = "Two";
    RecordingMessages messages;
    FixedPicker picker(unreadable);
    {
        const PermissionBitsApply asAUser;
        // The unreadable file is dropped first, yet a.zip lands in slot 1: a refused file leaves
        // no gap. The drop still returns true with one of its two files left out.
        EXPECT_TRUE(DropFilesOnPack(offer.model, offer.env, messages, 2, {unreadable, offer.path}, {}, [] {}));
        // Slot 5 is empty before Pick File runs, so finding it empty afterwards shows that the
        // refusal stored neither name nor size.
        offer.model.SelectedFile[2] = 5;
        PickFileIntoSelectedSlot(offer.model, offer.env, messages, picker);
    }
    ::chmod(unreadable.c_str(), 0644);
    EXPECT_EQ(offer.model.List.Packs[2].Files[1], (PackFile{offer.path, "100"}));
    EXPECT_EQ(offer.model.List.Packs[2].Files[5], PackFile{}) << "Pick File refused it";
    // The total counts the accepted file's 100 bytes and nothing for the refused one.
    EXPECT_EQ(offer.model.List.Packs[2].SizeBytes, "100");
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].text,
              "1 of 2 files was not put into pack 2:\r" + unreadable + " cannot be read: Permission denied.");
    EXPECT_EQ(messages.shown[1].text, "Packwise could not read the file " + unreadable +
                                          "\rPermission denied.\rThe file was not put into the pack.");
    EXPECT_EQ(messages.shown[1].title, "Error");
}

// A path that names a folder through "..": Save names the user's path and says why, never a link of its own.
TEST(FilesThatCannotBeSent, APathEndingInDotDotIsNamedAsTheUsersPath) {
    // The first tail leads back to the temporary folder and the second to "my files" itself; both
    // paths name folders that exist.
    for (const std::string tail : {"/..", "/."}) {
        Offer offer;
        WriteFile(offer.dir.file("mirc.ini"), SampleClientIni());
        offer.model.List.Settings.ClientIniPath = offer.dir.file("mirc.ini");
        fs::create_directories(offer.dir.file("prog"));
        fs::create_directories(offer.dir.file("my files"));
        const std::string folder = offer.dir.file("my files") + tail;
        // Written straight into slot 2 beside the good file in slot 1, so the folder's path
        // reaches Save as it stands.
        offer.model.List.Packs[1].Files[2] = {folder, "0"};
        RecordingMessages messages;
        ScriptedSaveCheck check;
        EXPECT_EQ(SaveOfferList(offer.model, offer.env, messages, check), SaveOutcome::Failed) << tail;
        ASSERT_EQ(messages.shown.size(), 1u) << tail;
        EXPECT_NE(messages.shown[0].text.find("Pack 1: " + folder + " names a folder, not a file."), std::string::npos)
            << messages.shown[0].text;
        EXPECT_EQ(messages.shown[0].text.find("send/"), std::string::npos) << messages.shown[0].text;
    }
}

} // namespace
} // namespace pkw::test
