#pragma once

#include "clientsetup/IniRewrite.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace pkw {

// True when the line holds one of the program's alias markers ("/PKWON", "/PKWOFF", "/PKW", "/PKFILES", "/RPK")
// in any letter case: an alias an earlier set-up wrote, or one that calls the program's aliases.
bool HoldsProgramMarker(std::string_view line);

// The program's five aliases, /pkwon, /pkw, /pkwoff, /pkfiles and /rpk, for one program directory and the executable
// that /rpk starts, both as the client reads them (the directory ending in "\").
class ProgramAliases {
public:
    static constexpr int kCount = 5;

    ProgramAliases(std::string_view clientProgramDir, std::string_view clientExecutable);

    // Writes the five, numbered from `firstNumber`.
    void Write(LineSink& out, std::int64_t firstNumber);

private:
    std::array<std::string, kCount> commands_; // each from its "=" on
    std::string line_;
};

} // namespace pkw
