#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pkw {

// What was being done to a file when it failed.
enum class FileAction { Read, Write, Replace, Delete };

// The verb a message uses for the action: "read", "write", "replace", "delete".
std::string_view ActionVerb(FileAction action);

// What went wrong with one file: the action, the file, and the system's own words for the reason.
struct FileError {
    FileAction action = FileAction::Read;
    std::string path;
    std::string reason; // strerror text, or a short description when the system gave none
};

// Every file operation reports through this: an empty optional is success.
using FileStatus = std::optional<FileError>;

// The error for this error number (errno), in the system's words.
FileError ErrorFromErrno(FileAction action, std::string path, int errorNumber);

} // namespace pkw
