// The client INI rewrite and the set-up that writes its result. For any client INI file: no line handed to the
// output holds a CR or LF; every line that is neither an alias line of an aliases section nor an "OPTIONS2" line
// is carried over byte for byte and in order (with "" and "[Aliases]" added when there is no aliases section); the
// program's five aliases stand once, in the first aliases section; a second set-up changes nothing; and the file
// set-up writes is exactly those lines, each ended by CR LF (or, for UTF-16 text, the file is left as it was).

#include "clientsetup/IniRewrite.h"
#include "clientsetup/SetUpClient.h"
#include "platform/ClientView.h"
#include "platform/Files.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/support/ClientReference.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace pkw::fuzz {
namespace {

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

void CheckRewrite(const std::vector<std::string>& input, const std::string& dir, const std::string& exe) {
    const std::vector<std::string> output = Rewritten(input, dir, dir + exe);
    const std::vector<std::string> problems =
        RewriteProblems(input, output, [&](std::int64_t first) { return ProgramAliasLines(first, dir, exe); });
    Require(problems.empty(), problems.empty() ? std::string() : problems.front());
    Require(Rewritten(output, dir, dir + exe) == output, "a second set-up changes the file");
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
    LeaveAlone(iniPath);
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
