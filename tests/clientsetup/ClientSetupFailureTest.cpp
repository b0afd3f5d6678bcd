/*
 * Runs ClientSetup against unusable paths and injected I/O errors, and checks that the files stay
 * whole and the user is told. Each test lays down the same files with PutFiles, runs the set-up,
 * then compares the directory contents with a snapshot taken before. Three tests use a path that
 * cannot work and expect no change at all. The last one arms io_faults for the first I/O call,
 * then the second and so on, until a run ends before the armed call is reached.
 */
#include "clientsetup/ClientSetup.h"
#include "platform/IoFaults.h"
#include "tests/clientsetup/SetupWorld.h"

#include <cerrno>

namespace pkw::test {
namespace {

class SetupFailure : public SetupWorld {
protected:
    // Empties both directories first, because the last test calls this before each run and the run
    // before it may have changed the INI file or the lists.
    void PutFiles() {
        std::filesystem::remove_all(windowsDir);
        std::filesystem::remove_all(programDir);
        std::filesystem::create_directories(windowsDir);
        std::filesystem::create_directories(programDir);
        WriteFile(windowsDir + "mirc.ini", Fixture("clientsetup/three-user-aliases.ini"));
        WriteFile(programDir + "PKW1.INI", "list one");
        WriteFile(programDir + "pkw2.ini", "list two");
        WriteFile(programDir + "pkw10.ini", "list ten");
    }

    // One error message that names a file of this test and the system's reason.
    void ExpectToldAbout(const std::string& path, const std::string& reason) {
        // Looks at the last message alone, so earlier messages of the same run do not matter.
        ASSERT_FALSE(messages.shown.empty());
        const auto& shown = messages.shown.back();
        EXPECT_EQ(shown.icon, MessageIcon::Exclamation);
        EXPECT_NE(shown.text.find(path), std::string::npos) << shown.text;
        EXPECT_NE(shown.text.find(reason), std::string::npos) << shown.text;
    }

    // Searches the whole temporary folder, as a temporary file may lie beside the client INI file
    // or beside the lists.
    void ExpectNoStrayFiles() {
        for (const auto& [name, bytes] : Snapshot(root.path())) {
            EXPECT_EQ(name.find(".pkw-"), std::string::npos) << name;
            EXPECT_EQ(name.find("mirc.tmp"), std::string::npos) << name;
        }
    }
};

TEST_F(SetupFailure, ClientIniInAVanishedFolderChangesNothing) {
    PutFiles();
    const auto before = Snapshot(root.path());
    picker.answers = {root.file("gone/mirc.ini")};

    EXPECT_EQ(ClientSetup(model, LocateMode::Manual, true, messages, picker), SetupOutcome::Failed);

    EXPECT_EQ(Snapshot(root.path()), before);
    ExpectToldAbout(root.file("gone/mirc.ini"), "No such file or directory");
}

TEST_F(SetupFailure, ADirectoryInPlaceOfTheClientIniChangesNothing) {
    PutFiles();
    // Made before the snapshot, so that a difference can come from ClientSetup alone.
    std::filesystem::create_directory(root.file("folder.ini"));
    const auto before = Snapshot(root.path());
    picker.answers = {root.file("folder.ini")};

    EXPECT_EQ(ClientSetup(model, LocateMode::Manual, true, messages, picker), SetupOutcome::Failed);

    EXPECT_EQ(Snapshot(root.path()), before);
    EXPECT_TRUE(std::filesystem::is_directory(root.file("folder.ini")));
    ExpectToldAbout(root.file("folder.ini"), "Is a directory");
}

TEST_F(SetupFailure, AProgramDirectoryThatTakesNoFileLeavesTheClientIniAlone) {
    PutFiles();
    // The closing slash is needed because file names are appended directly: the message below
    // names missing/pkw1.ini. That the error is about a list file while the client INI file is
    // unchanged shows that the lists are written first.
    model.ProgramDir = root.file("missing") + "/";
    const auto before = Snapshot(root.path());

    EXPECT_EQ(ClientSetup(model, LocateMode::Auto, true, messages, picker), SetupOutcome::Failed);

    EXPECT_EQ(Snapshot(root.path()), before);
    ExpectToldAbout(root.file("missing/pkw1.ini"), "No such file or directory");
    ExpectNoStrayFiles();
}

// Every single I/O call of a set-up fails once in turn. Whatever fails, the client INI file is either as it was,
// with every list file as it was too, or completely set up; nothing half-written or temporary stays behind, and
// any failure is reported with the file and the reason.
TEST_F(SetupFailure, AFailureAtAnyStepLeavesEveryFileWholeAndTellsTheUser) {
    PutFiles();
    const std::string original = ReadFile(windowsDir + "mirc.ini");
    const auto listsBefore = Snapshot(programDir);
    // A run without faults supplies the finished state that later runs are compared with.
    ASSERT_EQ(ClientSetup(model, LocateMode::Auto, true, messages, picker), SetupOutcome::Done);
    const std::string setUp = ReadFile(windowsDir + "mirc.ini");
    const auto listsAfter = Snapshot(programDir);

    bool reachedTheEnd = false;
    // If a set-up makes 40 calls, the run with failAt 41 counts 40, which is less than 41, and
    // ends the loop. The limit of 200 stops a set-up that never gets there, and the check after
    // the loop reports it.
    for (long failAt = 1; !reachedTheEnd && failAt < 200; ++failAt) {
        SCOPED_TRACE("failing I/O call " + std::to_string(failAt));
        PutFiles();
        messages.shown.clear();
        io_faults::Arm(failAt, EIO);
        const SetupOutcome outcome = ClientSetup(model, LocateMode::Auto, true, messages, picker);
        reachedTheEnd = io_faults::CallsSoFar() < failAt;
        // Disarmed before the checks, so that the test's own reads run with no fault armed.
        io_faults::Disarm();

        ExpectNoStrayFiles();
        const std::string ini = ReadFile(windowsDir + "mirc.ini");
        if (reachedTheEnd) {
            EXPECT_EQ(outcome, SetupOutcome::Done);
            EXPECT_EQ(ini, setUp);
            EXPECT_EQ(Snapshot(programDir), listsAfter);
            continue;
        }
        EXPECT_EQ(outcome, SetupOutcome::Failed);
        // The failing file differs from step to step, so the folder that holds them all is looked
        // for.
        ExpectToldAbout(root.path().string(), "Input/output error");
        // The outcome is Failed in both branches. A fault after the new INI file is in place
        // leaves the client set up, and the message has to say so.
        if (ini == original) {
            EXPECT_EQ(Snapshot(programDir), listsBefore);
            EXPECT_NE(messages.shown.back().text.find("mIRC has not been set up"), std::string::npos);
        } else {
            EXPECT_EQ(ini, setUp) << "the client INI file is neither as it was nor set up";
            EXPECT_NE(messages.shown.back().text.find("mIRC has been set up"), std::string::npos);
        }
    }
    EXPECT_TRUE(reachedTheEnd);
}

} // namespace
} // namespace pkw::test
