#pragma once

#include "model/Model.h"
#include "platform/FileError.h"

namespace pkw {

// Writes "numofile.dis" (the summary line) and then "offer.dis" (the top message and one line per listed pack) in
// the program directory, each replaced whole. Existing files are replaced under their own name, whatever its letter
// case.
FileStatus WriteDisplayFiles(const OfferList& list, const std::string& programDir);

} // namespace pkw
