/*
 * Judges a rewritten client INI file by comparing its lines with those of the file it was made
 * from. Section headers are read first, which tells for each line whether it lies in an aliases
 * section. From that the lines are sorted into those that must be carried over unchanged, the
 * user's aliases and the program's own. RewriteProblems brings this together and returns its
 * findings as text, an empty list meaning that the rewrite keeps the rules. Nothing is kept
 * between calls.
 */
#include "tests/support/ClientReference.h"

#include <algorithm>

namespace pkw::test {
namespace {

// Changes only a to z, whatever the locale, so bytes of other characters stay as they are.
std::string Upper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return upper;
}

constexpr std::string_view kHeaderBlanks = " \t\v\f\x1a";

} // namespace

// The keys count up from first: with 5 they are alias5 to alias9. The file names are joined
// straight to dir, which therefore has to end in its separator.
std::vector<std::string> ProgramAliasLines(std::int64_t first, const std::string& dir, const std::string& exe) {
    auto key = [first](int offset) { return "alias" + std::to_string(first + offset); };
    return {
        key(0) + "=/pkwon /remote on | /events on | /add -ce " + dir + "remote.add",
        key(1) + "=/pkw /remote on | /events on | /play " + dir + "offer.dis | /add -ce " + dir + "remote.add",
        key(2) + "=/pkwoff /remote on | /events on | /add -ce " + dir + "remote.old",
        key(3) + "=/pkfiles /remote on | /events on | /play " + dir + "numofile.dis | /add -ce " + dir + "remote.add",
        key(4) + "=/rpk /run " + dir + exe,
    };
}

// The name runs to the last "]" and what follows that is ignored: " [ aliases ] x" gives
// "ALIASES", and "[a]b]" gives "A]B". "[]" is a header with an empty name, not nullopt. A byte
// order mark is skipped on the first line only.
std::optional<std::string> ClientSectionName(std::string_view line, bool firstLine) {
    if (firstLine && line.starts_with("\xEF\xBB\xBF")) {
        line.remove_prefix(3);
    }
    const std::size_t open = line.find_first_not_of(kHeaderBlanks);
    const std::size_t close = line.rfind(']');
    if (open == std::string_view::npos || line[open] != '[' || close == std::string_view::npos || close < open) {
        return std::nullopt;
    }
    std::string_view name = line.substr(open + 1, close - open - 1);
    const std::size_t from = name.find_first_not_of(kHeaderBlanks);
    name = from == std::string_view::npos ? std::string_view()
                                          : name.substr(from, name.find_last_not_of(kHeaderBlanks) - from + 1);
    return Upper(name);
}

std::vector<LineRole> Roles(const std::vector<std::string>& lines) {
    std::vector<LineRole> roles;
    bool inAliases = false;
    int sections = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        LineRole role;
        if (const std::optional<std::string> name = ClientSectionName(lines[i], i == 0)) {
            role.header = true;
            role.opensAliases = *name == "ALIASES";
            inAliases = role.opensAliases;
            sections += role.opensAliases ? 1 : 0;
        } else {
            role.inAliases = inAliases;
        }
        // Counted up to and including this line, so the last line's role holds the total for the
        // file.
        role.aliasesSections = sections;
        roles.push_back(role);
    }
    return roles;
}

// The key has to start the line, with no blank before it. A line shorter than five characters is
// simply no match, as substr from 0 does not throw.
bool IsAliasDefinition(std::string_view line) {
    return Upper(line.substr(0, 5)) == "ALIAS" && line.find('=') != std::string_view::npos;
}

bool IsOptions2Line(std::string_view line) {
    return Upper(line.substr(0, 8)) == "OPTIONS2";
}

// "/PKW" also covers /pkwon and /pkwoff. The whole line is searched, so an alias that merely
// mentions one of these commands does not count as the user's.
bool IsUserAlias(std::string_view line) {
    const std::string upper = Upper(line);
    return IsAliasDefinition(line) && upper.find("/PKW") == std::string::npos &&
           upper.find("/PKFILES") == std::string::npos && upper.find("/RPK") == std::string::npos;
}

std::vector<std::string> CarriedLines(const std::vector<std::string>& lines) {
    const std::vector<LineRole> roles = Roles(lines);
    std::vector<std::string> carried;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // An alias line outside an aliases section is carried like any other line, but an OPTIONS2
        // line is left out wherever it stands.
        if (!(roles[i].inAliases && IsAliasDefinition(lines[i])) && !IsOptions2Line(lines[i])) {
            carried.push_back(lines[i]);
        }
    }
    return carried;
}

std::vector<std::string>
RewriteProblems(const std::vector<std::string>& input, const std::vector<std::string>& output,
                const std::function<std::vector<std::string>(std::int64_t)>& programAliasesFrom) {
    std::vector<std::string> problems;
    const std::vector<LineRole> inputRoles = Roles(input);
    std::vector<std::string> carried = CarriedLines(input);
    // A file without an aliases section must gain one at its end, after an empty line and spelled
    // just so.
    if (inputRoles.empty() || inputRoles.back().aliasesSections == 0) {
        carried.insert(carried.end(), {"", "[Aliases]"});
    }
    if (CarriedLines(output) != carried) {
        problems.push_back("a line that is neither an alias nor OPTIONS2 was not carried over as it was");
    }
    // Only the number of OPTIONS2 lines is compared, so their content may change.
    if (std::count_if(output.begin(), output.end(), [](const std::string& l) { return IsOptions2Line(l); }) !=
        std::count_if(input.begin(), input.end(), [](const std::string& l) { return IsOptions2Line(l); })) {
        problems.push_back("an OPTIONS2 line was lost or added");
    }
    const std::vector<LineRole> roles = Roles(output);
    // Keys run on through all aliases sections without starting again at 0.
    std::int64_t nextKey = 0;
    int programBlocks = 0;
    for (std::size_t i = 0; i < output.size(); ++i) {
        const std::string& line = output[i];
        if (!roles[i].inAliases || !IsAliasDefinition(line)) {
            continue;
        }
        if (line.substr(0, line.find('=')) != "alias" + std::to_string(nextKey)) {
            problems.push_back("alias key out of turn at line " + std::to_string(i) + ": " + line);
            // One wrong key would put every later one out of turn too, so the first is reported
            // alone.
            return problems;
        }
        if (IsUserAlias(line)) {
            ++nextKey;
            continue;
        }
        // After alias0 and alias1 of the user's, the block must be alias2 to alias6, and the next
        // user alias alias7.
        const std::vector<std::string> block = programAliasesFrom(nextKey);
        if (roles[i].aliasesSections != 1) {
            problems.push_back("a program alias outside the first aliases section: " + line);
        }
        // The length is tested first, so that the comparison cannot run past the end of output.
        if (i + block.size() > output.size() ||
            !std::equal(block.begin(), block.end(), output.begin() + static_cast<long>(i))) {
            problems.push_back("the program's aliases are not the five together at line " + std::to_string(i));
            return problems;
        }
        // One less than the block, as the loop's own step adds the last.
        i += block.size() - 1;
        nextKey += static_cast<std::int64_t>(block.size());
        ++programBlocks;
    }
    if (programBlocks != 1) {
        problems.push_back("the program's five stand " + std::to_string(programBlocks) + " times");
    }
    return problems;
}

} // namespace pkw::test
