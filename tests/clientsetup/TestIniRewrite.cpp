/*
 * Tests the rewriting of the client's INI file line by line: which alias lines are dropped, how
 * the others are renumbered, where the program's five aliases go, and which option lines count.
 * Most checks are rows of two tables that run through one parameterised test, which passes the
 * lines before to Rewrite and compares the lines and the flag that come back. The RewriteTwice
 * tests feed the output in again, because a repeated set-up must give the same file.
 */
#include "tests/clientsetup/RewriteSupport.h"
#include "tests/support/Lines.h"

#include <gtest/gtest.h>

namespace pkw::test {
namespace {

// One input file and the whole file expected from it, so a line that is lost, added or moved fails
// the row too.
struct RewriteCase {
    const char* name;
    std::vector<std::string> before;
    std::vector<std::string> after;
    // Rows that leave this out expect 0, the flag of a file in which no option line sets it.
    std::string flag = "0";
};

void PrintTo(const RewriteCase& row, std::ostream* out) {
    *out << row.name;
}

// Written before the five aliases if the input has no aliases section at all. A file that has one,
// even an empty one, gets no further header. It must stand above the tables, which copy it while
// they are initialised in order of definition.
const std::vector<std::string> kNoUserAlias = {"", "[Aliases]"};

class RewriteTable : public testing::TestWithParam<RewriteCase> {};

TEST_P(RewriteTable, RewritesLineByLine) {
    const RewriteCase& row = GetParam();
    SCOPED_TRACE(row.name);
    Rewritten result = Rewrite(row.before);
    EXPECT_EQ(result.lines, row.after);
    EXPECT_EQ(result.flag, row.flag);
}

// ProgramAliasLines(n) stands for the five lines numbered from n. They go into the first aliases
// section: right after its header if it has no user alias, else at the end of the first run of
// user aliases, which an empty line, a line of spaces or the next header closes. User aliases are
// numbered in file order around them: after alias0=/a the five take 1 to 5, and the next user
// alias becomes alias6. Lines dropped for a marker use up no number, so in the later-section row
// alias0=/pkw x goes and alias1=/b becomes alias6.
const RewriteCase kAliasCases[] = {
    {"no alias lines: an empty line, the header and alias0 to alias4 end the file",
     {"[mirc]", "nick=me"},
     Lines({{"[mirc]", "nick=me"}, kNoUserAlias, ProgramAliasLines(0)})},
    {"empty file: the new alias section alone", {}, Lines({kNoUserAlias, ProgramAliasLines(0)})},
    {"only earlier program aliases: the five go right after the section's header, and no header is added",
     Lines({{"[aliases]"}, ProgramAliasLines(0, "C:\\OLD\\"), {"", "[other]", "k=v"}}),
     Lines({{"[aliases]"}, ProgramAliasLines(0), {"", "[other]", "k=v"}})},
    {"an aliases section without user aliases keeps its other lines after the five",
     {"[aliases]", "; mine", "alias junk", "", "[x]"},
     Lines({{"[aliases]"}, ProgramAliasLines(0), {"; mine", "alias junk", "", "[x]"}})},
    {"an empty aliases section at the end of the file gets the five",
     {"[mirc]", "[Aliases]"},
     Lines({{"[mirc]", "[Aliases]"}, ProgramAliasLines(0)})},
    {"aliases sections left by earlier set-ups: the five go into the first, the later ones lose theirs",
     Lines({{"[mirc]", "[aliases]", "", "[Aliases]"},
            ProgramAliasLines(0, "C:\\OLD\\"),
            {"", "[ALIASES]"},
            ProgramAliasLines(0, "C:\\OLD\\")}),
     Lines({{"[mirc]", "[aliases]"}, ProgramAliasLines(0), {"", "[Aliases]", "", "[ALIASES]"}})},
    {"user aliases in a later aliases section are numbered after the five and get none",
     {"[aliases]", "alias0=/a", "", "[Aliases]", "alias0=/pkw x", "alias1=/b"},
     Lines({{"[aliases]", "alias0=/a"}, ProgramAliasLines(1), {"", "[Aliases]", "alias6=/b"}})},
    {"alias lines outside an aliases section are carried as they stand",
     {"alias0=/before any header", "[mirc]", "alias1=/pkw in another section", "alias9=/x"},
     Lines({{"alias0=/before any header", "[mirc]", "alias1=/pkw in another section", "alias9=/x"},
            kNoUserAlias,
            ProgramAliasLines(0)})},
    {"a header is read as the client reads it: blanks before it, text after it, an unclosed one is none",
     {" [ALIASES] ;x", "alias3=/a", "[aliases", "alias4=/b", "\t[ other ]", "alias5=/c"},
     Lines({{" [ALIASES] ;x", "alias0=/a", "[aliases", "alias1=/b"},
            ProgramAliasLines(2),
            {"\t[ other ]", "alias5=/c"}})},
    {"a UTF-8 byte-order mark before the first header is kept, and the header counts",
     {"\xEF\xBB\xBF[aliases]", "alias0=/a"},
     Lines({{"\xEF\xBB\xBF[aliases]", "alias0=/a"}, ProgramAliasLines(1)})},
    {"alias9 as the first alias line becomes alias0 with the same text",
     {"[aliases]", "alias9=/j #chan,x=y", "", "[x]"},
     Lines({{"[aliases]", "alias0=/j #chan,x=y"}, ProgramAliasLines(1), {"", "[x]"}})},
    {"keys in any case and form are renumbered in file order",
     {"[aliases]", "ALIAS3=/a", "Alias=/b", "aliasfoo=/c", ""},
     Lines({{"[aliases]", "alias0=/a", "alias1=/b", "alias2=/c"}, ProgramAliasLines(3), {""}})},
    {"a user alias calling /Pkw is dropped like the program's own",
     {"[aliases]", "alias0=/hi /msg x | /Pkw", "alias1=/j #c", ""},
     Lines({{"[aliases]", "alias0=/j #c"}, ProgramAliasLines(1), {""}})},
    {"every marker in any case drops the line",
     {"[aliases]", "alias0=/PKWON", "alias1=/x /pkwoff", "alias2=/pkFiles", "alias3=/x /Rpk", "alias4=/keep", ""},
     Lines({{"[aliases]", "alias0=/keep"}, ProgramAliasLines(1), {""}})},
    {"aliases running into the next header: the five go before that header",
     {"[aliases]", "alias0=/a", "[other]", "k=v", "", "[third]"},
     Lines({{"[aliases]", "alias0=/a"}, ProgramAliasLines(1), {"[other]", "k=v", "", "[third]"}})},
    {"aliases at the end of the file: the five follow them and no blank line is added",
     {"[aliases]", "alias0=/a"},
     Lines({{"[aliases]", "alias0=/a"}, ProgramAliasLines(1)})},
    {"a line of spaces ends a run of aliases, a tab line does not",
     {"[aliases]", "alias0=/a", "\t", "x", "   ", "y"},
     Lines({{"[aliases]", "alias0=/a", "\t", "x"}, ProgramAliasLines(1), {"   ", "y"}})},
    {"a second run of user aliases is numbered after the five and gets no second five",
     {"[aliases]", "alias0=/a", "", "alias1=/b", ""},
     Lines({{"[aliases]", "alias0=/a"}, ProgramAliasLines(1), {"", "alias6=/b", ""}})},
    {"a line reading ^DONE^ is carried over, it ends nothing",
     {"[aliases]", "alias0=/a", "^DONE^", "", "[x]", "^DONE^"},
     Lines({{"[aliases]", "alias0=/a", "^DONE^"}, ProgramAliasLines(1), {"", "[x]", "^DONE^"}})},
    {"an alias line without '=' is kept as it stands and counts as no alias",
     {"[aliases]", "alias junk", "alias0=/a", ""},
     Lines({{"[aliases]", "alias junk", "alias0=/a"}, ProgramAliasLines(1), {""}})},
    {"an alias line without '=' is kept even when it holds a marker",
     {"[aliases]", "alias /pkw notes"},
     Lines({{"[aliases]"}, ProgramAliasLines(0), {"alias /pkw notes"}})},
    {"every other line is carried over byte for byte",
     {"[mirc]", " alias0=/not at the start", "x=\x01\xff\xe9", "", "   "},
     Lines({{"[mirc]", " alias0=/not at the start", "x=\x01\xff\xe9", "", "   "}, kNoUserAlias, ProgramAliasLines(0)})},
};
// The prefixes Aliases and Options keep the rows of the two tables apart in the test names, so
// they must differ.
INSTANTIATE_TEST_SUITE_P(Aliases, RewriteTable, testing::ValuesIn(kAliasCases));

// 17 commas, so the next field is the 18th: with "0,0" added, the first 0 is the one that becomes
// 1.
const std::string kOptions2Head = "OPTIONS2=" + Repeated("0,", 17);

// The options lines count only in the client's options section, the first "[options]" in any case.
std::vector<std::string> InOptions(const std::string& line) {
    // The expected file for rows whose input has one user alias followed by the options section.
    // The five take 1 to 5 and stand before "[options]", since that header ends the run of
    // aliases.
    return Lines({{"[aliases]", "alias0=/a"}, ProgramAliasLines(1), {"[options]", line}});
}
// 21 fields of 0, then a 1 closed by the 22nd comma. The key is in small letters here and in
// capitals below, as its case must not matter.
const std::string kFlagOne = "options=" + Repeated("0,", 21) + "1,0,0";
// The 22nd field is 0 and the two after it are 1, so reading one field too far would set the flag.
const std::string kFlagZero = "OPTIONS=" + Repeated("0,", 21) + "0,1,1";

// Rows that end with a flag check it by name; the rest rely on the default 0. In the tooltip row
// the 1 comes after the real options line, so a reader that ignored sections would end with flag
// 1. In the last row the first options section holds just n0=1, and neither the option lines
// before it nor those in the second options section may set the flag or be altered.
const RewriteCase kOptionCases[] = {
    {"OPTIONS= with fewer than 22 commas leaves the flag at 0 and the line as it is",
     {"[aliases]", "alias0=/a", "[options]", "OPTIONS=" + Repeated("1,", 21) + "1"},
     InOptions("OPTIONS=" + Repeated("1,", 21) + "1"),
     "0"},
    {"OPTIONS= with a 1 before the 22nd comma sets the flag and is written unchanged",
     {"[aliases]", "alias0=/a", "[Options]", kFlagOne},
     Lines({{"[aliases]", "alias0=/a"}, ProgramAliasLines(1), {"[Options]", kFlagOne}}),
     "1"},
    {"OPTIONS2 with fewer than 18 commas is written unchanged",
     {"[aliases]", "alias0=/a", "[options]", "OPTIONS2=" + Repeated("0,", 16) + "0"},
     InOptions("OPTIONS2=" + Repeated("0,", 16) + "0")},
    {"OPTIONS2 gets a 1 just before its 18th comma",
     {"[aliases]", "alias0=/a", "[options]", kOptions2Head + "0,0"},
     InOptions(kOptions2Head + "1,0")},
    {"an empty 18th OPTIONS2 field gets the 1 put into it, every later field stays in its place",
     {"[aliases]", "alias0=/a", "[options]", "options2=" + Repeated("0,", 16) + "0,,7,8"},
     InOptions("options2=" + Repeated("0,", 16) + "0,1,7,8")},
    {"an options= line of another section (the tooltip options) sets no flag",
     {"[options]", kFlagZero, "[tipopts]", kFlagOne},
     Lines({{"[options]", kFlagZero, "[tipopts]", kFlagOne}, kNoUserAlias, ProgramAliasLines(0)}),
     "0"},
    {"options lines before any section, in another section or in a second options section are left as they are",
     {kFlagOne, kOptions2Head + "0,0", "[tipopts]", kOptions2Head + "0,0", "[options]", "n0=1", "[options]", kFlagOne,
      kOptions2Head + "0,0"},
     Lines({{kFlagOne, kOptions2Head + "0,0", "[tipopts]", kOptions2Head + "0,0", "[options]", "n0=1", "[options]",
             kFlagOne, kOptions2Head + "0,0"},
            kNoUserAlias,
            ProgramAliasLines(0)}),
     "0"},
};
INSTANTIATE_TEST_SUITE_P(Options, RewriteTable, testing::ValuesIn(kOptionCases));

// The second run meets the five of the first, drops them as the program's own and writes them
// again. The user aliases keep 0 and 1, so the five get 2 to 6 both times.
TEST(RewriteTwice, WithUserAliasesGivesOneCopyOfTheFiveWithTheSameNumbers) {
    const std::vector<std::string> before = {"[aliases]", "alias0=/a", "alias1=/b", "", "[other]", "k=v"};
    const std::vector<std::string> expected =
        Lines({{"[aliases]", "alias0=/a", "alias1=/b"}, ProgramAliasLines(2), {"", "[other]", "k=v"}});

    Rewritten once = Rewrite(before);
    Rewritten twice = Rewrite(once.lines);

    // Compared with fixed lines as well, since two equal results alone would not show that the
    // five were added.
    EXPECT_EQ(once.lines, expected);
    EXPECT_EQ(twice.lines, expected);
}

// Here the end of the file closes the run of aliases, with no empty line or header after it. A
// blank line added at that point would pile up with each set-up.
TEST(RewriteTwice, AtTheEndOfTheFileAddsNoBlankLines) {
    Rewritten once = Rewrite({"[aliases]", "alias0=/a"});
    Rewritten twice = Rewrite(once.lines);
    EXPECT_EQ(twice.lines, once.lines);
}

// The first run adds the empty line, the header and alias0 to alias4. The second finds that header
// with no user alias below it, so the five go right after it again and kNoUserAlias is not written
// a second time.
TEST(RewriteTwice, WithoutUserAliasesAddsNoSecondHeader) {
    Rewritten once = Rewrite({"[mirc]"});
    Rewritten twice = Rewrite(once.lines);
    EXPECT_EQ(once.lines, Lines({{"[mirc]"}, kNoUserAlias, ProgramAliasLines(0)}));
    EXPECT_EQ(twice.lines, once.lines);
}

} // namespace
} // namespace pkw::test
