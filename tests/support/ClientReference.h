#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How the client reads its INI files, and what the client INI rewrite must leave of any file, told by code of its own
// rather than the program's: the one reference that the property tests and the fuzz targets hold the program to.
namespace pkw::test {

// The program's five aliases as the client should read them, numbered from `first`, for the program folder `dir`
// as the client names it (ending in "\") and the executable `exe` in it.
std::vector<std::string> ProgramAliasLines(std::int64_t first, const std::string& dir = "C:\\TOOLS\\",
                                           const std::string& exe = "pkwwin.exe");

// The name of the section a line opens, in capitals, as the client reads it, or nothing: a "[" after blanks (space,
// tab, VT, FF, ^Z) with a "]" after it; the name is what stands between it and the last "]", blanks around it cut.
// `firstLine`: a UTF-8 byte-order mark before it does not count.
std::optional<std::string> ClientSectionName(std::string_view line, bool firstLine);

// What a line is to the client: a section header (a "[" after blanks with a "]" after it, the name between them
// without blanks; a UTF-8 byte-order mark before the first line does not count), whether it opens or stands in an
// aliases section, and how many aliases sections have begun by then.
struct LineRole {
    bool header = false;
    bool opensAliases = false;
    bool inAliases = false;
    int aliasesSections = 0;
};
std::vector<LineRole> Roles(const std::vector<std::string>& lines);

bool IsAliasDefinition(std::string_view line); // "alias..." with an "=", in any letter case
bool IsOptions2Line(std::string_view line);
bool IsUserAlias(std::string_view line); // an alias definition naming none of the program's aliases

// Every line but the alias definitions of the aliases sections and the OPTIONS2 lines: what the rewrite carries over
// byte for byte and in order.
std::vector<std::string> CarriedLines(const std::vector<std::string>& lines);

// What is wrong with `output` as the rewrite of `input`, in words (empty when all holds): the carried lines are the
// input's, with "" and "[Aliases]" added only when the input had no aliases section; as many OPTIONS2 lines; the
// alias definitions of the aliases sections are numbered 0, 1, 2, ... in file order; and the program's five, as
// `programAliasesFrom(first key)` gives them, stand once, together, in the first aliases section.
std::vector<std::string>
RewriteProblems(const std::vector<std::string>& input, const std::vector<std::string>& output,
                const std::function<std::vector<std::string>(std::int64_t)>& programAliasesFrom);

} // namespace pkw::test
