#pragma once

#include "platform/FileError.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pkw {

// Names are matched without regard to letter case: when `path` does not exist as spelled, but its directory holds
// an entry whose name differs only in case, that entry's path is returned (the first in name order when there
// are several). Otherwise `path` unchanged.
std::string ResolveCase(const std::string& path);

// True when an ordinary file (not a directory) exists under this name, in any letter case.
bool FileExists(const std::string& path);

// Length in bytes of an ordinary file.
FileStatus FileLength(const std::string& path, std::int64_t& length);

// Copies `from` to `to`, replacing `to` atomically (temporary file in the target's folder, renamed over it).
FileStatus CopyFile(const std::string& from, const std::string& to);

// Deletes one file (looked up in any letter case). A file that is not there is not an error.
FileStatus DeleteFile(const std::string& path);

// DOS-style name matching, without regard to case: "?" matches one character or, at the end of the name or
// extension, none; "*" matches the rest of the name or extension. So "pkw??.ini" matches pkw1.ini and PKW10.INI.
bool DosNameMatches(std::string_view name, std::string_view pattern);

// The paths of the ordinary files in `directory` whose names match the DOS pattern, except the one named exactly
// `keptName` (none when empty), in name order.
std::vector<std::string> FilesMatching(const std::string& directory, std::string_view pattern,
                                       std::string_view keptName = {});

// Deletes every file that FilesMatching names. Stops at the first failure.
FileStatus DeleteMatching(const std::string& directory, std::string_view pattern, std::string_view keptName = {});

// One entry of a directory, its name as the system spells it (bytes, not necessarily valid text).
struct DirectoryEntry {
    std::string name;
    bool isDirectory = false; // else an ordinary file; a link counts as what it points to
};

// The folders and ordinary files of `directory`, without "." and ".." and anything else (broken links, devices),
// in byte order. Empty when the directory cannot be read.
std::vector<DirectoryEntry> DirectoryEntries(const std::string& directory);

// Names of the entries of `directory`, without "." and "..", in byte order; empty when it cannot be read.
std::vector<std::string> DirectoryNames(const std::string& directory);

// Whether `path` names a directory (following links).
bool IsDirectory(const std::string& path);

// Whether `path` itself is a symbolic link.
bool IsSymbolicLink(const std::string& path);

// Makes the folder and any missing parents; one that is there already is left as it is.
FileStatus MakeDirectories(const std::string& folder);

// `dir` with one "/" appended unless it already ends in one.
std::string WithSeparator(std::string dir);

} // namespace pkw
