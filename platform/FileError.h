#pragma once

#include <optional>
#include <string>

namespace pkw {

// What went wrong with one file: the operation, the file, and the system's own words for the reason.
struct FileError {
    std::string action; // "read", "write", "copy", "delete", "rename", "open"
    std::string path;
    std::string reason; // strerror text, or a short description when the system gave none
};

// Every file operation reports through this: an empty optional is success.
using FileStatus = std::optional<FileError>;

// Builds the error for the current errno (or the given error number).
FileError ErrorFromErrno(std::string action, std::string path, int errorNumber);

} // namespace pkw
