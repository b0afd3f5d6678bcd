#include "editor/CheckBeforeSave.h"
#include "tests/support/Files.h"
#include "tests/support/Samples.h"

#include <gtest/gtest.h>

namespace pkw::test {
namespace {

// What the check window says of a list, group by group, item by item.
std::vector<std::string> Items(const OfferList& list, const Environment& env) {
    std::vector<std::string> items;
    for (const FindingGroup& group : DescribeFindings(CheckBeforeSave(list, env, PlanSends(list, env)))) {
        for (const FindingItem& item : group.items) {
            items.push_back(item.text);
        }
    }
    return items;
}

TEST(CheckFindingsText, EveryCommandTextOfAFieldIsQuoted) {
    struct Row {
        const char* description;
        std::vector<std::string> items;
    };
    const Row rows[] = {
        {"a $nick and b | /quit then %x", {"pack 1: \"a $nick\", \"and b | /quit\", \"then %x\""}},
        {"$me|$$x", {"pack 1: \"$me|$$x\""}}, // close together: one quote holds both
        {"Best of | /quit", {"pack 1: \"Best of | /quit\""}},
    };
    TempDir dir;
    const Environment env = TestEnvironment(dir.file("prog") + "/", dir.file("wine") + "/");
    for (const Row& row : rows) {
        OfferList list = UtilitiesAndGameDemo().List;
        list.Packs[3] = Pack{}; // its files are not looked at
        for (PackFile& file : list.Packs[1].Files) {
            file = PackFile{};
        }
        list.Packs[1].Description = row.description;
        EXPECT_EQ(Items(list, env), row.items) << row.description;
    }
}

} // namespace
} // namespace pkw::test
