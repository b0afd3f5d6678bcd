/*
 * Runs RewriteClientIni on lines held in memory, so that tests can compare its output lines and
 * the option flag without touching files.
 */
#pragma once

#include "clientsetup/IniRewrite.h"
#include "tests/support/ClientReference.h"
#include "tests/support/Lines.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pkw::test {

inline constexpr const char* kWindowsDir = "C:\\TOOLS\\";
inline constexpr const char* kWindowsExe = "pkwwin.exe";

struct Rewritten {
    std::vector<std::string> lines;
    std::string flag;
};

// The executable's name is appended directly, so `dir` must end with a backslash.
inline Rewritten Rewrite(const std::vector<std::string>& input, const std::string& dir = kWindowsDir,
                         const std::string& exe = kWindowsExe) {
    LinesSource in(input);
    LinesSink out;
    std::string flag = RewriteClientIni(in, out, dir, dir + exe);
    return {out.lines, flag};
}

} // namespace pkw::test
