/*
 * Settles which file on disk a client INI path means, passing native paths through and mapping DOS
 * ones.
 */
#include "clientini/IniPath.h"

#include "platform/ClientView.h"

namespace pkw {

FileStatus NativeIniPath(const std::string& iniPath, const Environment& env, std::string& native) {
    if (!IsDosPath(iniPath)) {
        native = iniPath;
        return std::nullopt;
    }
    const std::optional<std::string> mapped = NativePathOf(iniPath, env.WinePrefix, CodePage(env.CodePage));
    if (!mapped) {
        // `native` is left untouched here, so callers must test the status first.
        return FileError{FileAction::Read, iniPath, "It is on a drive that Wine does not map"};
    }
    native = *mapped;
    return std::nullopt;
}

} // namespace pkw
