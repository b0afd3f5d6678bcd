/*
 * Supplies the words for file errors: a verb for each action and the system's text for an errno.
 */
#include "platform/FileError.h"

#include <cstring>

namespace pkw {

std::string_view ActionVerb(FileAction action) {
    switch (action) {
    case FileAction::Read:
        return "read";
    case FileAction::Write:
        return "write";
    case FileAction::Replace:
        return "replace";
    case FileAction::Delete:
        return "delete";
    }
    // Reached only by a value outside the four enumerators.
    return "use";
}

FileError ErrorFromErrno(FileAction action, std::string path, int errorNumber) {
    return FileError{action, std::move(path), std::strerror(errorNumber)};
}

} // namespace pkw
