#pragma once

#include "clientini/EightBitText.h"
#include "platform/FileError.h"
#include "platform/LineReader.h"
#include "platform/LineStreams.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace pkw {

// The lines of one read of the client INI file. Reading stops at a file that is no 8-bit text, since neither a
// rewrite nor the rules read from it would be text the client reads.
class IniLines : public LineSource {
public:
    explicit IniLines(const std::string& path);

    bool Next(std::string& line) override;

    // Whether the file begins with a UTF-8 byte-order mark: the client then reads it as UTF-8 text. Known once the
    // first line has been read.
    bool IsUtf8() const { return utf8_; }

    // Why reading stopped early: the file could not be read, or is no 8-bit text. Ask after the last line.
    FileStatus Status() const;

    const std::string& Path() const { return reader_.Path(); }

    LineReader& Reader() { return reader_; }
    // The bytes read so far, in a form a second read can be compared with.
    std::uint64_t Digest() const { return digest_.Value(); }

    // A running 64-bit digest of bytes, the same whatever runs they come in.
    class Digester {
    public:
        void Add(std::string_view bytes);
        std::uint64_t Value() const;

    private:
        std::uint64_t state_ = 0x243F6A8885A308D3ULL;
        std::uint64_t word_ = 0;
        int inWord_ = 0;
        std::uint64_t length_ = 0;
    };

private:
    LineReader reader_;
    EightBitTextCheck check_;
    bool utf8_ = false;
    bool lineSeen_ = false;
    Digester digest_;
};

// How often a file that is not stable is read again before it is given up, and how long the file must have been
// left alone before a read counts.
inline constexpr int kReadAttempts = 5;
inline constexpr std::chrono::milliseconds kQuietMoment{200};

// What the user is told when every attempt found the file changing.
FileError ChangedWhileRead(const std::string& path);

// Reads the client INI file at `path` (looked up in any letter case) until one read is the user's file as it
// stands, and hands that read's lines to `consume`. mIRC writes its INI file in place, truncating it and writing it
// anew, so a read may meet an empty file or only its first part, with nothing in the file's size or times to show
// it afterwards. A read counts only when the file had not been written to for kQuietMoment before it, and a second
// whole read, after the first has been consumed, finds the same bytes in the same, unchanged file. `consume` is
// called once per attempt, from the first line each time, and must start afresh: what it made of an earlier
// attempt is no longer wanted. A failure it returns stops the reading and is returned. After kReadAttempts reads
// that did not count, nothing more is read and the failure says so.
FileStatus ReadStably(const std::string& path, const std::function<FileStatus(IniLines&)>& consume);

} // namespace pkw
