/*
 * Picks the folder for the program's files and returns either its path or a message saying why
 * there is none. The executable's directory is handed back without being created, while a home
 * folder is first worked out from the two variable values and then made on disk.
 */
#include "ui/main/ProgramFolder.h"

#include "platform/Files.h"

#include <filesystem>

namespace pkw {
namespace {

bool IsSet(const char* value) {
    return value != nullptr && *value != '\0';
}

constexpr const char* kClosing = "\rPackwise will now close.";

} // namespace

std::string HomeProgramFolder(const char* packwiseHome, const char* home) {
    std::filesystem::path folder;
    if (IsSet(packwiseHome)) {
        folder = packwiseHome;
    } else if (IsSet(home)) {
        folder = std::filesystem::path(home) / "packwise";
    } else {
        return {};
    }
    // The client under Wine is handed these paths, so they must not depend on the folder Packwise started in.
    std::error_code error;
    // With the error argument a failed lookup does not throw, and the path stays as given.
    // Normalising works on the text alone, so the folder need not exist yet: HOME "/home/a/../b"
    // gives "/home/b/packwise/".
    const std::filesystem::path absolute = std::filesystem::absolute(folder, error);
    return WithSeparator((error ? folder : absolute).lexically_normal().string());
}

ProgramFolder MakeProgramFolder(const std::string& folder) {
    // A status that tests true is a failure and carries its reason.
    if (const FileStatus status = MakeDirectories(folder)) {
        return {{}, "Packwise could not make its folder " + folder + "\r" + status->reason + "." + kClosing};
    }
    return {folder, {}};
}

ProgramFolder FindProgramFolder(bool inHome, const std::string& executableDir, const char* packwiseHome,
                                const char* home) {
    if (!inHome) {
        return {WithSeparator(executableDir), {}};
    }
    const std::string folder = HomeProgramFolder(packwiseHome, home);
    if (folder.empty()) {
        return {{},
                std::string("Packwise has no folder for its files: neither PACKWISE_HOME nor HOME is set.") + kClosing};
    }
    return MakeProgramFolder(folder);
}

} // namespace pkw
