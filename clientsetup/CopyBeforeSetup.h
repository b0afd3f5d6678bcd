#pragma once

#include "platform/FileError.h"

#include <string>
#include <utility>

namespace pkw {

// Where the client INI file is kept as it was before Packwise first changed it: beside it, its name followed by
// ".before-packwise" (in the letter case of a copy that is there already).
std::string CopyBeforeSetupPath(const std::string& iniPath);

// That copy, for one set-up attempt: Keep writes it (atomically) from the client INI file as it is now, unless a
// copy is there already, which holds the file before any set-up and is never written over; Drop removes the copy
// this attempt made, when the rewrite does not go in.
class CopyBeforeSetup {
public:
    explicit CopyBeforeSetup(std::string iniPath)
        : iniPath_(std::move(iniPath)) {}
    FileStatus Keep();
    void Drop();

private:
    std::string iniPath_;
    std::string made_; // the copy this attempt wrote; "" when none
};

} // namespace pkw
