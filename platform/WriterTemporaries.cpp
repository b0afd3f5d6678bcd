#include "platform/WriterTemporaries.h"

#include "platform/Files.h"
#include "platform/Posix.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pkw {
namespace {

constexpr std::string_view kMarker = ".pkw-";
constexpr std::size_t kRandomPart = 6; // mkstemp's XXXXXX

} // namespace

std::string TemporaryTemplateFor(const std::string& target) {
    return posix::DirectoryOf(target) + "/." + posix::NameOf(target) + std::string(kMarker) + "XXXXXX";
}

bool IsWriterTemporaryName(std::string_view name) {
    if (name.size() < 1 + kMarker.size() + kRandomPart || name.front() != '.') {
        return false;
    }
    return name.substr(name.size() - kRandomPart - kMarker.size(), kMarker.size()) == kMarker;
}

int HoldTemporaryLock(int fd) {
    const int lock = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (lock >= 0 && ::flock(lock, LOCK_EX | LOCK_NB) != 0) {
        ::close(lock);
        return -1;
    }
    return lock;
}

int RemoveLeftTemporaries(const std::string& folder) {
    int removed = 0;
    // By name alone: the open below takes only a file of its own, never a folder or a link.
    for (const std::string& name : DirectoryNames(folder)) {
        if (!IsWriterTemporaryName(name)) {
            continue;
        }
        const std::string path = WithSeparator(folder) + name;
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        struct stat opened {};
        struct stat named {};
        // Removed while locked, and only if the name still is this file: a writer that starts now makes a new name.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
            ::lstat(path.c_str(), &named) == 0 && named.st_ino == opened.st_ino && named.st_dev == opened.st_dev &&
            posix::Unlink(path) == 0) {
            ++removed;
        }
        ::close(fd);
    }
    return removed;
}

} // namespace pkw
