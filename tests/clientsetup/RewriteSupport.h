#pragma once

#include "clientsetup/IniRewrite.h"
#include "tests/support/Lines.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pkw::test {

inline constexpr const char* kWindowsDir = "C:\\TOOLS\\";
inline constexpr const char* kWindowsExe = "pkwwin.exe";

// The program's five aliases as the client should read them, numbered from `first`.
inline std::vector<std::string> ProgramAliasLines(std::int64_t first, const std::string& dir = kWindowsDir,
                                                  const std::string& exe = kWindowsExe) {
    auto key = [first](int offset) { return "alias" + std::to_string(first + offset); };
    return {
        key(0) + "=/pkwon /remote on | /events on | /add -ce " + dir + "remote.add",
        key(1) + "=/pkw /remote on | /events on | /play " + dir + "offer.dis | /add -ce " + dir + "remote.add",
        key(2) + "=/pkwoff /remote on | /events on | /add -ce " + dir + "remote.old",
        key(3) + "=/pkfiles /remote on | /events on | /play " + dir + "numofile.dis | /add -ce " + dir + "remote.add",
        key(4) + "=/rpk /run " + dir + exe,
    };
}

struct Rewritten {
    std::vector<std::string> lines;
    std::string flag;
};

inline Rewritten Rewrite(const std::vector<std::string>& input, const std::string& dir = kWindowsDir,
                         const std::string& exe = kWindowsExe) {
    LinesSource in(input);
    LinesSink out;
    std::string flag = RewriteClientIni(in, out, dir, dir + exe);
    return {out.lines, flag};
}

} // namespace pkw::test
