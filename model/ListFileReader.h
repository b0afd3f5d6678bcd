#pragma once

#include "model/Model.h"
#include "platform/FileError.h"

#include <string>

namespace pkw {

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

} // namespace pkw
