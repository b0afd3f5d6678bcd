#include "platform/ReadableFile.h"

#include "platform/Files.h"
#include "platform/Posix.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pkw {

ReadableFile LookAtFile(const std::string& path) {
    using Kind = ReadableFile::Kind;
    ReadableFile found;
    const std::string actual = ResolveCase(path);
    auto fail = [&](Kind kind, int errorNumber) {
        found.kind = kind;
        found.error = ErrorFromErrno(FileAction::Read, actual, errorNumber);
        return found;
    };
    struct stat info {};
    if (posix::Stat(actual, info) != 0) {
        return fail(errno == ENOENT || errno == ENOTDIR ? Kind::Missing : Kind::Unreadable, errno);
    }
    if (S_ISDIR(info.st_mode)) {
        return fail(Kind::Folder, EISDIR);
    }
    if (!S_ISREG(info.st_mode)) {
        found.kind = Kind::NotOrdinary;
        found.error = FileError{FileAction::Read, actual, "It is not an ordinary file"};
        return found;
    }
    // Its permissions say whether the client can read it; opening it is the one sure way to ask. Without blocking:
    // the file may have become a FIFO since.
    const int fd = posix::Open(actual, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        return fail(Kind::Unreadable, errno);
    }
    ::close(fd);
    found.length = static_cast<std::int64_t>(info.st_size);
    return found;
}

} // namespace pkw
