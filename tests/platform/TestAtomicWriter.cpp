/*
 * Exercises AtomicWriter on real files: content given to Write or WriteLine shows up under the
 * target name only after Commit succeeds, and a writer destroyed without Commit leaves the old
 * file. Further tests cover letter case, file modes, symbolic links, read-only files and missing
 * folders. One test makes the I/O calls fail in turn through io_faults. Snapshot of the folder is
 * what reveals leftover temporary files.
 */
#include "platform/AtomicWriter.h"
#include "platform/Files.h"
#include "platform/IoFaults.h"
#include "tests/support/Files.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace pkw {
namespace {

TEST(AtomicWriter, ReplacesTheFileOnlyOnCommit) {
    test::TempDir dir;
    test::WriteFile(dir.file("list.ini"), "old");
    {
        // The inner block ends the writer's life before the folder is inspected, so its cleanup
        // has run by then.
        AtomicWriter out(dir.file("list.ini"));
        out.WriteLine("new");
        EXPECT_EQ(test::ReadFile(dir.file("list.ini")), "old") << "visible before commit";
        EXPECT_FALSE(out.Commit().has_value());
    }
    // WriteLine ends the line with CR LF, while Write, used in later tests, adds nothing.
    EXPECT_EQ(test::ReadFile(dir.file("list.ini")), "new\r\n");
    EXPECT_EQ(test::Snapshot(dir.path()).size(), 1u) << "temporary file left behind";
}

TEST(AtomicWriter, AbandonedWriteLeavesTheOldFileAndNoLitter) {
    test::TempDir dir;
    test::WriteFile(dir.file("list.ini"), "old");
    {
        AtomicWriter out(dir.file("list.ini"));
        out.WriteLine("half");
    }
    // Commit was not called, so the destructor has to drop the temporary file; the snapshot
    // compares names and contents together.
    EXPECT_EQ(test::Snapshot(dir.path()), (std::vector<std::pair<std::string, std::string>>{{"list.ini", "old"}}));
}

TEST(AtomicWriter, ReplacesAnExistingFileUnderItsOwnNameAndKeepsItsMode) {
    test::TempDir dir;
    test::WriteFile(dir.file("OFFER.DIS"), "old");
    ::chmod(dir.file("OFFER.DIS").c_str(), 0640);
    // The name is asked for in lower case, yet the existing OFFER.DIS is the file replaced. Its
    // mode 0640 has to be carried over, since replacing a file puts a new one in its place.
    AtomicWriter out(dir.file("offer.dis"));
    out.Write("new");
    EXPECT_FALSE(out.Commit().has_value());
    EXPECT_EQ(test::Snapshot(dir.path()), (std::vector<std::pair<std::string, std::string>>{{"OFFER.DIS", "new"}}));
    struct stat info {};
    ASSERT_EQ(::stat(dir.file("OFFER.DIS").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

// A link among the program's own files is replaced and what it points to left alone; the client's INI file, which
// the user may keep elsewhere on purpose, is written through its link.
struct LinkRow {
    // Also becomes the test's name suffix, so it may hold only letters, digits and underscores.
    const char* name;
    AtLink atLink;
    // When false, the link points to a file that does not exist.
    bool targetThere;
    bool linkStays;
};
void PrintTo(const LinkRow& row, std::ostream* out) {
    *out << row.name;
}

class AtomicWriterAtALink : public testing::TestWithParam<LinkRow> {};

TEST_P(AtomicWriterAtALink, ReplacesTheLinkOrWritesThroughItAsAsked) {
    const LinkRow& row = GetParam();
    test::TempDir dir;
    std::filesystem::create_directory(dir.path() / "elsewhere");
    if (row.targetThere) {
        // The mode 0604 is an unusual one, so it can be recognised below if it was copied to the
        // new file.
        test::WriteFile(dir.file("elsewhere/precious"), "old");
        ::chmod(dir.file("elsewhere/precious").c_str(), 0604);
    }
    std::filesystem::create_symlink(dir.path() / "elsewhere/precious", dir.path() / "file");
    AtomicWriter out(dir.file("file"), row.atLink);
    out.Write("new");
    EXPECT_FALSE(out.Commit().has_value());
    EXPECT_EQ(test::ReadFile(dir.file("file")), "new");
    EXPECT_EQ(std::filesystem::is_symlink(dir.path() / "file"), row.linkStays);
    // For a link that stays, the two checks above are enough: reading through it gave "new", so
    // its target was written.
    if (row.linkStays) {
        return;
    }
    if (row.targetThere) {
        EXPECT_EQ(test::ReadFile(dir.file("elsewhere/precious")), "old") << "the link's target is left alone";
    } else {
        // Replacing a dangling link must not create the file it pointed to.
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "elsewhere/precious"));
    }
    struct stat info {};
    ASSERT_EQ(::stat(dir.file("file").c_str(), &info), 0);
    // An ordinary file hands its mode on to its replacement; a replaced link must not hand on that
    // of its target.
    EXPECT_NE(info.st_mode & 0777, 0604u) << "the new file takes nothing from the link's target";
}

INSTANTIATE_TEST_SUITE_P(Table, AtomicWriterAtALink,
                         testing::Values(LinkRow{"own_file_replaces_the_link", AtLink::Replace, true, false},
                                         LinkRow{"own_file_replaces_a_dangling_link", AtLink::Replace, false, false},
                                         LinkRow{"client_file_is_written_through", AtLink::WriteThrough, true, true}),
                         [](const testing::TestParamInfo<LinkRow>& entry) { return std::string(entry.param.name); });

TEST(AtomicWriter, EveryInjectedFailureLeavesTheOldFileAndNamesIt) {
    test::TempDir dir;
    const std::string big(200000, 'x'); // several buffer flushes
    // Round n makes the nth I/O call fail. If a full write took 9 calls, rounds 1 to 9 would each
    // hit one and round 10 would run through undisturbed and end the loop.
    for (long failAt = 1;; ++failAt) {
        // Written anew each round, because a failure after the rename leaves the new content in
        // place, and before Arm, so that the count starts with the writer.
        test::WriteFile(dir.file("list.ini"), "old");
        io_faults::Arm(failAt, ENOSPC);
        FileStatus status;
        {
            AtomicWriter out(dir.file("list.ini"));
            out.Write(big);
            status = out.Commit();
        }
        // Taken after the writer is destroyed, so the count includes any calls made by its
        // cleanup.
        long calls = io_faults::CallsSoFar();
        io_faults::Disarm();
        // The fault was set beyond the last call and never struck, so this round must have
        // succeeded.
        if (failAt > calls) {
            EXPECT_FALSE(status.has_value());
            EXPECT_EQ(test::ReadFile(dir.file("list.ini")), big);
            EXPECT_GT(failAt, 3) << "expected open, writes, sync, close and rename to be fault points";
            break;
        }
        if (!status.has_value()) {
            // Only the folder's sync after the rename may fail unreported: the file is new by then.
            EXPECT_EQ(test::ReadFile(dir.file("list.ini")), big) << "failure at call " << failAt;
            continue;
        }
        EXPECT_EQ(status->path, dir.file("list.ini"));
        EXPECT_EQ(status->reason, "No space left on device");
        EXPECT_EQ(test::Snapshot(dir.path()), (std::vector<std::pair<std::string, std::string>>{{"list.ini", "old"}}))
            << "after failure at call " << failAt;
    }
}

// A rename needs write permission on the folder, not on the file it replaces, so the file's own
// mode has to be checked separately.
TEST(AtomicWriter, AReadOnlyFileIsNotReplacedAlthoughItsFolderIsWritable) {
    test::TempDir dir;
    test::WriteFile(dir.file("mirc.ini"), "old");
    ::chmod(dir.file("mirc.ini").c_str(), 0444);
    AtomicWriter out(dir.file("mirc.ini"));
    EXPECT_TRUE(out.Status().has_value()) << "fails before anything is written";
    // Writing after the failure must do no harm, and Commit has to return the error instead of
    // replacing the file.
    out.WriteLine("new");
    const FileStatus status = out.Commit();
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->path, dir.file("mirc.ini"));
    EXPECT_EQ(status->reason, "The file is read-only");
    EXPECT_EQ(test::Snapshot(dir.path()), (std::vector<std::pair<std::string, std::string>>{{"mirc.ini", "old"}}));
}

TEST(AtomicWriter, MissingFolderIsReportedAtCommit) {
    test::TempDir dir;
    // The constructor cannot return an error, so the failure is kept until Commit reports it with
    // the path as it was asked for.
    AtomicWriter out(dir.file("gone/list.ini"));
    out.WriteLine("x");
    FileStatus status = out.Commit();
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->path, dir.file("gone/list.ini"));
    EXPECT_EQ(status->reason, "No such file or directory");
}

} // namespace
} // namespace pkw
