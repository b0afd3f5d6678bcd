#pragma once

#include "clientscript/SendFiles.h"
#include "model/Model.h"
#include "platform/Environment.h"
#include "platform/FileError.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace pkw {

// The files the client takes from the program, in the order in which they are replaced.
inline constexpr std::array<const char*, 4> kClientFileNames = {"remote.add", "remote.old", "numofile.dis",
                                                                "offer.dis"};

struct ClientFilesResult {
    FileStatus error;                     // a file that could not be read or written
    std::vector<UnofferedFile> unoffered; // files that cannot be offered: nothing was written
    std::size_t replaced = 0;             // how many of kClientFileNames, from the first, are new
};

// Writes the client's files for `list` into the program folder: "remote.add" and "remote.old" from the client INI
// file at the list's ClientIniPath, streamed once through the remote merge, and the two display files. A file the
// client cannot name as it is gets its link in the program folder first (SendPlan); a file that cannot be offered
// even so stops the whole write before anything is touched. All four files are written out and synced before any of
// them is replaced, and then replaced in the order of kClientFileNames, so that a failure while reading or writing
// leaves every one of them as it was. Links that no rule names any more are removed after. Existing files are
// replaced under their own name, whatever its letter case.
ClientFilesResult WriteClientFiles(const OfferList& list, const Environment& env);

} // namespace pkw
