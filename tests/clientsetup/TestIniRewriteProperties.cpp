#include "tests/clientsetup/RewriteSupport.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <random>

namespace pkw::test {
namespace {

// Random client INI files built from lines that sit on every edge of the rewrite, checked against what must hold
// for every file.
const std::vector<std::string> kVocabulary = Lines({
    {"[aliases]", "[Aliases]", "[mirc]", "nick=me", "k=v", "^DONE^", "\xe9\xff=\x01", " alias0=/not an alias"},
    {"", "", " ", "  ", "\t"},
    {"alias3=/j #x", "Alias=/foo", "ALIAS12=/bar $1", "aliasx=/y=z"},
    {"alias7=/pkwon on", "alias1=/msg x /Rpk", "alias2=/x /PKFILES", "alias5=/pkw", "alias6=/pkwoff",
     "alias8=/rpk /run C:\\X\\pkwwin.exe"},
    {"alias junk", "alias /pkw notes", "alias"},
    {"OPTIONS=0,1,0,1,0,1,0,1,0,1,0,1,0,1,0,1,0,1,0,1,0,1,1", "OPTIONS=" + std::string(30, '1')},
    {"OPTIONS2=0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0", "options2=,,,,,,,,,,,,,,,,,,,,", "OPTIONS2=1"},
});

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

bool IsAlias(const std::string& line) {
    return Upper(line.substr(0, 5)) == "ALIAS";
}
bool IsOptions2(const std::string& line) {
    return Upper(line.substr(0, 8)) == "OPTIONS2";
}
bool IsAliasDefinition(const std::string& line) {
    return IsAlias(line) && line.find('=') != std::string::npos;
}
bool IsUserAlias(const std::string& line) {
    const std::string upper = Upper(line);
    return IsAliasDefinition(line) && upper.find("/PKW") == std::string::npos &&
           upper.find("/PKFILES") == std::string::npos && upper.find("/RPK") == std::string::npos;
}

std::vector<std::string> CarriedLines(const std::vector<std::string>& lines) {
    std::vector<std::string> carried;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(carried),
                 [](const std::string& line) { return !IsAliasDefinition(line) && !IsOptions2(line); });
    return carried;
}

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
    std::mt19937 random(20240611);
    for (int round = 0; round < 3000; ++round) {
        const std::vector<std::string> input = RandomFile(random);
        SCOPED_TRACE(testing::PrintToString(input));
        const bool hasUserAlias = std::any_of(input.begin(), input.end(), IsUserAlias);
        const Rewritten once = Rewrite(input);

        // Every line the rewrite does not own is carried over, in order; only the new section is added.
        std::vector<std::string> carried = CarriedLines(input);
        if (!hasUserAlias) {
            carried.insert(carried.end(), {"", "[Aliases]"});
        }
        ASSERT_EQ(CarriedLines(once.lines), carried);
        ASSERT_EQ(std::count_if(once.lines.begin(), once.lines.end(), IsOptions2),
                  std::count_if(input.begin(), input.end(), IsOptions2));

        // Alias keys run 0, 1, 2, ... in file order: none is written twice.
        std::int64_t nextKey = 0;
        for (std::size_t i = 0; i < once.lines.size(); ++i) {
            const std::string& line = once.lines[i];
            if (!IsAliasDefinition(line)) {
                continue;
            }
            ASSERT_EQ(line.substr(0, line.find('=')), "alias" + std::to_string(nextKey)) << "line " << i;
            // The program's aliases come as one whole block of five.
            if (!IsUserAlias(line)) {
                const auto block = ProgramAliasLines(nextKey);
                ASSERT_LE(i + block.size(), once.lines.size());
                ASSERT_TRUE(std::equal(block.begin(), block.end(), once.lines.begin() + static_cast<long>(i)));
                i += block.size() - 1;
                nextKey += static_cast<std::int64_t>(block.size());
            } else {
                ++nextKey;
            }
        }
        ASSERT_TRUE(once.flag == "0" || once.flag == "1");

        if (hasUserAlias) {
            ASSERT_EQ(Rewrite(once.lines).lines, once.lines) << "a second set-up changes the file";
        }
    }
}

} // namespace
} // namespace pkw::test
