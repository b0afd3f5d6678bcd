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

// What each line of a file is to the client: whether it opens a section, and whether it stands in an aliases
// section. A header is a "[" after blanks with a "]" after it; the name between them, without blanks around it.
struct LineRole {
    bool header = false;
    bool opensAliases = false;
    bool inAliases = false;
};
std::vector<LineRole> Roles(const std::vector<std::string>& lines) {
    std::vector<LineRole> roles;
    bool inAliases = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string line = lines[i];
        if (i == 0 && line.rfind("\xEF\xBB\xBF", 0) == 0) {
            line.erase(0, 3);
        }
        const std::size_t open = line.find_first_not_of(" \t\v\f\x1a");
        const std::size_t close = line.rfind(']');
        LineRole role;
        if (open != std::string::npos && line[open] == '[' && close != std::string::npos && close > open) {
            std::string name = line.substr(open + 1, close - open - 1);
            name.erase(0, name.find_first_not_of(" \t\v\f\x1a"));
            name.erase(name.find_last_not_of(" \t\v\f\x1a") + 1);
            role.header = true;
            role.opensAliases = Upper(name) == "ALIASES";
            inAliases = role.opensAliases;
        } else {
            role.inAliases = inAliases;
        }
        roles.push_back(role);
    }
    return roles;
}

// Every line but the alias definitions of the aliases sections and the OPTIONS2 lines.
std::vector<std::string> CarriedLines(const std::vector<std::string>& lines) {
    const std::vector<LineRole> roles = Roles(lines);
    std::vector<std::string> carried;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!(roles[i].inAliases && IsAliasDefinition(lines[i])) && !IsOptions2(lines[i])) {
            carried.push_back(lines[i]);
        }
    }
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
        const std::vector<LineRole> inputRoles = Roles(input);
        const bool hasAliasesSection =
            std::any_of(inputRoles.begin(), inputRoles.end(), [](const LineRole& role) { return role.opensAliases; });
        const Rewritten once = Rewrite(input);

        // Every line the rewrite does not own is carried over, in order; a section is added only when none is there.
        std::vector<std::string> carried = CarriedLines(input);
        if (!hasAliasesSection) {
            carried.insert(carried.end(), {"", "[Aliases]"});
        }
        ASSERT_EQ(CarriedLines(once.lines), carried);
        ASSERT_EQ(std::count_if(once.lines.begin(), once.lines.end(), IsOptions2),
                  std::count_if(input.begin(), input.end(), IsOptions2));

        // Alias keys run 0, 1, 2, ... in file order: none is written twice. The program's aliases come as one whole
        // block of five, once, in the first aliases section.
        const std::vector<LineRole> roles = Roles(once.lines);
        std::int64_t nextKey = 0;
        int aliasesSections = 0;
        int programBlocks = 0;
        for (std::size_t i = 0; i < once.lines.size(); ++i) {
            const std::string& line = once.lines[i];
            aliasesSections += roles[i].opensAliases ? 1 : 0;
            if (!roles[i].inAliases || !IsAliasDefinition(line)) {
                continue;
            }
            ASSERT_EQ(line.substr(0, line.find('=')), "alias" + std::to_string(nextKey)) << "line " << i;
            if (!IsUserAlias(line)) {
                ASSERT_EQ(aliasesSections, 1) << "program aliases outside the first aliases section, line " << i;
                const auto block = ProgramAliasLines(nextKey);
                ASSERT_LE(i + block.size(), once.lines.size());
                ASSERT_TRUE(std::equal(block.begin(), block.end(), once.lines.begin() + static_cast<long>(i)));
                i += block.size() - 1;
                nextKey += static_cast<std::int64_t>(block.size());
                ++programBlocks;
            } else {
                ++nextKey;
            }
        }
        ASSERT_EQ(programBlocks, 1);
        ASSERT_TRUE(once.flag == "0" || once.flag == "1");

        ASSERT_EQ(Rewrite(once.lines).lines, once.lines) << "a second set-up changes the file";
    }
}

} // namespace
} // namespace pkw::test
