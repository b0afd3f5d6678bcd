/*
 * Gives a file a second name next to it and reports which one. KeepAside tries the numbered names
 * in order and takes the first free one, by hard link where the file system allows it, else
 * through CopyAside. If it first meets a name that is already a hard link to the same file, it
 * returns that one and makes nothing new.
 */
#include "platform/KeepAside.h"

#include "platform/Files.h"
#include "platform/Posix.h"

#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace pkw {
namespace {

constexpr int kMostKeptNames = 999;

std::string KeptName(const std::string& path, int number) {
    // The first name carries no number: "a.ini.old", then "a.ini.old2" up to "a.ini.old999".
    return path + ".old" + (number == 1 ? std::string() : std::to_string(number));
}

bool SameFile(const struct stat& a, const struct stat& b) {
    // Inode numbers are unique only within one device, so both must agree.
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A file system without hard links (or one that refuses them here) says so with one of these.
bool NoHardLinks(int error) {
    return error == EPERM || error == EXDEV || error == ENOTSUP || error == EOPNOTSUPP || error == EMLINK;
}

FileStatus CopyAside(const std::string& path, const struct stat& info, const std::string& kept) {
    if (!S_ISLNK(info.st_mode)) {
        return CopyFile(path, kept);
    }
    // A link is kept as a link, since CopyFile would copy the content it points to. A relative
    // target still holds because the kept name lies in the same folder.
    std::string target(PATH_MAX, '\0');
    const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    if (length < 0) {
        return ErrorFromErrno(FileAction::Read, path, errno);
    }
    // readlink adds no terminating null; its length cuts off the unused zeros.
    target.resize(static_cast<std::size_t>(length));
    if (posix::Symlink(target, kept) != 0) {
        return ErrorFromErrno(FileAction::Write, kept, errno);
    }
    return std::nullopt;
}

} // namespace

KeptAside KeepAside(const std::string& path) {
    struct stat original {};
    if (::lstat(path.c_str(), &original) != 0) {
        return {ErrorFromErrno(FileAction::Read, path, errno), {}};
    }
    for (int number = 1; number <= kMostKeptNames; ++number) {
        const std::string candidate = KeptName(path, number);
        // A name taken in another letter case counts as taken: "A.INI.OLD" moves "a.ini" on to
        // "a.ini.old2".
        const std::string taken = ResolveCase(candidate);
        struct stat existing {};
        if (::lstat(taken.c_str(), &existing) == 0) {
            if (SameFile(existing, original)) {
                return {std::nullopt, taken};
            }
            continue;
        }
        if (posix::Link(path, candidate) == 0) {
            return {std::nullopt, candidate};
        }
        if (errno == EEXIST) {
            continue; // taken since the look-up
        }
        // Other errors, such as a full disk, end the search instead of trying the next number.
        if (!NoHardLinks(errno)) {
            return {ErrorFromErrno(FileAction::Write, candidate, errno), {}};
        }
        if (FileStatus copied = CopyAside(path, original, candidate)) {
            return {std::move(copied), {}};
        }
        return {std::nullopt, candidate};
    }
    const std::string name = posix::NameOf(path);
    return {FileError{FileAction::Write, KeptName(path, kMostKeptNames + 1),
                      "There are " + std::to_string(kMostKeptNames) + " kept copies of " + name + " already, from " +
                          posix::NameOf(KeptName(path, 1)) + " to " + posix::NameOf(KeptName(path, kMostKeptNames)) +
                          ": move or delete those you no longer need, and try again"},
            {}};
}

} // namespace pkw
