/*
 * Finds, copies, deletes and lists files whose names are matched as DOS does, on a file system
 * that may tell letter case apart. FileExists, FileLength, CopyFile (for its source) and
 * DeleteFile go through ResolveCase, which scans the folder with DirectoryNames when the exact
 * spelling is missing. FilesMatching and DirectoryEntries filter that same sorted listing, and
 * DeleteMatching removes what FilesMatching returns. Failures come back as a FileStatus, except in
 * the listing functions, whose result is then empty or shorter.
 */
#include "platform/Files.h"

#include "platform/Ascii.h"
#include "platform/AtomicWriter.h"
#include "platform/Posix.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace pkw {
namespace {

std::string JoinPath(const std::string& directory, const std::string& name) {
    return WithSeparator(directory) + name;
}

// Matches one part of a DOS name (the name or the extension) against the same part of a pattern.
bool DosPartMatches(std::string_view name, std::string_view pattern) {
    std::size_t i = 0;
    for (std::size_t p = 0; p < pattern.size(); ++p) {
        char want = pattern[p];
        if (want == '*') {
            return true;
        }
        if (i >= name.size()) {
            // Past the end of the name only question marks are left to match nothing.
            if (want != '?') {
                return false;
            }
            continue;
        }
        if (want != '?' && ascii::Lower(want) != ascii::Lower(name[i])) {
            return false;
        }
        ++i;
    }
    return i == name.size();
}

std::pair<std::string_view, std::string_view> SplitExtension(std::string_view name) {
    // The last dot divides, so "a.b.ini" gives "a.b" and "ini". Without a dot the extension is
    // empty, so "*.*" matches "README" too, while "*" alone matches only names whose extension is
    // empty.
    std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) {
        return {name, {}};
    }
    return {name.substr(0, dot), name.substr(dot + 1)};
}

} // namespace

std::string ResolveCase(const std::string& path) {
    struct stat info {};
    // lstat, so that a link whose target is gone still counts as found; the exact spelling wins
    // over any other.
    if (::lstat(path.c_str(), &info) == 0) {
        return path;
    }
    std::string directory = posix::DirectoryOf(path);
    std::string name = posix::NameOf(path);
    if (name.empty()) {
        return path;
    }
    for (const std::string& entry : DirectoryNames(directory)) {
        if (ascii::EqualsNoCase(entry, name)) {
            // Only the last part takes the spelling on disk; the folders before it stay as the
            // caller wrote them.
            return path.substr(0, path.size() - name.size()) + entry;
        }
    }
    return path;
}

bool FileExists(const std::string& path) {
    struct stat info {};
    return ::stat(ResolveCase(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

FileStatus FileLength(const std::string& path, std::int64_t& length) {
    std::string actual = ResolveCase(path);
    struct stat info {};
    if (posix::Stat(actual, info) != 0) {
        return ErrorFromErrno(FileAction::Read, actual, errno);
    }
    if (!S_ISREG(info.st_mode)) {
        return FileError{FileAction::Read, actual, "It is not an ordinary file"};
    }
    length = static_cast<std::int64_t>(info.st_size);
    return std::nullopt;
}

FileStatus CopyFile(const std::string& from, const std::string& to) {
    std::string source = ResolveCase(from);
    int fd = posix::Open(source, O_RDONLY);
    if (fd < 0) {
        return ErrorFromErrno(FileAction::Read, source, errno);
    }
    AtomicWriter out(to);
    std::string buffer(1 << 16, '\0');
    for (;;) {
        ssize_t got = posix::Read(fd, buffer.data(), buffer.size());
        if (got < 0) {
            // Built before the clean-up, since closing and discarding may change errno.
            FileError error = ErrorFromErrno(FileAction::Read, source, errno);
            ::close(fd);
            out.Discard();
            return error;
        }
        if (got == 0) {
            break;
        }
        // A read may bring less than the buffer holds, so only the bytes it returned are passed
        // on.
        out.Write(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
    }
    ::close(fd);
    return out.Commit();
}

FileStatus DeleteFile(const std::string& path) {
    std::string actual = ResolveCase(path);
    if (posix::Unlink(actual) != 0 && errno != ENOENT) {
        return ErrorFromErrno(FileAction::Delete, actual, errno);
    }
    return std::nullopt;
}

bool DosNameMatches(std::string_view name, std::string_view pattern) {
    auto [namePart, nameExtension] = SplitExtension(name);
    auto [patternPart, patternExtension] = SplitExtension(pattern);
    return DosPartMatches(namePart, patternPart) && DosPartMatches(nameExtension, patternExtension);
}

std::vector<std::string> FilesMatching(const std::string& directory, std::string_view pattern,
                                       std::string_view keptName) {
    std::vector<std::string> paths;
    for (const std::string& name : DirectoryNames(directory)) {
        std::string path = JoinPath(directory, name);
        struct stat info {};
        // lstat does not follow links, so a link to an ordinary file is left out and
        // DeleteMatching leaves it in place.
        if (name != keptName && DosNameMatches(name, pattern) && ::lstat(path.c_str(), &info) == 0 &&
            S_ISREG(info.st_mode)) {
            paths.push_back(std::move(path));
        }
    }
    return paths;
}

FileStatus DeleteMatching(const std::string& directory, std::string_view pattern, std::string_view keptName) {
    // The list is complete before the first removal, so no folder is being read while its entries
    // go. Files deleted before a failure stay deleted.
    for (const std::string& path : FilesMatching(directory, pattern, keptName)) {
        if (posix::Unlink(path) != 0 && errno != ENOENT) {
            return ErrorFromErrno(FileAction::Delete, path, errno);
        }
    }
    return std::nullopt;
}

std::vector<DirectoryEntry> DirectoryEntries(const std::string& directory) {
    std::vector<DirectoryEntry> entries;
    for (std::string& name : DirectoryNames(directory)) {
        struct stat info {};
        // stat follows links, so a broken one fails here and is dropped. The name is moved away
        // only after its path has been built from it.
        if (::stat(JoinPath(directory, name).c_str(), &info) == 0 && (S_ISDIR(info.st_mode) || S_ISREG(info.st_mode))) {
            entries.push_back({std::move(name), S_ISDIR(info.st_mode)});
        }
    }
    return entries;
}

std::vector<std::string> DirectoryNames(const std::string& directory) {
    struct DirCloser {
        void operator()(DIR* dir) const { closedir(dir); }
    };
    std::vector<std::string> names;
    std::unique_ptr<DIR, DirCloser> dir(opendir(directory.c_str()));
    if (!dir) {
        return names;
    }
    while (dirent* entry = readdir(dir.get())) {
        std::string_view name = entry->d_name;
        if (name != "." && name != "..") {
            names.emplace_back(name);
        }
    }
    // readdir promises no order. ResolveCase relies on this sort to choose between several
    // spellings: with "PKW.INI" and "pkw.ini" present, "Pkw.ini" becomes "PKW.INI", as capitals
    // sort first.
    std::sort(names.begin(), names.end());
    return names;
}

bool IsDirectory(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool IsSymbolicLink(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

FileStatus MakeDirectories(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Success also requires a folder at the path; any other answer, a failed look included, is
    // reported as not_a_directory.
    if (!error && !std::filesystem::is_directory(folder, error)) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
    if (error) {
        return FileError{FileAction::Write, folder, error.message()};
    }
    return std::nullopt;
}

std::string WithSeparator(std::string dir) {
    // An empty `dir` becomes "/", the root, not the current folder.
    if (dir.empty() || dir.back() != '/') {
        dir += '/';
    }
    return dir;
}

} // namespace pkw
