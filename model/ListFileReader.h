#pragma once

#include "model/Model.h"
#include "platform/FileError.h"

#include <string>

namespace pkw {

struct ListReadResult {
    enum class Outcome { Loaded, OldVersion, Unreadable };
    Outcome outcome = Outcome::Loaded;
    // Loaded: the settings and the pack and file values that the file holds, over empty packs and the settings the
    // reader was given (for a file that ends before its settings do). Old version: those settings and empty packs,
    // with the file's FormatVersion. Unreadable: nothing.
    OfferList list;
    // Loaded: empty when the file was whole; otherwise what was wrong with it (it ended early, a pack held more
    // than 22 file lines, ...), in words for the user. What could be read is in `list`.
    std::string problem;
    // Unreadable: why the file could not be opened or read.
    FileError error;
};

// Reads the list file at `path`. `unread` gives the settings that the file does not reach.
ListReadResult ReadOfferList(const std::string& path, const ListSettings& unread);

} // namespace pkw
