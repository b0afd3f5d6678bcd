#pragma once

#include "model/Model.h"
#include "platform/FileError.h"

#include <string>

// A list file's name, and writing it whole. Reading one is ListFileReader.h.
namespace pkw {

class AtomicWriter;

// `programDir` + "PKW" + n + ".INI"; an existing file whose name differs only in case is the same list's file, and
// its own name is returned.
std::string ListFilePath(const std::string& programDir, int n);

// Writes `list` to the list file at `path`, replacing it whole; on failure the old file is unchanged.
FileStatus WriteOfferList(const std::string& path, const OfferList& list);
// Writes the lines of `list`'s file into `out`, for the caller to commit.
void WriteOfferList(AtomicWriter& out, const OfferList& list);

// Writes a complete list file at `path` from the given header (FormatVersion is ignored: "2.00" is written)
// and 22 empty packs, replacing any file of that name.
FileStatus WriteNewOfferList(const std::string& path, const ListSettings& header);

} // namespace pkw
