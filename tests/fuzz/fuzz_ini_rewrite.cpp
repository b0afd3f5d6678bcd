// The client INI rewrite and the set-up that writes its result. For any client INI file: no line handed to the
// output holds a CR or LF; every line that is neither an alias line nor an "OPTIONS2" line is carried over byte
// for byte and in order (with "" and "[Aliases]" added when no user alias is left); a second set-up of a file with
// user aliases changes nothing; and the file set-up writes is exactly those lines, each ended by CR LF.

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

std::vector<std::string> Carried(const std::vector<std::string>& lines) {
    std::vector<std::string> carried;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(carried),
                 [](const std::string& line) { return !IsAliasLine(line) && !IsOptions2Line(line); });
    return carried;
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
    const bool userAlias = std::any_of(input.begin(), input.end(), [](const auto& line) { return IsUserAlias(line); });
    std::vector<std::string> carried = Carried(input);
    if (!userAlias) {
        carried.insert(carried.end(), {"", "[Aliases]"});
    }
    Require(Carried(output) == carried, "a line that is neither an alias nor OPTIONS2 was not carried over as it was");
    Require(std::count_if(output.begin(), output.end(), [](const auto& line) { return IsOptions2Line(line); }) ==
                std::count_if(input.begin(), input.end(), [](const auto& line) { return IsOptions2Line(line); }),
            "an OPTIONS2 line was lost or added");
    if (userAlias) {
        Require(Rewritten(output, dir, exe) == output, "a second set-up changes a file that holds user aliases");
    }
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
