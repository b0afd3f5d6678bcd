#include "clientscript/SendFiles.h"

#include "model/PackFigures.h"
#include "platform/Ascii.h"
#include "platform/ClientView.h"
#include "platform/Files.h"
#include "platform/Posix.h"

#include <cerrno>
#include <set>
#include <sys/stat.h>

namespace pkw {
namespace {

// Wine drops a dot or blank that ends a name, and would open another file or none.
std::string WithSafeEnding(std::string name) {
    for (std::size_t end = name.size(); end > 0 && (name[end - 1] == '.' || name[end - 1] == ' '); --end) {
        name[end - 1] = '_';
    }
    return name;
}

// The name with every character the client cannot take replaced by "_".
std::string SafeName(const std::string& name, const CodePage& codePage) {
    std::string safe;
    for (std::size_t at = 0; at < name.size();) {
        // One character at a time: the longest run from here the client takes as it is.
        std::size_t length = 1;
        while (at + length < name.size() && (static_cast<unsigned char>(name[at + length]) & 0xC0) == 0x80) {
            ++length;
        }
        const std::string piece = name.substr(at, length);
        safe += ClientNameProblem("/" + piece, codePage) ? "_" : piece;
        at += length;
    }
    return safe.empty() ? "_" : WithSafeEnding(safe);
}

// Where the name's extension starts: at its last dot, or at its end when it has none (a dot that starts the name
// begins no extension).
std::size_t ExtensionStart(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name.size() : dot;
}

// The name, cut before its extension a character at a time where it comes near `room` characters (each UTF-8
// character of a safe name is one character to the client), so that a number UnusedName may add still fits. Empty
// when not even one character of the stem fits.
std::string Fitted(const std::string& name, std::size_t room) {
    constexpr std::size_t kNumberRoom = 4; // "_" and up to three digits
    auto characters = [](std::string_view text) {
        std::size_t count = 0;
        for (char c : text) {
            count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
        }
        return count;
    };
    if (characters(name) + kNumberRoom <= room) {
        return name;
    }
    const std::string extension = name.substr(ExtensionStart(name));
    std::string stem = name.substr(0, ExtensionStart(name));
    while (!stem.empty() && characters(stem) + characters(extension) + kNumberRoom > room) {
        while (!stem.empty() && (static_cast<unsigned char>(stem.back()) & 0xC0) == 0x80) {
            stem.pop_back();
        }
        if (!stem.empty()) {
            stem.pop_back();
        }
    }
    return stem.empty() ? "" : WithSafeEnding(stem + extension);
}

// `name` itself, or with "_2", "_3", ... before its extension until no earlier link of the pack has it.
std::string UnusedName(const std::string& name, std::set<std::string>& used) {
    const std::string stem = name.substr(0, ExtensionStart(name));
    const std::string extension = name.substr(ExtensionStart(name));
    std::string candidate = name;
    // The client looks names up without regard to case, so two links of one pack never differ in case alone.
    auto key = [](std::string text) {
        for (char& c : text) {
            c = ascii::Lower(c);
        }
        return text;
    };
    for (int number = 2; !used.insert(key(candidate)).second; ++number) {
        candidate = stem + "_" + std::to_string(number) + extension;
    }
    return candidate;
}

// A path whose last part is "." or ".." (or nothing) names a folder, whatever it holds: no link is named after it.
bool NamesAFolder(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    return name.empty() || name == "." || name == "..";
}

// The path a slot names: without the blanks around it, as a list made on Windows may hold them, but with a blank
// that ends the name of a native file that has one, so that no other file is sent for it.
std::string OfferedPath(const std::string& stored) {
    const std::string_view trimmed = ascii::TrimSpaces(stored);
    if (trimmed.starts_with('/') && stored.ends_with(' ')) {
        const std::string untrimmed = stored.substr(stored.find('/'));
        if (FileExists(untrimmed)) {
            return untrimmed;
        }
    }
    return std::string(trimmed);
}

} // namespace

std::string LinkRoot(const std::string& programDir) {
    return programDir + "send/";
}

std::string LinkFolder(const std::string& programDir, int pack) {
    return LinkRoot(programDir) + std::to_string(pack) + "/";
}

bool NoLinkRoot(const std::string& programDir) {
    std::string root = LinkRoot(programDir);
    root.pop_back(); // the name itself, which a link or a file may hold as well as a folder
    struct stat entry {};
    return ::lstat(root.c_str(), &entry) != 0 && errno == ENOENT;
}

SendPlan PlanSends(const OfferList& list, const Environment& env) {
    const CodePage codePage(env.CodePage);
    SendPlan plan;
    for (int p = 1; p <= kPackCount; ++p) {
        // A pack that is not offered has no rules to name its files, and so no links.
        if (!IsOffered(list.Packs[p])) {
            continue;
        }
        std::string& files = plan.fileLists[p];
        std::set<std::string> linkNames;
        for (const PackFile& file : list.Packs[p].Files) {
            if (file.FileName.empty()) {
                continue;
            }
            const std::string path = OfferedPath(file.FileName);
            if (path.empty()) {
                files += ' ';
                continue;
            }
            if (path.find('\0') != std::string::npos) {
                plan.unoffered.push_back({p, path, "holds a NUL character, which no file name holds"});
                continue;
            }
            if (NamesAFolder(path)) {
                plan.unoffered.push_back({p, path, "names a folder, not a file"});
                continue;
            }
            const std::optional<NameProblem> problem = ClientNameProblem(path, codePage);
            if (!problem) {
                files += *ClientPath(path, codePage);
                files += ' ';
                continue;
            }
            const std::optional<std::string> target = NativePathOf(path, env.WinePrefix, codePage);
            if (!target) {
                plan.unoffered.push_back({p, path,
                                          problem->kind == NameProblem::Kind::Relative
                                              ? "is not a full path"
                                              : "is on a drive that Wine does not map"});
                continue;
            }
            // The link's own path must fit in what the client opens.
            const std::string folder = LinkFolder(env.ProgramDir, p);
            const std::size_t folderLength = ClientLength(folder, codePage);
            const std::string name =
                folderLength < kClientPathLimit
                    ? Fitted(SafeName(posix::NameOf(*target), codePage), kClientPathLimit - folderLength)
                    : "";
            const std::string link = folder + (name.empty() ? "" : UnusedName(name, linkNames));
            if (name.empty() || ClientNameProblem(link, codePage)) {
                plan.unoffered.push_back({p, path,
                                          "would need a link in the program folder, whose path mIRC cannot "
                                          "name"});
                continue;
            }
            plan.links.push_back({p, link, *target});
            files += *ClientPath(link, codePage);
            files += ' ';
        }
    }
    return plan;
}

} // namespace pkw
