#include "tests/clientsetup/RewriteSupport.h"
#include "tests/support/Files.h"
#include "tests/support/Samples.h"

#include <gtest/gtest.h>

namespace pkw::test {
namespace {

struct ExampleCase {
    const char* name;
    std::string clientProgramDir;
    std::string executable;
    std::string expectedFixture;
};

void PrintTo(const ExampleCase& row, std::ostream* out) {
    *out << row.name;
}

class ExampleFile : public testing::TestWithParam<ExampleCase> {};

// Three user aliases (keys 1, 2, 5) and the five of an earlier set-up elsewhere: the new five become alias3 to
// alias7, the old ones go, OPTIONS2 gets its 1, and every other byte stays.
TEST_P(ExampleFile, IsRewrittenByteForByte) {
    const ExampleCase& row = GetParam();
    SCOPED_TRACE(row.name);
    Rewritten result =
        Rewrite(SplitCrLf(Fixture("clientsetup/three-user-aliases.ini")), row.clientProgramDir, row.executable);
    EXPECT_EQ(JoinCrLf(result.lines), Fixture(row.expectedFixture));
    EXPECT_EQ(result.flag, "1");
}

INSTANTIATE_TEST_SUITE_P(ProgramDirForms, ExampleFile,
                         testing::Values(ExampleCase{"Windows form", "C:\\TOOLS\\", "pkwwin.exe",
                                                     "clientsetup/three-user-aliases.windows.ini"},
                                         ExampleCase{"Wine form", "Z:\\opt\\packwise\\", "pkwwin",
                                                     "clientsetup/three-user-aliases.wine.ini"}));

} // namespace
} // namespace pkw::test
