#pragma once

#include "model/Model.h"
#include "platform/Messages.h"

namespace pkw {

enum class SaveOutcome { Refused, Saved, Failed };

// The Save button: writes the list file, merges the client's own remote rules with the responder rules into
// "remote.add" and "remote.old", writes the display files, and shows "Done Saving Offer List #n...".
// Refused: the nickname check stopped it before anything was written (the main window then does not redraw).
// Failed: a file could not be read or written; the user has been told which and why, and every file is either
// its complete new version or untouched.
SaveOutcome SaveOfferList(const Model& model, Messages& messages);

} // namespace pkw
