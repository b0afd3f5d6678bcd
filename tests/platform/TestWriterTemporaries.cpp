/*
 * Checks that temporary files left by a killed AtomicWriter are known by their names and removed,
 * while everything else in the folder stays. The name test is tied to the writer through
 * TemporaryTemplateFor; the removal tests count what RemoveLeftTemporaries deletes beside ordinary
 * files, a folder, a link and a writer still at work.
 */
#include "platform/AtomicWriter.h"
#include "platform/WriterTemporaries.h"
#include "tests/support/Files.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace pkw {
namespace {

TEST(WriterTemporaries, NamesOfTheWritersPatternAndNoOthers) {
    struct Row {
        const char* name;
        bool temporary;
    };
    // The true rows have a leading dot, a stem, `.pkw-` and six letters or digits. The false ones
    // lack a stem, the dot or the sixth character, add an ending, or have no mark.
    const Row rows[] = {
        {".mirc.ini.pkw-a1B2c3", true}, {".PKW1.INI.pkw-zzzzzz", true}, {".pkw-abcdef", false},
        {"mirc.ini.pkw-a1B2c3", false}, {".mirc.ini.pkw-a1B2c", false}, {".mirc.ini.pkw-a1B2c3.bak", false},
        {".pkwwin.lock", false},        {"PKW1.INI.old", false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(IsWriterTemporaryName(row.name), row.temporary) << row.name;
    }
    const std::string made = std::filesystem::path(TemporaryTemplateFor("/srv/pkw/remote.add")).filename();
    EXPECT_TRUE(IsWriterTemporaryName(made)) << made;
}

// A copy of the program killed half-way through a write leaves its temporary file; one still writing holds a lock.
TEST(WriterTemporaries, OnlyTheFilesNoWriterHoldsAreRemoved) {
    test::TempDir dir;
    test::WriteFile(dir.file(".mirc.ini.pkw-Left01"), std::string(4096, 'x'));
    test::WriteFile(dir.file("mirc.ini"), "the client's own");
    // Only five characters follow the mark, so this name falls just outside the pattern.
    test::WriteFile(dir.file(".hidden.pkw-notes"), "the user's");
    std::filesystem::create_directory(dir.path() / ".folder.pkw-abcdef");
    AtomicWriter running(dir.file("remote.add"));
    running.Write("half written");

    EXPECT_EQ(RemoveLeftTemporaries(dir.dir()), 1);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / ".mirc.ini.pkw-Left01"));
    EXPECT_EQ(test::ReadFile(dir.file("mirc.ini")), "the client's own");
    EXPECT_EQ(test::ReadFile(dir.file(".hidden.pkw-notes")), "the user's");
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / ".folder.pkw-abcdef"));

    EXPECT_FALSE(running.Commit().has_value()) << "the running writer's file was left alone";
    EXPECT_EQ(test::ReadFile(dir.file("remote.add")), "half written");
    // The commit has turned the writer's temporary file into remote.add, so nothing of the pattern
    // is left but the folder.
    EXPECT_EQ(RemoveLeftTemporaries(dir.dir()), 0);
}

TEST(WriterTemporaries, ALinkOfThePatternIsNotFollowed) {
    test::TempDir dir;
    test::TempDir elsewhere;
    test::WriteFile(elsewhere.file("precious"), "kept");
    std::filesystem::create_symlink(elsewhere.file("precious"), dir.path() / ".x.pkw-abcdef");
    EXPECT_EQ(RemoveLeftTemporaries(dir.dir()), 0);
    EXPECT_EQ(test::ReadFile(elsewhere.file("precious")), "kept");
}

} // namespace
} // namespace pkw
