#pragma once

#include "model/Model.h"
#include "platform/FileError.h"
#include "platform/Messages.h"

#include <string>

namespace pkw {

// ProgramDir + "PKW" + n + ".INI"; an existing file whose name differs only in case is the same list's file.
std::string ListFilePath(const Model& model, int n);

struct ListReadResult {
    enum class Outcome { Loaded, OldVersion, Unreadable };
    Outcome outcome = Outcome::Loaded;
    // Loaded: empty when the file was whole; otherwise what was wrong with it (it ended early, a pack held more
    // than 22 file lines, ...), in words for the user. What could be read has been kept.
    std::string problem;
    // Unreadable: why the file could not be opened or read. The model is unchanged.
    FileError error;
};

// Reads list n's file into the model (settings, and the pack and file values that the file holds). The caller
// clears what must be clean first (ClearPacks). Old version: only FormatVersion has changed.
ListReadResult ReadOfferList(Model& model, int n);

enum class ListWriteOutcome { Refused, Written, Failed };

// Save's first step: writes the model to list CurrentList's file. Refused (with the "Go to [More Options] ..."
// notice) while the nickname is exactly "Nonym". Failed: the old file is unchanged and the user has been told.
ListWriteOutcome WriteOfferList(const Model& model, Messages& messages);

// Writes a complete list file at `path` from the given header (FormatVersion is ignored: "2.00" is written)
// and 22 empty packs, replacing any file of that name.
FileStatus WriteNewOfferList(const std::string& path, const ListSettings& header);

} // namespace pkw
