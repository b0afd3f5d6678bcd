#pragma once

#include "editor/RunClientSetup.h"
#include "editor/Seams.h"
#include "model/Model.h"
#include "platform/Environment.h"

#include <functional>

namespace pkw {

// A Setup menu command: names the list files it will delete and asks (No the default) before anything else, then
// runs `afterConsent` (the offer to save the list in memory; false stops), then sets the client up again in the
// given mode, deleting every list file, and reads the new default list 1 into the model. True when it did, and the
// view must go back to list 1; false when the user cancelled or something failed (the user has been told), and the
// model is as it was.
bool RunResetup(Model& model, LocateMode mode, const Environment& env, Messages& messages, FilePicker& picker,
                const std::function<bool()>& afterConsent = {});

} // namespace pkw
