#pragma once

#include "editor/Seams.h"
#include "model/Model.h"
#include "platform/Environment.h"

namespace pkw {

enum class SaveOutcome { Refused, Saved, Failed };

// The Save button: writes the list file of the list in memory, then the client's four files (the remote scripts
// merged from the client INI file, and the display files), and shows "Done Saving Offer List #n...".
// Before it writes anything it looks for what would make the offer fail for other users (CheckBeforeSave); when
// something is found, `check` shows it: Cancel refuses, Save anyway goes on, first taking the files' current sizes
// into the list in memory when the user chose so. Nothing found: nothing more is shown.
// Saved: every file is written, and the list in memory is the list as saved (Model::StoredList).
// Refused: the nickname is still the default, or the user cancelled after the check; nothing was written (the main
// window then does not redraw).
// Failed: a file could not be read or written; the user has been told which and why, and which files were saved.
// A list file that was not read whole (Model::FileReadInPart) is kept aside first (KeepAside), and the user told
// under which name; when it cannot be kept, nothing is written.
// The list file is saved first and on its own, so that a client INI file that cannot be used never keeps the
// user's list from being saved; every file is either its complete new version or untouched.
SaveOutcome SaveOfferList(Model& model, const Environment& env, Messages& messages, SaveCheck& check);

} // namespace pkw
