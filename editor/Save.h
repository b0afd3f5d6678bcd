#pragma once

#include "editor/Seams.h"
#include "model/Model.h"
#include "platform/Environment.h"

namespace pkw {

enum class SaveOutcome { Refused, Saved, Failed };

// The Save button: writes the list file of the list in memory, then the client's four files (the remote scripts
// merged from the client INI file, and the display files), and shows "Done Saving Offer List #n...".
// Refused: the nickname is still the default, or the user chose not to save text that mIRC would take as commands;
// nothing was written (the main window then does not redraw).
// Failed: a file could not be read or written; the user has been told which and why, and which files were saved.
// The list file is saved first and on its own, so that a client INI file that cannot be used never keeps the
// user's list from being saved; every file is either its complete new version or untouched.
SaveOutcome SaveOfferList(const Model& model, const Environment& env, Messages& messages);

} // namespace pkw
