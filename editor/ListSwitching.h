#pragma once

#include "editor/Seams.h"
#include "model/Model.h"
#include "platform/Environment.h"

#include <functional>

namespace pkw {

// The Offer List menu: makes list n the list in memory. Its file is read when it exists and is new; otherwise a new
// list file is created from the settings in memory with 22 empty packs (an old file is replaced, after a notice).
// Unsaved edits of the list in memory are dropped: the caller offers to save them first (OfferToSaveChanges).
// `refreshView` redraws the window from the model before the closing "Loaded..." or "Created and Loaded..." message.
// False when list n's file could not be read or created: the user has been told, and the model, CurrentList included,
// is as it was.
bool SwitchToList(Model& model, int n, const Environment& env, Messages& messages,
                  const std::function<void()>& refreshView);

} // namespace pkw
