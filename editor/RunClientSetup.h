#pragma once

#include "editor/Seams.h"
#include "platform/Environment.h"

#include <optional>
#include <string>

namespace pkw {

enum class LocateMode { Auto, Manual };

// Finds the client INI file. Auto: the first "mirc.ini" (in any letter case) of ClientIniFolders, with no message;
// else the user is told where Packwise looked and asked through the picker, which opens in the Windows directory.
// Manual: always asked. Nothing when the user cancels.
std::optional<std::string> LocateClientIni(LocateMode mode, const Environment& env, Messages& messages,
                                           FilePicker& picker);

enum class SetupOutcome { Done, DoneListsLeft, Cancelled, Failed };

// Sets the client up: locates its INI file, rewrites it, writes the default list 1 and, when `resetLists`, deletes
// every other list; then tells the user to restart the client. Cancelled: nothing was written (with `afterFailure`,
// the user is told so and what comes next). DoneListsLeft: set up
// and list 1 new, but an old list could not be deleted, which the user has been told. Failed: the user
// has been told which file and why, what has become of the client INI file and the lists, and `afterFailure`
// (what the program does next, when it is not simply carrying on). The model is left alone: callers read the new
// list 1. While mIRC runs, the user is asked to close it first, and No there is Cancelled.
SetupOutcome RunClientSetup(LocateMode mode, bool resetLists, const Environment& env, Messages& messages,
                            FilePicker& picker, const std::string& afterFailure = {});

} // namespace pkw
