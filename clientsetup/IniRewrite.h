#pragma once

#include "platform/LineStreams.h"

#include <string>
#include <string_view>

namespace pkw {

// Rewrites the client INI file for the program, line by line, from `in` to `out`, and returns the client option
// flag ("0", or "1" when the "OPTIONS=" line says so).
//
// - User aliases ("alias..." lines holding an "=" and none of the program's markers) are renumbered alias0,
//   alias1, ... in file order; aliases of an earlier set-up, and user aliases that call the program's, are dropped.
//   A line that begins with "alias" but holds no "=" defines nothing and is kept as it stands, marker or not.
// - The program's five aliases follow each run of user aliases, before the first blank line after it, numbered on
//   from the last user alias; user aliases further down are numbered after them, so that no key is written twice.
//   The end of the file counts as such a blank line, but none is written for it: a file that ends in aliases ends
//   in the program's aliases, however often the set-up runs.
// - Without any user alias, an empty line, "[Aliases]" and the five aliases numbered 0 to 4 end the file.
// - The flag is read from the "OPTIONS=" line and the 18th field of an "OPTIONS2" line is forced to "1"; every
//   other line, one that reads "^DONE^" included, is carried over byte for byte.
//
// `clientProgramDir` is the program directory as the client reads it (ending in "\"), `clientExecutable` the
// program that the /rpk alias starts, as the client reads it too.
std::string RewriteClientIni(LineSource& in, LineSink& out, std::string_view clientProgramDir,
                             std::string_view clientExecutable);

} // namespace pkw
