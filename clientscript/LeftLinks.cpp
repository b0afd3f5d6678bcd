#include "clientscript/LeftLinks.h"

#include "clientini/ClientFileNames.h"
#include "clientscript/SendFiles.h"
#include "model/Model.h"
#include "platform/Ascii.h"
#include "platform/ClientView.h"
#include "platform/CodePage.h"
#include "platform/Files.h"
#include "platform/LineReader.h"
#include "platform/Links.h"

#include <map>
#include <set>

namespace pkw {
namespace {

std::string Lowered(std::string text) {
    for (char& c : text) {
        c = ascii::Lower(c);
    }
    return text;
}

// A link the rules may name: its pack, its name, and what a rule holds for it (its path as the client names it,
// followed by a blank, in lower case: the client takes names in any letter case).
struct LinkSeen {
    int pack = 0;
    std::string name;
    std::string asNamed;
};

} // namespace

void RemoveLinksNoRuleNames(const Environment& env) {
    if (NoLinkRoot(env.ProgramDir)) {
        return; // the usual case at start-up
    }
    const CodePage codePage(env.CodePage);
    std::vector<LinkSeen> links;
    for (int p = 1; p <= kPackCount; ++p) {
        const std::string folder = LinkFolder(env.ProgramDir, p);
        for (const std::string& name : DirectoryNames(folder)) {
            if (IsSymbolicLink(folder + name)) {
                const std::optional<std::string> path = ClientPath(folder + name, codePage);
                links.push_back({p, name, path ? Lowered(*path + " ") : std::string()});
            }
        }
    }
    if (links.empty()) {
        return; // the usual case, and remote.add is not read for it
    }
    std::map<int, std::set<std::string>> kept;
    const std::string rules = env.ProgramDir + kRemoteAdd;
    if (FileExists(rules)) {
        // Only lines that name something in the link folders are looked through for each link.
        const std::optional<std::string> linkFolders = ClientPath(LinkRoot(env.ProgramDir), codePage);
        const std::string anyLink = linkFolders ? Lowered(*linkFolders) : std::string();
        LineReader reader(rules);
        std::string line;
        while (linkFolders && reader.Next(line)) {
            line = Lowered(std::move(line));
            if (line.find(anyLink) == std::string::npos) {
                continue;
            }
            for (const LinkSeen& link : links) {
                if (!link.asNamed.empty() && line.find(link.asNamed) != std::string::npos) {
                    kept[link.pack].insert(link.name);
                }
            }
        }
        if (reader.Status()) {
            return; // which links the rules name cannot be told
        }
    }
    for (int p = 1; p <= kPackCount; ++p) {
        const std::string folder = LinkFolder(env.ProgramDir, p);
        RemoveLinksExcept(env.ProgramDir, folder.substr(env.ProgramDir.size()), kept[p]);
    }
}

} // namespace pkw
