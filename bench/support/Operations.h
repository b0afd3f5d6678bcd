#pragma once

#include "model/Model.h"
#include "platform/FileError.h"

#include <string>
#include <string_view>

namespace pkw::bench {

// The operations the figures time, shared by the benchmarks and the peak memory driver so that both measure the
// same code. `programDir` ends in "/".

// The machine's own limit for a pass over the client INI file: the platform's CopyFile, which like every write of
// the program goes to a temporary file, is synced to disk and renamed over the target.
FileStatus CopyClientIni(const std::string& clientIni, const std::string& programDir);

// The merge step of Save, as Save does it: the client INI file streamed once through the merge into "remote.add"
// and "remote.old", which are committed together.
FileStatus MergeRemoteScripts(Model& model);

// The whole Save button: list file, both script files, display files (messages answered at once).
bool SaveWhole(Model& model);

// Client set-up over this INI file (it is rewritten in place); list 1 goes to `programDir`.
FileStatus SetUpClient(const std::string& clientIni, const std::string& programDir);

// A model holding the full offer list, saving into `programDir` and reading `clientIni`.
Model FullModel(const std::string& clientIni, const std::string& programDir);

// One of the passes above by name, over the model's client INI file: "copy", "merge", "save", "setup"; any other
// name does nothing.
FileStatus RunPass(std::string_view pass, Model& model);

} // namespace pkw::bench
