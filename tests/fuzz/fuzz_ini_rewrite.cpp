// The client INI rewrite and the set-up that writes its result. For any client INI file: no line handed to the
// output holds a CR or LF; every line that is neither an alias line of an aliases section nor an "OPTIONS2" line
// is carried over byte for byte and in order (with "" and "[Aliases]" added when there is no aliases section); the
// program's five aliases stand once, in the first aliases section; a second set-up changes nothing; and the file
// set-up writes is exactly those lines, each ended by CR LF (or, for UTF-16 text, the file is left as it was).

#include "clientsetup/ClientSetup.h"
#include "clientsetup/IniRewrite.h"
#include "platform/ClientView.h"
#include "platform/Files.h"
#include "tests/fuzz/FuzzSupport.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace pkw::fuzz {
namespace {

std::string Upper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return upper;
}

bool IsAliasLine(std::string_view line) {
    return Upper(line.substr(0, 5)) == "ALIAS";
}
bool IsOptions2Line(std::string_view line) {
    return Upper(line.substr(0, 8)) == "OPTIONS2";
}
bool IsUserAlias(std::string_view line) {
    const std::string upper = Upper(line);
    return IsAliasLine(line) && line.find('=') != std::string_view::npos && upper.find("/PKW") == std::string::npos &&
           upper.find("/PKFILES") == std::string::npos && upper.find("/RPK") == std::string::npos;
}

// For each line, whether it stands in an aliases section (headers themselves do not), and how many aliases
// sections have begun by then.
struct Placed {
    bool inAliases = false;
    int aliasesSections = 0;
};
std::vector<Placed> Places(const std::vector<std::string>& lines) {
    std::vector<Placed> places;
    Placed now;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (const auto name = ClientSectionName(lines[i], i == 0)) {
            now.inAliases = *name == "ALIASES";
            now.aliasesSections += now.inAliases ? 1 : 0;
            places.push_back({false, now.aliasesSections});
        } else {
            places.push_back(now);
        }
    }
    return places;
}

std::vector<std::string> Carried(const std::vector<std::string>& lines) {
    const std::vector<Placed> places = Places(lines);
    std::vector<std::string> carried;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!(places[i].inAliases && IsAliasLine(lines[i])) && !IsOptions2Line(lines[i])) {
            carried.push_back(lines[i]);
        }
    }
    return carried;
}

bool HasAliasesSection(const std::vector<std::string>& lines) {
    return !lines.empty() && Places(lines).back().aliasesSections > 0;
}

std::string WithoutLineBreaks(std::string text) {
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return text;
}

std::vector<std::string> Rewritten(const std::vector<std::string>& input, std::string_view dir, std::string_view exe,
                                   std::string* flag = nullptr) {
    LinesSource in(input);
    LineBreakCheckingSink out("the client INI file");
    const std::string read = RewriteClientIni(in, out, dir, exe);
    Require(read == "0" || read == "1", "the option flag is neither 0 nor 1");
    if (flag != nullptr) {
        *flag = read;
    }
    return out.lines;
}

void CheckRewrite(const std::vector<std::string>& input, std::string_view dir, std::string_view exe) {
    const std::vector<std::string> output = Rewritten(input, dir, exe);
    std::vector<std::string> carried = Carried(input);
    if (!HasAliasesSection(input)) {
        carried.insert(carried.end(), {"", "[Aliases]"});
    }
    Require(Carried(output) == carried, "a line that is neither an alias nor OPTIONS2 was not carried over as it was");
    Require(std::count_if(output.begin(), output.end(), [](const auto& line) { return IsOptions2Line(line); }) ==
                std::count_if(input.begin(), input.end(), [](const auto& line) { return IsOptions2Line(line); }),
            "an OPTIONS2 line was lost or added");
    // The program's aliases: the line of /rpk, which the five end with, once, in the first aliases section.
    const std::string rpk = "=/rpk /run " + std::string(dir) + std::string(exe);
    const std::vector<Placed> places = Places(output);
    int rpkLines = 0;
    for (std::size_t i = 0; i < output.size(); ++i) {
        const std::string& line = output[i];
        if (places[i].inAliases && IsAliasLine(line) && line.find('=') != std::string::npos && !IsUserAlias(line)) {
            Require(places[i].aliasesSections == 1, "a program alias outside the first aliases section: " + line);
            rpkLines += line.size() >= rpk.size() && line.compare(line.size() - rpk.size(), rpk.size(), rpk) == 0;
        }
    }
    Require(rpkLines == 1, "the first aliases section does not hold the five once");
    Require(Rewritten(output, dir, exe) == output, "a second set-up changes the file");
}

// Set-up over the file on disk: the client INI file becomes the rewritten lines, each ended by CR LF.
void CheckSetup(std::string_view ini) {
    static const Environment env = [] {
        Environment made;
        made.ProgramDir = ScratchDir() + "prog/";
        made.ExecutablePath = made.ProgramDir + "pkwwin";
        made.WinePrefix = ScratchDir() + "wine/";
        made.WindowsDir = made.WinePrefix + "drive_c/windows/";
        std::filesystem::create_directories(made.WindowsDir);
        std::filesystem::create_directories(made.ProgramDir);
        return made;
    }();
    const std::string iniPath = env.WindowsDir + "mirc.ini";
    WriteFile(iniPath, ini);
    const SetupResult result = SetUpClient(iniPath, false, env);
    if (IsUtf16(ini)) {
        Require(result.outcome == SetupResult::Outcome::NothingChanged, "set-up rewrote UTF-16 text");
        Require(ReadFile(iniPath) == ini, "a refused set-up changed the client INI file");
        return;
    }
    Require(result.outcome == SetupResult::Outcome::Done, "set-up failed: " + result.error.reason);
    std::string flag;
    const auto expected = Rewritten(SplitLines(ini), *ClientPath(env.ProgramDir, CodePage(env.CodePage)),
                                    *ClientPath(env.ExecutablePath, CodePage(env.CodePage)), &flag);
    Require(ReadFile(iniPath) == JoinCrLf(expected), "the client INI file is not the rewritten lines with CR LF");
}

} // namespace
} // namespace pkw::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace std::string_view_literals;
    using namespace pkw::fuzz;
    const auto [ini, rest] = SplitInput(data, size, "\0\0"sv);
    FuzzedDataProvider provider(reinterpret_cast<const std::uint8_t*>(rest.data()), rest.size());
    // The program's folder and file name come from the system, not from the file; no line breaks in them here.
    const std::string dir = "Z:\\" + WithoutLineBreaks(provider.ConsumeRandomLengthString(40)) + "\\";
    const std::string exe = provider.remaining_bytes() > 0 ? WithoutLineBreaks(provider.ConsumeRandomLengthString(16))
                                                           : std::string("pkwwin.exe");
    CheckRewrite(SplitLines(ini), dir, exe);
    CheckSetup(ini);
    return 0;
}
