#pragma once

#include "model/Model.h"
#include "platform/AtomicWriter.h"
#include "platform/FileError.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace pkw {

// The files the client takes from the program, in the order in which they are replaced.
inline constexpr std::array<const char*, 4> kClientFileNames = {"remote.add", "remote.old", "numofile.dis",
                                                                "offer.dis"};

// The client's files for `list`, written into temporary files beside their targets in `programDir` and not yet
// committed: "remote.add" and "remote.old" from the client INI file at the list's ClientIniPath, streamed once
// through the remote merge, and the two display files. Existing files are replaced under their own name, whatever
// its letter case, once the writers are committed together; until then every one of them is as it was.
class ClientFiles {
public:
    ClientFiles(const OfferList& list, const std::string& programDir);

    // Why there is nothing to commit: the list names no client INI file, or it could not be read (the writers have
    // then been discarded). A file that could not be written is reported by its writer.
    const FileStatus& Status() const { return status_; }

    // The writers in the order of kClientFileNames.
    std::span<AtomicWriter* const> Writers() { return writers_; }

private:
    std::array<std::optional<AtomicWriter>, kClientFileNames.size()> files_;
    std::array<AtomicWriter*, kClientFileNames.size()> writers_{};
    FileStatus status_;
};

struct ClientFilesResult {
    FileStatus error;         // empty: all four files are new
    std::size_t replaced = 0; // how many of kClientFileNames, from the first, are new
};

// Writes the client's files for `list` into `programDir` and commits them together: all four are written out and
// synced before any of them is replaced, and then replaced in the order of kClientFileNames, so that a failure
// while reading or writing leaves every one of them as it was.
ClientFilesResult WriteClientFiles(const OfferList& list, const std::string& programDir);

} // namespace pkw
