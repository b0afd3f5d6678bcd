#pragma once

#include "platform/FileError.h"

#include <string>

namespace pkw {

// Streams a text file line by line, with a fixed buffer, so memory does not grow with the file. A line ends at
// CR LF, LF or a lone CR; the line end is not part of the line. Every other byte is kept as it is.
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
        long long size = 0, seconds = 0, nanoseconds = 0;
        bool operator==(const Stamp&) const = default;
    };
    Stamp opened_;
};

// How often a file that changes while it is read is read again before it is given up, and what the user is told then.
inline constexpr int kReadAttempts = 3;
FileError ChangedWhileRead(const std::string& path);

} // namespace pkw
