#include "platform/AtomicWriter.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Files.h"
#include "platform/Posix.h"

namespace pkw {
namespace {
constexpr std::size_t kFlushAt = 1 << 16;

mode_t CreationMode() {
    static const mode_t mode = [] {
        mode_t mask = ::umask(0);
        ::umask(mask);
        return static_cast<mode_t>(0666 & ~mask);
    }();
    return mode;
}

// The file that a write to `target` must replace: the existing file in any letter case, and through a symbolic link
// the file it points to, so that a linked client INI file stays linked.
std::string ReplacedFile(const std::string& target) {
    std::string actual = ResolveCase(target);
    struct stat info {};
    if (::lstat(actual.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        char resolved[PATH_MAX];
        if (::realpath(actual.c_str(), resolved) != nullptr) {
            return resolved;
        }
    }
    return actual;
}
} // namespace

AtomicWriter::AtomicWriter(const std::string& target) : target_(ReplacedFile(target)) {
    tempPath_ = posix::DirectoryOf(target_) + "/." + posix::NameOf(target_) + ".pkw-XXXXXX";
    fd_ = posix::MakeTemp(tempPath_);
    if (fd_ < 0) {
        status_ = ErrorFromErrno("write", target_, errno);
        tempPath_.clear();
        return;
    }
    buffer_.reserve(kFlushAt + 4096);
}

AtomicWriter::~AtomicWriter() {
    if (!done_) {
        Discard();
    }
}

void AtomicWriter::Write(std::string_view bytes) {
    if (status_) {
        return;
    }
    buffer_.append(bytes);
    if (buffer_.size() >= kFlushAt) {
        Flush();
    }
}

void AtomicWriter::WriteLine(std::string_view line) {
    if (status_) {
        return;
    }
    buffer_.append(line);
    buffer_.append("\r\n");
    if (buffer_.size() >= kFlushAt) {
        Flush();
    }
}

void AtomicWriter::Flush() {
    if (status_ || buffer_.empty()) {
        return;
    }
    if (!posix::WriteAll(fd_, buffer_.data(), buffer_.size())) {
        status_ = ErrorFromErrno("write", target_, errno);
    }
    buffer_.clear();
}

FileStatus AtomicWriter::Commit() {
    if (done_) {
        return status_;
    }
    Flush();
    if (!status_) {
        // The new file takes the permissions of the one it replaces.
        struct stat old {};
        mode_t mode = ::stat(target_.c_str(), &old) == 0 ? (old.st_mode & 07777) : CreationMode();
        if (::fchmod(fd_, mode) != 0 || posix::Sync(fd_) != 0) {
            status_ = ErrorFromErrno("write", target_, errno);
        }
    }
    if (fd_ >= 0) {
        if (posix::Close(fd_) != 0 && !status_) {
            status_ = ErrorFromErrno("write", target_, errno);
        }
        fd_ = -1;
    }
    if (!status_ && posix::Rename(tempPath_, target_) != 0) {
        status_ = ErrorFromErrno("replace", target_, errno);
    }
    if (status_) {
        Discard();
        return status_;
    }
    done_ = true;
    // Make the rename itself durable; the new file is complete either way.
    int dir = ::open(posix::DirectoryOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return std::nullopt;
}

void AtomicWriter::Discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!tempPath_.empty()) {
        ::unlink(tempPath_.c_str());
        tempPath_.clear();
    }
    if (!status_) {
        status_ = FileError{"write", target_, "The write was abandoned"};
    }
    done_ = true;
}

} // namespace pkw
