/*
 * Checks that a client set-up that cannot be completed leaves the disk as it was and tells the
 * user why. Each test calls PutFiles, brings in one obstacle, takes a snapshot of the tree, runs
 * set-up with reset on and compares the tree with the snapshot. Because reset would delete the
 * list files, an unchanged tree also proves that nothing is deleted before the obstacle is
 * noticed. The last message must then name the file and the reason.
 */
#include "editor/RunClientSetup.h"
#include "tests/editor/SetupWorld.h"

namespace pkw::test {
namespace {

// Adds the starting files and the checks shared by the failure tests; the UTF-16 tests derive from
// it as well.
class SetupFailure : public SetupWorld {
protected:
    // Builds both directories anew with a client INI and three lists, one of them in upper case.
    // The contents differ from what set-up writes, so a list that was replaced or deleted shows up
    // in the snapshot. Call it before taking the snapshot.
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
        // Stops here if there is no message, since back() on an empty vector is undefined. The
        // last message is the one checked because picking a file by hand shows a notice first.
        ASSERT_FALSE(messages.shown.empty());
        const auto& shown = messages.shown.back();
        EXPECT_EQ(shown.icon, MessageIcon::Exclamation);
        EXPECT_NE(shown.text.find(path), std::string::npos) << shown.text;
        EXPECT_NE(shown.text.find(reason), std::string::npos) << shown.text;
    }

    void ExpectNoStrayFiles() {
        for (const auto& [name, bytes] : Snapshot(root.path())) {
            // These name parts belong to working files, which must be gone after a failure too.
            EXPECT_EQ(name.find(".pkw-"), std::string::npos) << name;
            EXPECT_EQ(name.find("mirc.tmp"), std::string::npos) << name;
        }
    }
};

// Every I/O call failing in turn, and kills at every call, are swept in tests/reliability/.
TEST_F(SetupFailure, ClientIniInAVanishedFolderChangesNothing) {
    PutFiles();
    const auto before = Snapshot(root.path());
    // The folder "gone" is not created, so the picked path cannot be opened and the system's own
    // reason reaches the user.
    picker.answers = {root.file("gone/mirc.ini")};

    EXPECT_EQ(RunClientSetup(LocateMode::Manual, true, env, messages, picker), SetupOutcome::Failed);

    EXPECT_EQ(Snapshot(root.path()), before);
    ExpectToldAbout(root.file("gone/mirc.ini"), "No such file or directory");
}

TEST_F(SetupFailure, ADirectoryInPlaceOfTheClientIniChangesNothing) {
    PutFiles();
    // The directory is made before the snapshot, so it has to be there unchanged afterwards.
    std::filesystem::create_directory(root.file("folder.ini"));
    const auto before = Snapshot(root.path());
    picker.answers = {root.file("folder.ini")};

    EXPECT_EQ(RunClientSetup(LocateMode::Manual, true, env, messages, picker), SetupOutcome::Failed);

    EXPECT_EQ(Snapshot(root.path()), before);
    EXPECT_TRUE(std::filesystem::is_directory(root.file("folder.ini")));
    ExpectToldAbout(root.file("folder.ini"), "Is a directory");
}

TEST_F(SetupFailure, AReadOnlyClientIniIsLeftAsItIsAndTheUserIsTold) {
    PutFiles();
    // The call replaces all permission bits, leaving read access only. On POSIX systems a rename
    // can replace a read-only file as long as its directory is writable, so set-up has to look at
    // the file's own permission to respect it.
    std::filesystem::permissions(windowsDir + "mirc.ini", std::filesystem::perms::owner_read |
                                                              std::filesystem::perms::group_read |
                                                              std::filesystem::perms::others_read);
    const auto before = Snapshot(root.path());

    EXPECT_EQ(RunClientSetup(LocateMode::Auto, true, env, messages, picker), SetupOutcome::Failed);

    EXPECT_EQ(Snapshot(root.path()), before);
    ExpectToldAbout(windowsDir + "mirc.ini", "The file is read-only");
    EXPECT_NE(messages.shown.back().text.find("mIRC has not been set up"), std::string::npos);
    ExpectNoStrayFiles();
}

TEST_F(SetupFailure, AProgramDirectoryThatTakesNoFileLeavesTheClientIniAlone) {
    PutFiles();
    // The client INI is fine here, but list 1 has no directory to go to. Rewriting the client INI
    // first would leave a client that is set up without a list, so the failure has to show before
    // that file is changed.
    env.ProgramDir = root.file("missing") + "/";
    const auto before = Snapshot(root.path());

    EXPECT_EQ(RunClientSetup(LocateMode::Auto, true, env, messages, picker), SetupOutcome::Failed);

    EXPECT_EQ(Snapshot(root.path()), before);
    ExpectToldAbout(root.file("missing/pkw1.ini"), "No such file or directory");
    ExpectNoStrayFiles();
}

// Combines the files and checks of SetupFailure with one UTF-16 form per run, which TEST_P reads
// through GetParam.
class SetupOfUtf16ClientIni : public SetupFailure, public testing::WithParamInterface<Utf16Case> {};

// Rewritten line by line, UTF-16 text would come out as 8-bit lines mixed into UTF-16 ones.
TEST_P(SetupOfUtf16ClientIni, IsRefusedAndChangesNothing) {
    PutFiles();
    // The text is the same example that set-up accepts as 8-bit text, so the encoding alone causes
    // the refusal.
    WriteFile(windowsDir + "mirc.ini", AsUtf16(Fixture("clientsetup/three-user-aliases.ini"), GetParam().form));
    const auto before = Snapshot(root.path());

    EXPECT_EQ(RunClientSetup(LocateMode::Auto, true, env, messages, picker), SetupOutcome::Failed);

    EXPECT_EQ(Snapshot(root.path()), before);
    ExpectToldAbout(windowsDir + "mirc.ini", "UTF-16");
    EXPECT_NE(messages.shown.back().text.find("mIRC has not been set up"), std::string::npos);
    ExpectNoStrayFiles();
}

// The name of each form becomes the end of its test name, so GoogleTest needs it to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Forms, SetupOfUtf16ClientIni, testing::ValuesIn(kUtf16Cases),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace pkw::test
