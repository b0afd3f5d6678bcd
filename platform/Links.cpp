/*
 * Keeps folders of symbolic links: makes the folder, puts links in it and clears out the ones no
 * longer wanted. What stands at a name is mostly examined as itself, through lstat, readlink or
 * O_NOFOLLOW, so that a link is judged and removed without touching its target. Failures come back
 * as a FileStatus, which is empty on success, and a link that is already gone when it is to be
 * deleted counts as success.
 */
#include "platform/Links.h"

#include "platform/Files.h"
#include "platform/Posix.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pkw {
namespace {

// With a "/" at the end, lstat looks through a link at the folder behind it, so the slash goes
// before the link itself can be seen. "own//" becomes "own"; "/" alone stays.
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
    // readlink adds no NUL, so the returned length bounds the name. It gives -1 where nothing or
    // no link stands, which counts as false. The stored text is compared, not the place it leads
    // to: "a/../b" does not equal "b".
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
    // In the same folder as the link, since rename replaces a name in one step only within one
    // file system: "send/3/x" is prepared as "send/3/.x.pkw-link".
    const std::string temporary = posix::DirectoryOf(link) + "/." + posix::NameOf(link) + ".pkw-link";
    ::unlink(temporary.c_str()); // a leftover of an earlier run that stopped here
    if (posix::Symlink(target, temporary) != 0) {
        return ErrorFromErrno(FileAction::Write, link, errno);
    }
    if (posix::Rename(temporary, link) != 0) {
        // Saved first, because the unlink below may overwrite errno.
        const int error = errno;
        ::unlink(temporary.c_str());
        return ErrorFromErrno(FileAction::Replace, link, error);
    }
    return std::nullopt;
}

FileStatus RemoveLinksExcept(const std::string& own, const std::string& relative, const std::set<std::string>& kept) {
    // Each folder is opened from the one above it without following a link, so that no link planted in the path
    // leads the removal out of the program folder, not even one put there while it runs.
    std::string path = WithoutSlash(own);
    int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        return std::nullopt;
    }
    for (std::size_t at = 0; at < relative.size();) {
        // For "send/3" the first round takes "send" and moves to 5, the second finds no slash and
        // takes "3". Doubled or trailing slashes give empty names, which are skipped.
        std::size_t end = relative.find('/', at);
        end = end == std::string::npos ? relative.size() : end;
        const std::string name = relative.substr(at, end - at);
        at = end + 1;
        if (name.empty()) {
            continue;
        }
        path += "/" + name;
        const int inner = ::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (inner < 0) {
            // The open fails for a link, a file or a missing name alike; only a link is removed.
            // The walk ends here in each case, as there is no folder of ours to go on into.
            struct stat info {};
            const bool isLink =
                ::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode);
            const int error = isLink && ::unlinkat(folder, name.c_str(), 0) != 0 ? errno : 0;
            ::close(folder);
            return error != 0 && error != ENOENT ? ErrorFromErrno(FileAction::Delete, path, error) : FileStatus();
        }
        ::close(folder);
        folder = inner;
    }
    // On success the stream owns the descriptor and closedir closes it; on failure it is still
    // ours to close.
    DIR* entries = ::fdopendir(folder);
    if (entries == nullptr) {
        ::close(folder);
        return std::nullopt;
    }
    FileStatus status;
    while (const dirent* entry = ::readdir(entries)) {
        const std::string name = entry->d_name;
        struct stat info {};
        // Once a removal has failed the remaining entries are passed over, so the first error is
        // the one returned. "." and ".." drop out here as folders.
        if (status || kept.contains(name) || ::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISLNK(info.st_mode)) {
            continue;
        }
        if (::unlinkat(folder, name.c_str(), 0) != 0 && errno != ENOENT) {
            status = ErrorFromErrno(FileAction::Delete, path + "/" + name, errno);
        }
    }
    ::closedir(entries);
    return status;
}

} // namespace pkw
