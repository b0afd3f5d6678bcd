#pragma once

#include <string>
#include <string_view>

namespace pkw {

// Where the program and the client live. Found once when the program starts and handed to every operation that
// names one of these places; nothing below the windows looks at the process's environment itself.
struct Environment {
    std::string ProgramDir;     // every file of the program's own lives here; ends in "/"
    std::string ExecutablePath; // the running program, which the client's /rpk alias starts again
    std::string WinePrefix;     // the Wine installation the client runs in; ends in "/"
    std::string WindowsDir;     // that installation's Windows directory; ends in "/"
    std::string CodePage;       // the client's ANSI code page, by its Windows number ("1252")
    // Where the running processes are listed, to see whether the client runs.
    std::string ProcDir = "/proc/";
};

// The Wine prefix for these values of WINEPREFIX and HOME (either may be null or empty): WINEPREFIX when set,
// else HOME's ".wine". Ends in "/".
std::string WinePrefixFor(const char* winePrefixVariable, const char* homeVariable);

// The prefix's Windows directory: "drive_c/windows/" in it.
std::string WindowsDirOf(std::string_view winePrefix);

// The ANSI code page the prefix's Windows uses: the "ACP" value of its system.reg, "1252" when there is none.
std::string AnsiCodePageOf(std::string_view winePrefix);

// The full path of the running executable, as the system names the file.
std::string RunningExecutablePath();

} // namespace pkw
