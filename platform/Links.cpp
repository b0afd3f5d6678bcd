#include "platform/Links.h"

#include "platform/Files.h"
#include "platform/Posix.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace pkw {
namespace {

std::string WithoutSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

} // namespace

FileStatus MakeOwnFolder(const std::string& folder) {
    const std::string path = WithoutSlash(folder);
    if (IsSymbolicLink(path) && posix::Unlink(path) != 0 && errno != ENOENT) {
        return ErrorFromErrno(FileAction::Delete, path, errno);
    }
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0) {
        return S_ISDIR(info.st_mode) ? FileStatus() : FileError{FileAction::Write, path, "It is not a folder"};
    }
    if (posix::Mkdir(path) != 0 && errno != EEXIST) {
        return ErrorFromErrno(FileAction::Write, path, errno);
    }
    return std::nullopt;
}

bool LinkLeadsTo(const std::string& link, const std::string& target) {
    char named[4096];
    const ssize_t length = ::readlink(link.c_str(), named, sizeof named);
    return length >= 0 && std::string(named, static_cast<std::size_t>(length)) == target;
}

FileStatus PlaceLink(const std::string& link, const std::string& target) {
    struct stat info {};
    if (::lstat(link.c_str(), &info) == 0) {
        if (!S_ISLNK(info.st_mode)) {
            return FileError{FileAction::Replace, link, "It is not a link of Packwise's"};
        }
        if (LinkLeadsTo(link, target)) {
            return std::nullopt;
        }
    }
    const std::string temporary = posix::DirectoryOf(link) + "/." + posix::NameOf(link) + ".pkw-link";
    ::unlink(temporary.c_str()); // a leftover of an earlier run that stopped here
    if (posix::Symlink(target, temporary) != 0) {
        return ErrorFromErrno(FileAction::Write, link, errno);
    }
    if (posix::Rename(temporary, link) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return ErrorFromErrno(FileAction::Replace, link, error);
    }
    return std::nullopt;
}

FileStatus RemoveLinksExcept(const std::string& folder, const std::set<std::string>& kept) {
    const std::string base = WithoutSlash(folder) + "/";
    for (const std::string& name : DirectoryNames(folder)) {
        const std::string path = base + name;
        if (!kept.contains(name) && IsSymbolicLink(path) && posix::Unlink(path) != 0 && errno != ENOENT) {
            return ErrorFromErrno(FileAction::Delete, path, errno);
        }
    }
    return std::nullopt;
}

} // namespace pkw
