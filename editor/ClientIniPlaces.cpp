/*
 * Builds the client's candidate folders below the Wine prefix and probes them in order for its INI
 * file. Nothing is remembered between calls, so each search lists the users' folders anew.
 */
#include "editor/ClientIniPlaces.h"

#include "platform/Files.h"

#include <initializer_list>

namespace pkw {
namespace {

// `base` followed by each of `folders`, each spelled as the folder that is there (Wine matches names in any case).
std::string FolderAlong(std::string base, std::initializer_list<const char*> folders) {
    // `base` must end in "/" on entry, since names are appended directly: "/p/" with "drive_c"
    // becomes "/p/drive_c/". Each level is resolved before the next is looked up below it.
    for (const char* folder : folders) {
        base = ResolveCase(base + folder) + "/";
    }
    return base;
}

} // namespace

std::vector<std::string> ClientIniFolders(const Environment& env) {
    const std::string driveC = FolderAlong(env.WinePrefix, {"drive_c"});
    std::vector<std::string> folders = {
        env.WindowsDir,
        FolderAlong(driveC, {"mIRC"}),
        FolderAlong(driveC, {"Program Files", "mIRC"}),
        FolderAlong(driveC, {"Program Files (x86)", "mIRC"}),
    };
    const std::string users = FolderAlong(driveC, {"users"});
    // A user's folder is added without a test for the client's folder inside it; FindClientIni
    // tests for the file itself.
    for (const DirectoryEntry& user : DirectoryEntries(users)) {
        if (user.isDirectory) {
            folders.push_back(FolderAlong(users + user.name + "/", {"AppData", "Roaming", "mIRC"}));
        }
    }
    return folders;
}

std::optional<std::string> FindClientIni(const Environment& env) {
    for (const std::string& folder : ClientIniFolders(env)) {
        if (FileExists(folder + "mirc.ini")) {
            return ResolveCase(folder + "mirc.ini");
        }
    }
    return std::nullopt;
}

} // namespace pkw
