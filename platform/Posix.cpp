/*
 * Wraps system calls so that each first asks the fault seam whether to fail. An injected fault
 * looks like a real one to the caller: the failure value with errno set. Open, Read and WriteAll
 * also carry on after a signal interrupts them, so their callers need not handle EINTR.
 */
#include "platform/Posix.h"

#include "platform/IoFaults.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pkw::posix {
namespace {
// Sets errno only when a fault is due, and the wrapper then returns without making its real call;
// Close alone still makes it.
bool Injected() {
    if (int error = io_faults::Intercept(); error != 0) {
        errno = error;
        return true;
    }
    return false;
}
} // namespace

int Open(const std::string& path, int flags, mode_t mode) {
    if (Injected()) {
        return -1;
    }
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

int MakeTemp(std::string& pathTemplate) {
    if (Injected()) {
        return -1;
    }
    // The chosen name is written over the XXXXXX in the caller's string, which must end in them.
    return ::mkostemp(pathTemplate.data(), O_CLOEXEC);
}

ssize_t Read(int fd, void* buffer, std::size_t size) {
    if (Injected()) {
        return -1;
    }
    size = io_faults::BeforeRead(size);
    ssize_t got;
    do {
        got = ::read(fd, buffer, size);
    } while (got < 0 && errno == EINTR);
    return got;
}

// One call may write only part: if 4 of 10 bytes go out, data moves on by 4 and 6 remain. The seam
// is asked once for the whole run, not for each write. After a failure, part of the data may
// already be written.
bool WriteAll(int fd, const char* data, std::size_t size) {
    if (Injected()) {
        return false;
    }
    while (size > 0) {
        ssize_t put = ::write(fd, data, size);
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += put;
        size -= static_cast<std::size_t>(put);
    }
    return true;
}

int Sync(int fd) {
    if (Injected()) {
        return -1;
    }
    return ::fsync(fd);
}

int Fchmod(int fd, mode_t mode) {
    if (Injected()) {
        return -1;
    }
    return ::fchmod(fd, mode);
}

int Close(int fd) {
    if (Injected()) {
        ::close(fd); // the descriptor is gone either way
        return -1;
    }
    // Not repeated on EINTR: Linux has released the descriptor by then, and a second close could
    // hit one that another thread has just opened.
    return ::close(fd);
}

int Rename(const std::string& from, const std::string& to) {
    if (Injected()) {
        return -1;
    }
    return ::rename(from.c_str(), to.c_str());
}

int Unlink(const std::string& path) {
    if (Injected()) {
        return -1;
    }
    return ::unlink(path.c_str());
}

int Link(const std::string& from, const std::string& to) {
    if (Injected()) {
        return -1;
    }
    // Whether plain link() follows a symbolic link depends on the system; linkat with flags 0 does
    // not.
    return ::linkat(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), 0);
}

int Symlink(const std::string& target, const std::string& link) {
    if (Injected()) {
        return -1;
    }
    return ::symlink(target.c_str(), link.c_str());
}

int Mkdir(const std::string& path, mode_t mode) {
    if (Injected()) {
        return -1;
    }
    return ::mkdir(path.c_str(), mode);
}

int Stat(const std::string& path, struct stat& info) {
    if (Injected()) {
        return -1;
    }
    return ::stat(path.c_str(), &info);
}

// "a/b" gives "a", "b" gives "." and "/b" gives "/", because cutting at slash 0 would leave an
// empty path.
std::string DirectoryOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    if (slash == 0) {
        return "/";
    }
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace pkw::posix
