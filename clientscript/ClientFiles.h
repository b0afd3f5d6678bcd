#pragma once

#include "model/Model.h"
#include "platform/FileError.h"

#include <array>
#include <cstddef>
#include <string>

namespace pkw {

// The files the client takes from the program, in the order in which they are replaced.
inline constexpr std::array<const char*, 4> kClientFileNames = {"remote.add", "remote.old", "numofile.dis",
                                                                "offer.dis"};

struct ClientFilesResult {
    FileStatus error;         // empty: all four files are new
    std::size_t replaced = 0; // how many of kClientFileNames, from the first, are new
};

// Writes the client's files for `list` into `programDir`: "remote.add" and "remote.old" from the client INI file at
// the list's ClientIniPath, streamed once through the remote merge, and the two display files. All four are written
// out and synced before any of them is replaced, and then replaced in the order of kClientFileNames, so that a
// failure while reading or writing leaves every one of them as it was. Existing files are replaced under their own
// name, whatever its letter case.
ClientFilesResult WriteClientFiles(const OfferList& list, const std::string& programDir);

} // namespace pkw
