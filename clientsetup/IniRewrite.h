#pragma once

#include "platform/LineStreams.h"

#include <string>
#include <string_view>

namespace pkw {

// Rewrites the client INI file for the program, line by line, from `in` to `out`, and returns the client option
// flag ("0", or "1" when the options section's "OPTIONS=" line says so). The client reads only the first section of
// each name, and a section header (see ini_sections::SectionName) is any line that opens a section, whatever its name.
//
// - Alias lines ("alias..." lines holding an "=") count only inside an aliases section ("[aliases]" in any case);
//   elsewhere they are carried over like any other line. User aliases (none of the program's markers) are
//   renumbered alias0, alias1, ... in file order; aliases of an earlier set-up, and user aliases that call the
//   program's, are dropped from every aliases section. A line that begins with "alias" but holds no "=" defines
//   nothing and is kept as it stands, marker or not.
// - The program's five aliases go into the first aliases section only, once: where the first run of user aliases
//   there ends (before the blank line or the section header after it, or at the end of the file, for which no
//   blank line is written), or right after the section's header when it holds no user alias. User aliases further
//   down are numbered after them, so that no key is written twice, and get no second five.
// - A file without an aliases section gets an empty line, "[Aliases]" and the five numbered 0 to 4 at its end. So
//   a set-up run again adds no header and changes nothing.
// - In the client's options section (the first "[options]", in any case) the flag is read from the "OPTIONS="
//   line and the 18th field of an "OPTIONS2" line is forced to "1"; such lines elsewhere are other settings. Every
//   other line, one that reads "^DONE^" included, is carried over byte for byte.
//
// Only the lines between the first aliases header and its first user alias (or its end) are held in memory, until
// it is clear where the five go.
//
// `clientProgramDir` is the program directory as the client reads it (ending in "\"), `clientExecutable` the
// program that the /rpk alias starts, as the client reads it too.
std::string RewriteClientIni(LineSource& in, LineSink& out, std::string_view clientProgramDir,
                             std::string_view clientExecutable);

// The program's folder and executable as the client names them in its aliases.
struct AliasPaths {
    std::string programDir;
    std::string executable;
};

// The same for a client INI file that may be UTF-8 text: the aliases name the program in the code page's bytes
// (`inCodePage`), or in UTF-8 (`inUtf8`) when the file begins with a UTF-8 byte-order mark, as the client then
// reads the whole file as UTF-8.
std::string RewriteClientIni(LineSource& in, LineSink& out, const AliasPaths& inCodePage, const AliasPaths& inUtf8);

} // namespace pkw
