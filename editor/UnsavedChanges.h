#pragma once

#include "editor/Seams.h"
#include "model/Model.h"
#include "platform/Environment.h"

namespace pkw {

// Whether the list in memory, settings included, differs from the list as it was last read, created or saved.
bool HasUnsavedChanges(const Model& model);

// Asked before the list in memory is replaced or the program ends: when it has unsaved changes, "Save changes to
// offer list #n?" (Yes the default). True to go on: nothing to save, No, or Yes and the save completed. False to
// stay: Cancel, or a save (SaveOfferList) that was refused or failed (the user has been told).
bool OfferToSaveChanges(Model& model, const Environment& env, Messages& messages, SaveCheck& check);

} // namespace pkw
