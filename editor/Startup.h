#pragma once

#include "editor/Seams.h"
#include "model/Model.h"
#include "platform/Environment.h"

namespace pkw {

enum class StartupOutcome { Ready, Exit };

// Everything the program does before its main window shows: removes temporary files that a killed copy left in the
// program folder and the Windows directory, sets the client up when list 1's file is missing or old (which looks for
// the client INI file, asking once when it finds none), and reads list 1. Exit:
// the user cancelled the set-up, or the set-up or list 1 failed (the user has been told); the program ends without
// its main window. Ready: list 1 is in the model; the caller resets the view to it (ResetToListOne).
StartupOutcome RunStartup(Model& model, const Environment& env, Messages& messages, FilePicker& picker);

// The model's half of ResetToListOne: pack 1 and list 1 current, slot 1 selected in every pack.
void ResetValuesToListOne(Model& model);

} // namespace pkw
