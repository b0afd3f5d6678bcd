#include "clientscript/SendFiles.h"

#include "platform/Ascii.h"
#include "platform/ClientView.h"
#include "platform/Posix.h"

#include <set>

namespace pkw {
namespace {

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
    return safe.empty() ? "_" : safe;
}

// `name` itself, or with "_2", "_3", ... before its extension until no earlier link of the pack has it.
std::string UnusedName(const std::string& name, std::set<std::string>& used) {
    const std::size_t dot = name.rfind('.');
    const std::string stem = dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
    const std::string extension = dot == std::string::npos || dot == 0 ? "" : name.substr(dot);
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

} // namespace

std::string LinkFolder(const std::string& programDir, int pack) {
    return programDir + "send/" + std::to_string(pack) + "/";
}

SendPlan PlanSends(const OfferList& list, const Environment& env) {
    const CodePage codePage(env.CodePage);
    SendPlan plan;
    for (int p = 1; p <= kPackCount; ++p) {
        std::string& files = plan.fileLists[p];
        std::set<std::string> linkNames;
        for (const PackFile& file : list.Packs[p].Files) {
            if (file.FileName.empty()) {
                continue;
            }
            const std::string path(ascii::TrimSpaces(file.FileName));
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
            const std::string link =
                LinkFolder(env.ProgramDir, p) + UnusedName(SafeName(posix::NameOf(*target), codePage), linkNames);
            if (ClientNameProblem(link, codePage)) {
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
