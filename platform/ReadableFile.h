#pragma once

#include "platform/FileError.h"

#include <cstdint>
#include <string>

namespace pkw {

// What one who would send a file finds at `path` (in any letter case): an ordinary file that opens for reading, and
// its length; or what is there instead, with the system's reason.
struct ReadableFile {
    enum class Kind { Readable, Missing, Folder, NotOrdinary, Unreadable };
    Kind kind = Kind::Readable;
    std::int64_t length = 0; // when readable
    FileError error;         // otherwise: the file as found and why ("Permission denied")
};
ReadableFile LookAtFile(const std::string& path);

} // namespace pkw
