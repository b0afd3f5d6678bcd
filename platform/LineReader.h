#pragma once

#include "platform/FileError.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace pkw {

// The longest line a reader holds: a longer one (a file of NUL bytes with no line end, say) is a read failure
// rather than memory without end.
inline constexpr std::size_t kLongestLine = std::size_t{16} << 20;

// Streams a text file line by line, with a fixed buffer, so memory does not grow with the file. A line ends at
// CR LF, LF or a lone CR; the line end is not part of the line. Every other byte is kept as it is. Only an ordinary
// file is read: a FIFO, a device or a folder is a failure, found without waiting on it.
class LineReader {
public:
    explicit LineReader(const std::string& path); // looked up in any letter case
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // Open or read failure; check after Next returns false to tell the end of the file from an error.
    const FileStatus& Status() const { return status_; }

    // Reads the next line into `line`. False at the end of the file or on an error.
    bool Next(std::string& line);

    // Path actually opened (after the letter-case lookup).
    const std::string& Path() const { return path_; }

    // Whether another program changed the file since it was opened: it was written to (size or modification time),
    // or the path now names another file. Ask after the last line; a file read while it changed may hold neither
    // its old nor its new lines.
    bool ChangedSinceOpened() const;

    // When the file was last written to, as it stood when it was opened (nanoseconds since the epoch).
    long long ModifiedAtOpen() const { return opened_.seconds * 1'000'000'000LL + opened_.nanoseconds; }

    // Called with every run of bytes as it is read, before it is split into lines.
    void WatchBytes(std::function<void(std::string_view)> watch) { watch_ = std::move(watch); }

private:
    bool Fill();

    std::string path_;
    int fd_ = -1;
    FileStatus status_;
    std::string buffer_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    bool eof_ = false;
    struct Stamp {
        unsigned long long device = 0, inode = 0;
        long long size = 0, seconds = 0, nanoseconds = 0, changeSeconds = 0, changeNanoseconds = 0;
        bool operator==(const Stamp&) const = default;
    };
    Stamp opened_;
    std::function<void(std::string_view)> watch_;
};

// Opens `path` for reading only when it is an ordinary file: a FIFO is opened without waiting for a writer, and a
// device, a FIFO or a folder is refused with a message naming the file. A file descriptor, or -1 with `status` set.
int OpenOrdinaryFile(const std::string& path, FileStatus& status);

} // namespace pkw
