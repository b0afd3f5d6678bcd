#include "clientini/StableRead.h"

#include "clientini/IniSections.h"
#include "platform/Posix.h"
#include "platform/SpareBuffers.h"

#include <bit>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace pkw {
namespace {

constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15ULL;

std::uint64_t Mixed(std::uint64_t state, std::uint64_t word) {
    state = (state ^ word) * kMix;
    return state ^ (state >> 29);
}

// Eight bytes as a word, the first byte lowest, as the bytes of a word begun in one run and ended in the next are.
std::uint64_t WordAt(const char* bytes) {
    std::uint64_t word = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&word, bytes, sizeof word); // one load, where the loop below is eight
    } else {
        for (int i = 7; i >= 0; --i) {
            word = (word << 8) | static_cast<unsigned char>(bytes[i]);
        }
    }
    return word;
}

long long NowNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Waits until the file has been left alone for kQuietMoment: at once when it was last written long enough ago,
// else after a wait, when it has not changed during it (a modification time in the future, from another clock,
// is judged by that wait alone). False when it changed.
bool LeftAlone(const LineReader& reader) {
    const long long since = NowNanoseconds() - reader.ModifiedAtOpen();
    const long long quiet = std::chrono::nanoseconds(kQuietMoment).count();
    if (since >= quiet) {
        return true;
    }
    std::this_thread::sleep_for(std::chrono::nanoseconds(since < 0 ? quiet : quiet - since));
    return !reader.ChangedSinceOpened();
}

// Whether some program has the file open for writing: one that stopped half-way through a rewrite for longer than
// kQuietMoment leaves a file that two reads agree on. A read lease is granted only on a file nobody has open for
// writing, and is given back at once; a lease broken in between is told by SIGURG, which is ignored unless a
// handler is set, rather than SIGIO, which would end the program. Where leases are not to be had (another owner, a
// file system without them), this tells nothing.
bool OpenForWriting(const std::string& path) {
    FileStatus ignored;
    const int fd = OpenOrdinaryFile(path, ignored);
    if (fd < 0) {
        return false;
    }
    bool writing = false;
    if (::fcntl(fd, F_SETSIG, SIGURG) == 0) {
        if (::fcntl(fd, F_SETLEASE, F_RDLCK) == 0) {
            ::fcntl(fd, F_SETLEASE, F_UNLCK);
        } else {
            writing = errno == EAGAIN;
        }
    }
    ::close(fd);
    return writing;
}

// Whether a second whole read of the file finds the bytes that `first` digests; `status` tells a failure.
bool SecondReadIsSame(const std::string& path, std::uint64_t first, FileStatus& status) {
    const int fd = OpenOrdinaryFile(path, status);
    if (fd < 0) {
        return false;
    }
    IniLines::Digester digest;
    // A kept buffer: a fresh one was faulted in anew at every Save.
    std::string buffer = TakeBuffer(std::size_t{1} << 16);
    buffer.resize(buffer.capacity());
    ssize_t got = 0;
    while ((got = posix::Read(fd, buffer.data(), buffer.size())) > 0) {
        digest.Add(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
    }
    GiveBackBuffer(std::move(buffer));
    if (got < 0) {
        status = ErrorFromErrno(FileAction::Read, path, errno);
    }
    ::close(fd);
    return !status && digest.Value() == first;
}

} // namespace

void IniLines::Digester::Add(std::string_view bytes) {
    length_ += bytes.size();
    std::size_t at = 0;
    // Whole words straight from the bytes once the word begun in an earlier run is full.
    while (at < bytes.size() && inWord_ != 0) {
        word_ |= std::uint64_t{static_cast<unsigned char>(bytes[at++])} << (8 * inWord_);
        if (++inWord_ == 8) {
            state_ = Mixed(state_, word_);
            word_ = 0;
            inWord_ = 0;
        }
    }
    for (; at + 8 <= bytes.size(); at += 8) {
        state_ = Mixed(state_, WordAt(bytes.data() + at));
    }
    for (; at < bytes.size(); ++at) {
        word_ |= std::uint64_t{static_cast<unsigned char>(bytes[at])} << (8 * inWord_);
        ++inWord_;
    }
}

std::uint64_t IniLines::Digester::Value() const {
    return Mixed(Mixed(state_, word_), length_);
}

FileError ChangedWhileRead(const std::string& path) {
    return FileError{FileAction::Read, path,
                     "It changed while Packwise read it, " + std::to_string(kReadAttempts) +
                         " times in a row (mIRC may be writing it); close mIRC or try again in a moment"};
}

IniLines::IniLines(const std::string& path)
    : reader_(path) {
    reader_.WatchBytes([this](std::string_view bytes) { digest_.Add(bytes); });
}

bool IniLines::Next(std::string& line) {
    if (!check_.IsEightBit() || !reader_.Next(line)) {
        return false;
    }
    check_.Look(line);
    if (!lineSeen_) {
        lineSeen_ = true;
        utf8_ = ini_sections::WithoutUtf8Mark(line).size() != line.size();
    }
    return check_.IsEightBit();
}

FileStatus IniLines::Status() const {
    return check_.IsEightBit() ? reader_.Status() : NotEightBitText(reader_.Path());
}

FileStatus ReadStably(const std::string& path, const std::function<FileStatus(IniLines&)>& consume) {
    std::string resolved = path;
    for (int attempt = 1; attempt <= kReadAttempts; ++attempt) {
        IniLines lines(path);
        resolved = lines.Path();
        if (FileStatus status = lines.Status()) {
            return status;
        }
        if (!LeftAlone(lines.Reader()) || OpenForWriting(lines.Path())) {
            std::this_thread::sleep_for(kQuietMoment / 4);
            continue;
        }
        if (FileStatus status = consume(lines)) {
            return status;
        }
        if (FileStatus status = lines.Status()) {
            return status;
        }
        // The whole file: a consumer may stop before its end.
        std::string rest;
        while (lines.Reader().Next(rest)) {
        }
        if (FileStatus status = lines.Reader().Status()) {
            return status;
        }
        if (lines.Reader().ChangedSinceOpened()) {
            continue;
        }
        FileStatus status;
        const bool same = SecondReadIsSame(lines.Path(), lines.Digest(), status);
        if (status) {
            return status;
        }
        if (same && !lines.Reader().ChangedSinceOpened() && !OpenForWriting(lines.Path())) {
            return std::nullopt;
        }
    }
    return ChangedWhileRead(resolved);
}

} // namespace pkw
