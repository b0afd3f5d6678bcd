#include "platform/LineReader.h"

#include "platform/Files.h"
#include "platform/Posix.h"
#include "platform/SpareBuffers.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pkw {
namespace {
constexpr std::size_t kBufferSize = 1 << 16;

// Offset of the first CR or LF, or `size` when there is none. Two memchr passes beat a byte loop by far.
std::size_t FindLineEnd(const char* data, std::size_t size) {
    const void* lf = std::memchr(data, '\n', size);
    std::size_t limit = lf != nullptr ? static_cast<std::size_t>(static_cast<const char*>(lf) - data) : size;
    const void* cr = std::memchr(data, '\r', limit);
    return cr != nullptr ? static_cast<std::size_t>(static_cast<const char*>(cr) - data) : limit;
}

// The status change time is in the stamp too: a write that keeps the size and the modification time (set back by
// the writer, or within a coarse clock tick) still changes it.
template <typename Stamp> Stamp StampOf(const struct stat& info) {
    return Stamp{static_cast<unsigned long long>(info.st_dev), static_cast<unsigned long long>(info.st_ino),
                 static_cast<long long>(info.st_size),         static_cast<long long>(info.st_mtim.tv_sec),
                 static_cast<long long>(info.st_mtim.tv_nsec), static_cast<long long>(info.st_ctim.tv_sec),
                 static_cast<long long>(info.st_ctim.tv_nsec)};
}

std::string NotOrdinary(mode_t mode) {
    if (S_ISDIR(mode)) {
        return std::strerror(EISDIR); // what reading it would say
    }
    if (S_ISFIFO(mode)) {
        return "It is a FIFO (named pipe), not an ordinary file";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "It is a device, not an ordinary file";
    }
    return "It is not an ordinary file";
}

} // namespace

int OpenOrdinaryFile(const std::string& path, FileStatus& status) {
    // Without O_NONBLOCK, opening a FIFO waits until some other program opens it for writing.
    const int fd = posix::Open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        status = ErrorFromErrno(FileAction::Read, path, errno);
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        status = ErrorFromErrno(FileAction::Read, path, errno);
    } else if (!S_ISREG(info.st_mode)) {
        status = FileError{FileAction::Read, path, NotOrdinary(info.st_mode)};
    } else if (const int flags = ::fcntl(fd, F_GETFL); flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0) {
        status = ErrorFromErrno(FileAction::Read, path, errno);
    }
    if (status) {
        ::close(fd);
        return -1;
    }
    return fd;
}

LineReader::LineReader(const std::string& path)
    : path_(ResolveCase(path)) {
    fd_ = OpenOrdinaryFile(path_, status_);
    if (fd_ < 0) {
        return;
    }
    struct stat info {};
    if (::fstat(fd_, &info) == 0) {
        opened_ = StampOf<Stamp>(info);
    }
    buffer_ = TakeBuffer(kBufferSize);
    buffer_.resize(kBufferSize);
}

bool LineReader::ChangedSinceOpened() const {
    struct stat now {};
    struct stat named {};
    if (fd_ < 0 || ::fstat(fd_, &now) != 0 || ::stat(path_.c_str(), &named) != 0) {
        return fd_ >= 0;
    }
    return !(StampOf<Stamp>(now) == opened_) || !(StampOf<Stamp>(named) == opened_);
}

LineReader::~LineReader() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
    GiveBackBuffer(std::move(buffer_));
}

bool LineReader::Fill() {
    if (eof_ || status_) {
        return false;
    }
    ssize_t got = posix::Read(fd_, buffer_.data(), buffer_.size());
    if (got < 0) {
        status_ = ErrorFromErrno(FileAction::Read, path_, errno);
        return false;
    }
    pos_ = 0;
    end_ = static_cast<std::size_t>(got);
    if (got == 0) {
        eof_ = true;
        return false;
    }
    if (watch_) {
        watch_(std::string_view(buffer_.data(), end_));
    }
    return true;
}

bool LineReader::Next(std::string& line) {
    line.clear();
    if (fd_ < 0 || status_) {
        return false;
    }
    bool started = false;
    for (;;) {
        if (pos_ == end_ && !Fill()) {
            if (status_ || !started) {
                return false;
            }
            return true;
        }
        started = true;
        const char* data = buffer_.data();
        std::size_t stop = FindLineEnd(data + pos_, end_ - pos_) + pos_;
        if (line.size() + (stop - pos_) > kLongestLine) {
            status_ = FileError{FileAction::Read, path_,
                                "A line in it is longer than " + std::to_string(kLongestLine >> 20) +
                                    " MB, more than Packwise holds"};
            return false;
        }
        line.append(data + pos_, stop - pos_);
        if (stop == end_) {
            pos_ = end_;
            continue;
        }
        char ending = data[stop];
        pos_ = stop + 1;
        // A CR may be followed by the LF of a CR LF pair, possibly in the next buffer.
        if (ending == '\r' && (pos_ < end_ || Fill()) && buffer_[pos_] == '\n') {
            ++pos_;
        }
        return true;
    }
}

} // namespace pkw
