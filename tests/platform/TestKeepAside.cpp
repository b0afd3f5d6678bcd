/*
 * Checks that a file can be kept under a free `.old` name before something else replaces it, with
 * the original left in place. The table covers the choice of name; the other tests cover repeated
 * calls, links, an injected failure and running out of names. The injected fault is state shared
 * by the whole process, so it has to be disarmed before other file work is done.
 */
#include "platform/IoFaults.h"
#include "platform/KeepAside.h"
#include "tests/support/Files.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>

namespace pkw {
namespace {

namespace fs = std::filesystem;

// One case of the name table; `name` also becomes part of the test's name, so it may hold only
// letters, digits and underscores.
struct KeepRow {
    const char* name;
    std::vector<std::string> taken; // names beside the file before it is kept
    const char* keptAs;
};
// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of its raw
// bytes.
void PrintTo(const KeepRow& row, std::ostream* out) {
    *out << row.name;
}

class KeepAsideNames : public testing::TestWithParam<KeepRow> {};

TEST_P(KeepAsideNames, TakesTheFirstFreeNameAndLeavesEveryEarlierOneAlone) {
    test::TempDir dir;
    test::WriteFile(dir.file("PKW2.INI"), "the user's bytes");
    // Each earlier copy gets contents made from its own name, so that an overwritten or swapped
    // one shows up below.
    for (const std::string& name : GetParam().taken) {
        test::WriteFile(dir.file(name), "earlier " + name);
    }
    const KeptAside kept = KeepAside(dir.file("PKW2.INI"));
    // The streamed text is evaluated only when the assertion fails, so `error` is not dereferenced
    // while it is empty.
    ASSERT_FALSE(kept.error.has_value()) << kept.error->reason;
    EXPECT_EQ(kept.path, dir.file(GetParam().keptAs));
    EXPECT_EQ(test::ReadFile(kept.path), "the user's bytes");
    EXPECT_EQ(test::ReadFile(dir.file("PKW2.INI")), "the user's bytes") << "the file is never missing";
    for (const std::string& name : GetParam().taken) {
        EXPECT_EQ(test::ReadFile(dir.file(name)), "earlier " + name);
    }
}

// Names are tried in the order `.old`, `.old2`, `.old3`. In the third row `pkw2.ini.OLD` takes the
// first name despite its case and `.old2` is taken too, which leaves `.old3`; in the fourth the
// gap at `.old2` is used before any higher number.
INSTANTIATE_TEST_SUITE_P(
    Table, KeepAsideNames,
    testing::Values(KeepRow{"first", {}, "PKW2.INI.old"},
                    KeepRow{"after_an_earlier_one", {"PKW2.INI.old"}, "PKW2.INI.old2"},
                    KeepRow{"a_name_taken_in_another_case", {"pkw2.ini.OLD", "PKW2.INI.old2"}, "PKW2.INI.old3"},
                    KeepRow{"a_gap_is_filled", {"PKW2.INI.old", "PKW2.INI.old3"}, "PKW2.INI.old2"}),
    [](const testing::TestParamInfo<KeepRow>& entry) { return std::string(entry.param.name); });

TEST(KeepAside, AFileKeptAlreadyIsNotKeptTwice) {
    test::TempDir dir;
    test::WriteFile(dir.file("PKW2.INI"), "old list");
    const KeptAside first = KeepAside(dir.file("PKW2.INI"));
    const KeptAside second = KeepAside(dir.file("PKW2.INI"));
    EXPECT_EQ(second.path, first.path);
    // Two files are the original and its one copy; a second copy would make three.
    EXPECT_EQ(test::Snapshot(dir.path()).size(), 2u);
}

TEST(KeepAside, ALinkIsKeptAsALinkAndItsTargetLeftAlone) {
    test::TempDir dir;
    test::WriteFile(dir.file("elsewhere"), "not a list");
    fs::create_symlink(dir.path() / "elsewhere", dir.path() / "PKW2.INI");
    const KeptAside kept = KeepAside(dir.file("PKW2.INI"));
    ASSERT_FALSE(kept.error.has_value());
    EXPECT_TRUE(fs::is_symlink(kept.path));
    // The kept link holds the same target path as the original, so it was neither followed nor
    // rewritten.
    EXPECT_EQ(fs::read_symlink(kept.path), dir.path() / "elsewhere");
    EXPECT_EQ(test::ReadFile(dir.file("elsewhere")), "not a list");
}

TEST(KeepAside, AFailureNamesTheFileAndKeepsNothing) {
    test::TempDir dir;
    test::WriteFile(dir.file("PKW2.INI"), "old list");
    io_faults::Arm(1, EACCES);
    const KeptAside kept = KeepAside(dir.file("PKW2.INI"));
    // Disarmed before the first assertion, since a failing ASSERT leaves the test at once and
    // would leave the fault armed for later ones.
    io_faults::Disarm();
    ASSERT_TRUE(kept.error.has_value());
    EXPECT_EQ(kept.error->path, dir.file("PKW2.INI.old"));
    EXPECT_EQ(kept.error->reason, std::strerror(EACCES));
    EXPECT_EQ(test::Snapshot(dir.path()).size(), 1u);
}

// Every name a kept copy could take holds another file: the user is told what to do about it.
TEST(KeepAside, NoFreeNameLeftSaysWhatToDo) {
    test::TempDir dir;
    test::WriteFile(dir.file("PKW2.INI"), "old list");
    // Folders take the names as well as files would. This one and the 998 made in the loop,
    // numbered 2 to 999, use up all 999.
    fs::create_directory(dir.file("PKW2.INI.old"));
    for (int n = 2; n <= 999; ++n) {
        fs::create_directory(dir.file("PKW2.INI.old" + std::to_string(n)));
    }
    const KeptAside kept = KeepAside(dir.file("PKW2.INI"));
    ASSERT_TRUE(kept.error.has_value());
    EXPECT_EQ(kept.error->reason, "There are 999 kept copies of PKW2.INI already, from PKW2.INI.old to "
                                  "PKW2.INI.old999: move or delete those you no longer need, and try again");
}

} // namespace
} // namespace pkw
