#include "platform/ClientView.h"

#include "platform/Ascii.h"
#include "platform/Files.h"

#include <array>
#include <climits>
#include <cstdlib>

namespace pkw {
namespace {

// Every byte stored unconditionally, so that the loop vectorises: Save turns up to 968 long paths per file.
std::string ZDrivePath(std::string_view nativePath) {
    std::string path(nativePath.size() + 2, ':');
    path[0] = 'Z';
    char* out = path.data() + 2;
    for (std::size_t i = 0; i < nativePath.size(); ++i) {
        out[i] = nativePath[i] == '/' ? '\\' : nativePath[i];
    }
    return path;
}

// Bytes that no kind of path needs looked at: printable ASCII but the blank, " | $ % and \ (which only a DOS path
// may hold). Most of every path is made of them.
constexpr std::array<bool, 256> kPlainBytes = [] {
    std::array<bool, 256> plain{};
    for (int byte = 0x21; byte < 0x7F; ++byte) {
        plain[byte] = true;
    }
    for (char c : {'"', '|', '$', '%', '\\', '?', '*', '<', '>'}) {
        plain[static_cast<unsigned char>(c)] = false;
    }
    return plain;
}();

// The UTF-8 character that starts at `at`, or nothing when the bytes there are not one.
std::optional<std::string_view> Utf8CharacterAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    if (length == 0 || at + length > text.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) {
            return std::nullopt;
        }
    }
    return text.substr(at, length);
}

// Wine drops a dot that ends a name, and so opens another file or none: "notes." opens "notes". The folders "."
// and ".." are no such names.
bool EndsANameInADot(std::string_view path) {
    for (std::size_t end = path.find('.'); end != std::string_view::npos; end = path.find('.', end + 1)) {
        if (end + 1 < path.size() && path[end + 1] != '/') {
            continue;
        }
        const std::size_t slash = path.rfind('/', end);
        const std::string_view name = path.substr(slash + 1, end + 1 - (slash + 1));
        if (name != "." && name != "..") {
            return true;
        }
    }
    return false;
}

} // namespace

bool IsDosPath(std::string_view path) {
    const bool drive = path.size() >= 3 && ascii::Upper(path[0]) >= 'A' && ascii::Upper(path[0]) <= 'Z' &&
                       path[1] == ':' && (path[2] == '\\' || path[2] == '/');
    return drive || IsUncPath(path);
}

bool IsUncPath(std::string_view path) {
    return path.size() > 2 && path.starts_with("\\\\") && path[2] != '\\';
}

std::size_t ClientLength(std::string_view path, const CodePage& codePage) {
    std::size_t length = 0;
    if (IsDosPath(path)) {
        for (std::size_t at = 0; at < path.size(); at += codePage.CharacterLength(path, at)) {
            ++length;
        }
        return length;
    }
    length = 2; // "Z:"
    for (char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        // One unit per UTF-8 character, two for one beyond the 16-bit range.
        length += (byte & 0xC0) != 0x80 ? 1 : 0;
        length += byte >= 0xF0 ? 1 : 0;
    }
    return length;
}

std::optional<NameProblem> ClientNameProblem(std::string_view path, const CodePage& codePage) {
    const bool dos = IsDosPath(path);
    if (!dos && !path.starts_with('/')) {
        return NameProblem{NameProblem::Kind::Relative, ""};
    }
    using Kind = NameProblem::Kind;
    for (std::size_t at = 0; at < path.size();) {
        if (kPlainBytes[static_cast<unsigned char>(path[at])]) {
            ++at;
            continue;
        }
        const char c = path[at];
        const auto byte = static_cast<unsigned char>(c);
        const bool nativeBackslash = c == '\\' && !dos;
        const bool reserved = !dos && (c == '?' || c == '*' || c == '<' || c == '>');
        if (c == ' ' || c == '"' || c == '|' || c == '$' || c == '%' || nativeBackslash || reserved || byte < 0x20 ||
            byte == 0x7F) {
            const Kind kind = c == ' '          ? Kind::Blank
                              : c == '"'        ? Kind::Quote
                              : c == '|'        ? Kind::Bar
                              : c == '$'        ? Kind::Dollar
                              : c == '%'        ? Kind::Percent
                              : nativeBackslash ? Kind::Backslash
                              : reserved        ? Kind::Reserved
                                                : Kind::Control;
            return NameProblem{kind, kind == Kind::Control ? std::string() : std::string(1, c)};
        }
        if (byte < 0x80) {
            ++at;
            continue;
        }
        if (dos) {
            // A DOS path is code-page text already; the second byte of a character is no "\\" or "|" of its own.
            at += codePage.CharacterLength(path, at);
            continue;
        }
        const std::optional<std::string_view> character = Utf8CharacterAt(path, at);
        if (!character) {
            return NameProblem{Kind::NotUtf8, ""};
        }
        if (!codePage.FromUtf8(*character)) {
            return NameProblem{Kind::NotInCodePage, std::string(*character)};
        }
        at += character->size();
    }
    if (!dos && EndsANameInADot(path)) {
        return NameProblem{Kind::TrailingDot, ""};
    }
    // A character takes at least a byte ("Z:" two), so only a long path needs counting.
    if (path.size() + 2 > kClientPathLimit && ClientLength(path, codePage) > kClientPathLimit) {
        return NameProblem{Kind::TooLong, ""};
    }
    return std::nullopt;
}

std::string Describe(const NameProblem& problem, const CodePage& codePage) {
    switch (problem.kind) {
    case NameProblem::Kind::Relative:
        return "is not a full path";
    case NameProblem::Kind::Blank:
        return "holds a blank";
    case NameProblem::Kind::Quote:
        return "holds a double quote";
    case NameProblem::Kind::Control:
        return "holds a control character";
    case NameProblem::Kind::NotUtf8:
        return "holds bytes that are no text";
    case NameProblem::Kind::NotInCodePage:
        return "holds " + problem.character + ", which " + codePage.Name() + " cannot write";
    case NameProblem::Kind::TrailingDot:
        return "has a name that ends in a dot, which Wine drops";
    case NameProblem::Kind::TooLong:
        return "is longer than the " + std::to_string(kClientPathLimit) + " characters mIRC can open";
    case NameProblem::Kind::Bar:
    case NameProblem::Kind::Dollar:
    case NameProblem::Kind::Percent:
    case NameProblem::Kind::Backslash:
    case NameProblem::Kind::Reserved:
        break;
    }
    return "holds the character " + problem.character;
}

std::optional<std::string> ClientPath(std::string_view path, const CodePage& codePage) {
    if (IsDosPath(path)) {
        return std::string(path);
    }
    if (!path.starts_with('/')) {
        return std::nullopt;
    }
    const std::optional<std::string> inCodePage = codePage.FromUtf8(path);
    if (!inCodePage) {
        return std::nullopt;
    }
    return ZDrivePath(*inCodePage);
}

std::optional<std::string> NativePathOf(std::string_view path, const std::string& winePrefix,
                                        const CodePage& codePage) {
    if (path.starts_with('/')) {
        return std::string(path);
    }
    if (!IsDosPath(path)) {
        return std::nullopt;
    }
    // Wine leads a drive through "dosdevices/<letter>:" and a UNC path through "dosdevices/unc/<server>/<share>".
    const std::string devices = WithSeparator(winePrefix) + "dosdevices/";
    const bool unc = IsUncPath(path);
    const std::string drive = unc ? devices + "unc" : devices + ascii::Lower(path[0]) + ":";
    char resolved[PATH_MAX];
    if (::realpath(drive.c_str(), resolved) == nullptr) {
        return std::nullopt;
    }
    std::string native = resolved;
    const std::string_view rest = path.substr(unc ? 2 : 3);
    int namesBelowDevice = 0;
    for (std::size_t start = 0; start <= rest.size();) {
        // "\\" and "/" both part names; the second byte of a two-byte character never does.
        std::size_t end = start;
        while (end < rest.size() && rest[end] != '\\' && rest[end] != '/') {
            end += codePage.CharacterLength(rest, end);
        }
        if (end > start) {
            native = ResolveCase(WithSeparator(native) + codePage.ToUtf8(rest.substr(start, end - start)));
            // A UNC path leads somewhere only through a share that dosdevices/unc/ holds.
            if (unc && ++namesBelowDevice == 2 && !IsDirectory(native)) {
                return std::nullopt;
            }
        }
        start = end + 1;
    }
    if (unc && namesBelowDevice < 2) {
        return std::nullopt;
    }
    return native;
}

} // namespace pkw
