#pragma once

#include "model/FilePicker.h"
#include "model/Model.h"
#include "platform/Messages.h"

namespace pkw {

enum class LocateMode { Auto, Manual };

// Finds the client INI file: auto mode takes WindowsDir + "mirc.ini" when it exists (no message), else tells the
// user and opens the picker; manual mode always asks. True with the path in PickedPath; false when cancelled.
// Sets WindowsDir in auto mode.
bool LocateClientIni(Model& model, LocateMode mode, Messages& messages, FilePicker& picker);

enum class SetupOutcome { Done, Cancelled, Failed };

// Sets the client up: locates its INI file, rewrites its aliases and its OPTIONS2 character (the file is replaced
// atomically), writes the default list 1 into ProgramDir (which the caller sets), then deletes every other
// "pkw??.ini" when `resetLists`, and tells the user to restart the client. The model's settings are left alone:
// callers read the new list 1. Cancelled: nothing was written.
// Failed: the user has been told which file and why. A failure to read or replace the client INI file, or a program
// directory that takes no new file, leaves the client INI file byte-identical and every list file untouched. Only
// a failure after the client INI file was replaced (writing list 1, deleting the other lists) leaves it set up;
// list 1 is then the old list or the new one, never missing.
SetupOutcome ClientSetup(Model& model, LocateMode mode, bool resetLists, Messages& messages, FilePicker& picker);

} // namespace pkw
