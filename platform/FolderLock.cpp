#include "platform/FolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pkw {
namespace {

constexpr int kAttempts = 20;

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

FolderLock::FolderLock(std::string path)
    : path_(std::move(path)) {}

FolderLock::~FolderLock() {
    if (fd_ < 0) {
        return;
    }
    // Removed while still locked, and only when it is still this file; a later start that opened it in between
    // finds the path naming another file, or none, and tries again.
    struct stat held {};
    struct stat there {};
    if (::fstat(fd_, &held) == 0 && ::lstat(path_.c_str(), &there) == 0 && SameFile(held, there)) {
        ::unlink(path_.c_str());
    }
    ::close(fd_);
}

FolderLock::State FolderLock::Take() {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // Never through a link, and without waiting for a writer when a FIFO stands there.
        constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
        int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
        if (fd < 0 && errno == EACCES) {
            fd = ::open(path_.c_str(), O_RDONLY | kFlags); // a lock file made read-only locks all the same
        }
        if (fd < 0) {
            const int error = errno;
            struct stat info {};
            if (::lstat(path_.c_str(), &info) != 0 && errno == ENOENT) {
                return State::NotKept; // and it cannot be made
            }
            if (S_ISLNK(info.st_mode)) {
                // No copy of Packwise makes a link here, so none holds the lock through one: it is removed as a link.
                if (::unlink(path_.c_str()) == 0 || errno == ENOENT) {
                    continue;
                }
                problem_ = std::string("is a link that cannot be removed: ") + std::strerror(errno);
                return State::Unclear;
            }
            problem_ =
                error == EISDIR ? std::string("is a folder") : std::string("cannot be opened: ") + std::strerror(error);
            return State::Unclear;
        }
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            ::close(fd);
            problem_ = "is not an ordinary file";
            return State::Unclear;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK) {
                return State::HeldElsewhere;
            }
            if (error == EINTR) {
                continue;
            }
            return State::NotKept;
        }
        // A copy that ended removes its file: the one opened may no longer be the one at the path.
        struct stat there {};
        if (::lstat(path_.c_str(), &there) != 0 || !SameFile(opened, there)) {
            ::close(fd);
            continue;
        }
        fd_ = fd;
        // For the user who looks: which process holds it.
        const std::string holder = std::to_string(::getpid()) + "\n";
        if (::ftruncate(fd_, 0) == 0 && ::pwrite(fd_, holder.data(), holder.size(), 0) < 0) {
            // Only a note: the lock is the system's, not the file's bytes.
        }
        return State::Held;
    }
    problem_ = "keeps being replaced";
    return State::Unclear;
}

} // namespace pkw
