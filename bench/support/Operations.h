#pragma once

#include "model/Model.h"
#include "platform/Environment.h"
#include "platform/FileError.h"

#include <string>
#include <string_view>

namespace pkw::bench {

// The operations the figures time, shared by the benchmarks and the peak memory driver so that both measure the
// same code. `programDir` ends in "/".

// The machine's own limit for a pass over the client INI file: the platform's CopyFile, which like every write of
// the program goes to a temporary file, is synced to disk and renamed over the target.
FileStatus CopyClientIni(const std::string& clientIni, const std::string& programDir);

// The full offer list in memory, saving into `env.ProgramDir` and reading the client INI file its settings name.
struct BenchOffer {
    Model model;
    Environment env;
};
BenchOffer FullOffer(const std::string& clientIni, const std::string& programDir);

// The merge step of Save: the client INI file streamed once through the merge into "remote.add" and "remote.old",
// which are committed together.
FileStatus MergeRemoteScripts(const BenchOffer& offer);

// The whole Save button: list file, both script files, display files (messages answered at once).
bool SaveWhole(const BenchOffer& offer);

// Client set-up over this INI file (it is rewritten in place); list 1 goes to the program folder.
FileStatus SetUpClientOver(const std::string& clientIni, const Environment& env);

// One of the passes above by name, over the offer's client INI file: "copy", "merge", "save", "setup"; any other
// name does nothing.
FileStatus RunPass(std::string_view pass, const BenchOffer& offer);

} // namespace pkw::bench
