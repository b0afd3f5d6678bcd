/*
 * Draws random client INI files from a fixed stock of awkward lines, rewrites each one and checks
 * the result against its input. A second rewrite of the result must then leave the lines as they
 * are. One generator supplies the length and the lines of every file, so the files met depend on
 * the order of the draws.
 */
#include "tests/clientsetup/RewriteSupport.h"

#include <gtest/gtest.h>
#include <random>

namespace pkw::test {
namespace {

// Random client INI files built from lines that sit on every edge of the rewrite, checked against what must hold
// for every file.
const std::vector<std::string> kVocabulary = Lines({
    {"[aliases]", "[Aliases]", " [ALIASES] ;x", "[aliases", "\xEF\xBB\xBF[aliases]", "[mirc]", "\t[other]", "nick=me",
     "k=v", "^DONE^", "\xe9\xff=\x01", " alias0=/not an alias"},
    {"", "", " ", "  ", "\t"},
    {"alias3=/j #x", "Alias=/foo", "ALIAS12=/bar $1", "aliasx=/y=z"},
    {"alias7=/pkwon on", "alias1=/msg x /Rpk", "alias2=/x /PKFILES", "alias5=/pkw", "alias6=/pkwoff",
     "alias8=/rpk /run C:\\X\\pkwwin.exe"},
    {"alias junk", "alias /pkw notes", "alias"},
    {"OPTIONS=0,1,0,1,0,1,0,1,0,1,0,1,0,1,0,1,0,1,0,1,0,1,1", "OPTIONS=" + std::string(30, '1')},
    {"OPTIONS2=0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0", "options2=,,,,,,,,,,,,,,,,,,,,", "OPTIONS2=1"},
});

// Both ends of the length range count, so a file has 0 to 14 lines and may be empty. Lines are
// drawn independently and can repeat, which gives doubled sections and options.
std::vector<std::string> RandomFile(std::mt19937& random) {
    std::uniform_int_distribution<std::size_t> length(0, 14);
    std::uniform_int_distribution<std::size_t> pick(0, kVocabulary.size() - 1);
    std::vector<std::string> lines(length(random));
    for (auto& line : lines) {
        line = kVocabulary[pick(random)];
    }
    return lines;
}

TEST(RewriteProperties, HoldForEveryFile) {
    // The fixed seed repeats the same sequence of draws, so a failing round can be run again.
    std::mt19937 random(20240611);
    for (int round = 0; round < 3000; ++round) {
        const std::vector<std::string> input = RandomFile(random);
        SCOPED_TRACE(testing::PrintToString(input));
        const Rewritten once = Rewrite(input);
        EXPECT_EQ(RewriteProblems(input, once.lines, [](std::int64_t first) { return ProgramAliasLines(first); }),
                  std::vector<std::string>{});
        ASSERT_TRUE(once.flag == "0" || once.flag == "1");

        ASSERT_EQ(Rewrite(once.lines).lines, once.lines) << "a second set-up changes the file";
    }
}

} // namespace
} // namespace pkw::test
