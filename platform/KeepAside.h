#pragma once

#include "platform/FileError.h"

#include <string>

namespace pkw {

// Where KeepAside kept a file, or why it could not.
struct KeptAside {
    FileStatus error;
    std::string path;
};

// Keeps what is at `path` (a file, or a symbolic link as the link itself, its target left alone) under a name of its
// own beside it before something replaces it: `path` + ".old", else ".old2", ".old3", ..., never a name that is
// taken in any letter case. The file keeps its own name too (a second hard link), so that it is never missing, not
// even when the program stops half-way; a name that already holds this very file is where it is kept. Where the
// file system has no hard links, the kept file is a copy.
KeptAside KeepAside(const std::string& path);

} // namespace pkw
