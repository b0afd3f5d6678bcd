#pragma once

#include "platform/CodePage.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Paths as the client under Wine names them, and back.
namespace pkw {

// A drive letter, a colon and a backslash or slash, or a UNC path (\\server\share\...): a path as a list made
// on Windows holds it, in the code page's bytes.
bool IsDosPath(std::string_view path);
bool IsUncPath(std::string_view path);

// The longest path CreateFileA opens, in characters (Wine measures it in UTF-16 units).
inline constexpr std::size_t kClientPathLimit = 259;

// The length of the path as the client names it (ClientPath), in those characters.
std::size_t ClientLength(std::string_view path, const CodePage& codePage);

// Why the client cannot take this path as it stands in a command line, or nothing when it can. The client splits a
// command at blanks, ends it at "|", evaluates "$" and "%", reads "\" in a native name as a separator, and reads its
// text in the code page; a list file cannot hold a double quote or a line break. Windows refuses "?", "*", "<" and ">"
// in a name and a path longer than kClientPathLimit, and Wine drops a dot that ends a name (and so opens another
// file). A DOS path is read a character of the code page at a time.
struct NameProblem {
    enum class Kind {
        Relative,
        Blank,
        Quote,
        Bar,
        Dollar,
        Percent,
        Backslash,
        Reserved,
        Control,
        NotUtf8,
        NotInCodePage,
        TrailingDot,
        TooLong
    };
    Kind kind;
    // The character in question, as the user would read it (UTF-8); "" for a problem of no one character.
    std::string character;
};
std::optional<NameProblem> ClientNameProblem(std::string_view path, const CodePage& codePage);

// The problem in words: "holds a blank", "holds the character |", "holds é, which Windows-1252 cannot write", ...
std::string Describe(const NameProblem& problem, const CodePage& codePage);

// The path as the client names it: a native absolute path as "Z:" and the path with "\" for "/", in the client's code
// page; a DOS path as it stands. Nothing when the client cannot name it (a relative path, a native name that is not
// UTF-8 or holds a character the code page lacks).
std::optional<std::string> ClientPath(std::string_view path, const CodePage& codePage);

// The native file behind a path of a pack: a native path as it is; a DOS path through the Wine prefix's drive
// mapping (`winePrefix` + "dosdevices/<letter>:", a UNC path through "dosdevices/unc/<server>/<share>"), each name
// looked up without regard to case as Wine does. Nothing when the drive is not mapped or the path is relative.
std::optional<std::string> NativePathOf(std::string_view path, const std::string& winePrefix, const CodePage& codePage);

} // namespace pkw
