#pragma once

#include "PackwiseVersion.h"

#include <optional>
#include <string>
#include <vector>

namespace pkw {

// What the command line asks for: either the program runs, or it prints `text` and ends with `exitStatus`
// (0: the text goes to standard output; otherwise to standard error).
struct CommandLineAnswer {
    bool run = true;
    int exitStatus = 0;
    std::string text;
};

// Reads the arguments (the program's own name first) without an application object, so it needs no display.
// --help and --version are answered; Qt's own options (-platform xcb, -style=fusion, -session ID, ...) are left for
// QApplication; any other argument is refused with a usage line.
CommandLineAnswer ReadCommandLine(const std::vector<std::string>& arguments);

// ReadCommandLine on main's arguments, printing its text. The exit status when the program is to end now.
std::optional<int> AnswerCommandLine(int argc, char** argv);

} // namespace pkw
