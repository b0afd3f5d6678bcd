#pragma once

#include "editor/Seams.h"
#include "model/Model.h"
#include "platform/Environment.h"
#include "platform/FileError.h"

#include <string>

namespace pkw {

// What the user reads when a file could not be read or written: the action, the file and the system's reason, and
// what that means for the user's data (`consequence`, one line; may be empty).
std::string FileErrorText(const FileError& error, const std::string& consequence);
void ReportFileError(Messages& messages, const FileError& error, const std::string& consequence);

// Tells the user that list n was read from `path` but not all of it made sense (`problem`, from ReadOfferList).
void ReportListProblem(Messages& messages, const std::string& path, int n, const std::string& problem);

// After list n was loaded: names the files of its offered packs that cannot be offered at all, even through a link,
// in one message. Nothing when there are none: files that Save offers through links need nothing of the user.
void ReportFilesTheClientCannotName(Messages& messages, const OfferList& list, const Environment& env, int n);

// After a set-up of its own, list 1 must be there and new; if it is not, setting up again would not help. Names
// list 1's file, then says what follows (`consequence`).
void ShowListOneStillUnusable(Messages& messages, const Environment& env, const std::string& consequence);

} // namespace pkw
