#pragma once

#include "platform/Environment.h"
#include "platform/FileError.h"

#include <string>

namespace pkw {

struct SetupResult {
    enum class Outcome {
        Done,
        NothingChanged,    // the client INI file could not be read or replaced, or the program folder takes no
                           // new file: the client INI file is byte-identical and every list file untouched
        ListOneNotWritten, // the client is set up, but list 1 is still the old one (or still missing)
        ListsNotDeleted,   // the client is set up and list 1 is new, but an old list could not be deleted
        Unnameable,        // the client could not name the program folder or the executable in an alias; nothing
                           // was written
    };
    Outcome outcome = Outcome::Done;
    FileError error;     // what failed, unless Done or Unnameable
    std::string unnamed; // Unnameable: the path the client cannot name
    std::string whyNot;  // Unnameable: what is wrong with it, in words ("holds a blank")
};

// Sets the client up for the program in `env`: rewrites the aliases and the OPTIONS2 character of the client INI
// file at `iniPath` (replaced atomically, after a first set-up has kept it as it was: CopyBeforeSetupPath), writes the
// default list 1 into the program folder, and then, when `resetLists`, deletes every other "pkw??.ini" there. The new
// list 1 replaces the old one before anything else is deleted, so that list 1 is never missing, whatever fails or stops
// the program.
SetupResult SetUpClient(const std::string& iniPath, bool resetLists, const Environment& env);

} // namespace pkw
