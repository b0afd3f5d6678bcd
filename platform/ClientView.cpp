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
    for (char c : {'"', '|', '$', '%', '\\'}) {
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

} // namespace

bool IsDosPath(std::string_view path) {
    return path.size() >= 3 && ascii::Upper(path[0]) >= 'A' && ascii::Upper(path[0]) <= 'Z' && path[1] == ':' &&
           path[2] == '\\';
}

std::optional<NameProblem> ClientNameProblem(std::string_view path, const CodePage& codePage) {
    const bool dos = IsDosPath(path);
    if (!dos && !path.starts_with('/')) {
        return NameProblem{NameProblem::Kind::Relative, ""};
    }
    for (std::size_t at = 0; at < path.size();) {
        if (kPlainBytes[static_cast<unsigned char>(path[at])]) {
            ++at;
            continue;
        }
        const char c = path[at];
        const auto byte = static_cast<unsigned char>(c);
        using Kind = NameProblem::Kind;
        const bool nativeBackslash = c == '\\' && !dos;
        if (c == ' ' || c == '"' || c == '|' || c == '$' || c == '%' || nativeBackslash || byte < 0x20 ||
            byte == 0x7F) {
            const Kind kind = c == ' '          ? Kind::Blank
                              : c == '"'        ? Kind::Quote
                              : c == '|'        ? Kind::Bar
                              : c == '$'        ? Kind::Dollar
                              : c == '%'        ? Kind::Percent
                              : nativeBackslash ? Kind::Backslash
                                                : Kind::Control;
            return NameProblem{kind, kind == Kind::Control ? std::string() : std::string(1, c)};
        }
        if (byte < 0x80) {
            ++at;
            continue;
        }
        if (dos) {
            // A DOS path is code-page text already.
            ++at;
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
    case NameProblem::Kind::Bar:
    case NameProblem::Kind::Dollar:
    case NameProblem::Kind::Percent:
    case NameProblem::Kind::Backslash:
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
    const std::string drive = WithSeparator(winePrefix) + "dosdevices/" + ascii::Lower(path[0]) + ":";
    char resolved[PATH_MAX];
    if (::realpath(drive.c_str(), resolved) == nullptr) {
        return std::nullopt;
    }
    std::string native = resolved;
    std::string_view rest = path.substr(3);
    while (!rest.empty()) {
        const std::size_t slash = rest.find('\\');
        const std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        if (part.empty()) {
            continue;
        }
        native = ResolveCase(WithSeparator(native) + codePage.ToUtf8(part));
    }
    return native;
}

} // namespace pkw
