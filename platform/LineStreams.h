#pragma once

#include "platform/AtomicWriter.h"

#include <string>
#include <string_view>

namespace pkw {

// Lines coming in: Next fills `line` (without its line end) and returns false after the last line.
class LineSource {
public:
    virtual ~LineSource() = default;
    virtual bool Next(std::string& line) = 0;
};

// Lines going out; the sink ends each one with CR LF.
class LineSink {
public:
    virtual ~LineSink() = default;
    virtual void WriteLine(std::string_view line) = 0;
};

// An atomically written file as a LineSink; commit the writer afterwards.
class FileLineSink : public LineSink {
public:
    explicit FileLineSink(AtomicWriter& writer)
        : writer_(writer) {}
    void WriteLine(std::string_view line) override { writer_.WriteLine(line); }

private:
    AtomicWriter& writer_;
};

} // namespace pkw
