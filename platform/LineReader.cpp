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

template <typename Stamp> Stamp StampOf(const struct stat& info) {
    return Stamp{static_cast<unsigned long long>(info.st_dev), static_cast<unsigned long long>(info.st_ino),
                 static_cast<long long>(info.st_size), static_cast<long long>(info.st_mtim.tv_sec),
                 static_cast<long long>(info.st_mtim.tv_nsec)};
}

} // namespace

FileError ChangedWhileRead(const std::string& path) {
    return FileError{FileAction::Read, path,
                     "It changed while Packwise read it, " + std::to_string(kReadAttempts) +
                         " times in a row (mIRC may be writing it); close mIRC or try again in a moment"};
}

LineReader::LineReader(const std::string& path)
    : path_(ResolveCase(path)) {
    fd_ = posix::Open(path_, O_RDONLY);
    if (fd_ < 0) {
        status_ = ErrorFromErrno(FileAction::Read, path_, errno);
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
