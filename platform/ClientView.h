#pragma once

#include "platform/CodePage.h"

#include <optional>
#include <string>
#include <string_view>

// Paths as the client under Wine names them, and back.
namespace pkw {

// A drive letter, a colon and a backslash: a path as a list made on Windows holds it, in the code page's bytes.
bool IsDosPath(std::string_view path);

// Why the client cannot take this path as it stands in a command line, or nothing when it can. The client splits a
// command at blanks, ends it at "|", evaluates "$" and "%", reads "\" in a native name as a separator, and reads its
// text in the code page; a list file cannot hold a double quote or a line break.
struct NameProblem {
    enum class Kind { Relative, Blank, Quote, Bar, Dollar, Percent, Backslash, Control, NotUtf8, NotInCodePage };
    Kind kind;
    std::string character; // the character in question, as the user would read it (UTF-8); "" for Relative/NotUtf8
};
std::optional<NameProblem> ClientNameProblem(std::string_view path, const CodePage& codePage);

// The problem in words: "holds a blank", "holds the character |", "holds é, which Windows-1252 cannot write", ...
std::string Describe(const NameProblem& problem, const CodePage& codePage);

// The path as the client names it: a native absolute path as "Z:" and the path with "\" for "/", in the client's code
// page; a DOS path as it stands. Nothing when the client cannot name it (a relative path, a native name that is not
// UTF-8 or holds a character the code page lacks).
std::optional<std::string> ClientPath(std::string_view path, const CodePage& codePage);

// The native file behind a path of a pack: a native path as it is; a DOS path through the Wine prefix's drive
// mapping (`winePrefix` + "dosdevices/<letter>:"), each name looked up without regard to case as Wine does. Nothing
// when the drive is not mapped or the path is relative.
std::optional<std::string> NativePathOf(std::string_view path, const std::string& winePrefix, const CodePage& codePage);

} // namespace pkw
