#pragma once

#include "platform/Environment.h"
#include "platform/FileError.h"

#include <string>

namespace pkw {

// The file behind the client INI path of a list or of set-up: a native path as it stands; a DOS path, as a list made
// on Windows or a path typed at set-up holds it, through the Wine prefix's drive mapping, each name looked up without
// regard to case. The path itself is kept as the user gave it; only reading and writing go to `native`. A DOS path
// on a drive that Wine does not map is a failure naming it.
FileStatus NativeIniPath(const std::string& iniPath, const Environment& env, std::string& native);

} // namespace pkw
