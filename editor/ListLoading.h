#pragma once

#include "editor/Seams.h"
#include "model/ListFileReader.h"
#include "model/Model.h"
#include "platform/Environment.h"
#include "platform/FileError.h"

#include <functional>

namespace pkw {

// What became of loading a list file. Loaded: the list is in the model. Otherwise the model is as it was, and the
// caller says what that means: OldVersion (the file holds an older format) or Unreadable (`error` says why).
struct ListLoad {
    ListReadResult::Outcome outcome = ListReadResult::Outcome::Loaded;
    FileError error;
};

// Reads list n's file and, when it is new and could be read, makes it the list in memory and list n the current
// list, and records it as stored (a file read in part as such). `refreshView` then redraws the window before the
// user hears what the list holds that needs a word: the parts of the file that were not read, control characters,
// files that can never be offered. Settings the file does not reach stay as they were in memory; packs it does not
// reach are empty.
ListLoad LoadList(Model& model, int n, const Environment& env, Messages& messages,
                  const std::function<void()>& refreshView);

} // namespace pkw
