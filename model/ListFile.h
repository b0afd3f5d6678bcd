#pragma once

#include "model/Model.h"
#include "platform/FileError.h"

#include <string>

namespace pkw {

class AtomicWriter;

// `programDir` + "PKW" + n + ".INI"; an existing file whose name differs only in case is the same list's file, and
// its own name is returned.
std::string ListFilePath(const std::string& programDir, int n);

struct ListReadResult {
    enum class Outcome { Loaded, OldVersion, Unreadable };
    Outcome outcome = Outcome::Loaded;
    // Loaded: empty when the file was whole; otherwise what was wrong with it (it ended early, a pack held more
    // than 22 file lines, ...), in words for the user. What could be read has been kept.
    std::string problem;
    // Unreadable: why the file could not be opened or read.
    FileError error;
};

// Reads the list file at `path` into `list`: its settings, and the pack and file values that the file holds. The
// caller clears what must be clean first (ClearPacks). Old version: only FormatVersion has changed. Unreadable:
// `list` is unchanged.
ListReadResult ReadOfferList(const std::string& path, OfferList& list);

// Writes `list` to the list file at `path`, replacing it whole; on failure the old file is unchanged.
FileStatus WriteOfferList(const std::string& path, const OfferList& list);
// Writes the lines of `list`'s file into `out`, for the caller to commit.
void WriteOfferList(AtomicWriter& out, const OfferList& list);

// Writes a complete list file at `path` from the given header (FormatVersion is ignored: "2.00" is written)
// and 22 empty packs, replacing any file of that name.
FileStatus WriteNewOfferList(const std::string& path, const ListSettings& header);

} // namespace pkw
