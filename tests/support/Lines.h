#pragma once

#include "platform/LineStreams.h"

#include <string>
#include <string_view>
#include <vector>

// Lines in memory for the streaming passes: a source that hands out a list of lines, a sink that collects them,
// and the line rules of the program's reader and writer.
namespace pkw::test {

class LinesSource : public LineSource {
public:
    explicit LinesSource(std::vector<std::string> lines)
        : lines_(std::move(lines)) {}
    bool Next(std::string& line) override {
        if (next_ == lines_.size()) {
            return false;
        }
        line = lines_[next_++];
        return true;
    }

private:
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};

class LinesSink : public LineSink {
public:
    void WriteLine(std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

// Lines joined from pieces, where a piece is one line or a whole block of lines.
std::vector<std::string> Lines(std::initializer_list<std::vector<std::string>> pieces);

// `piece` written `times` times over.
std::string Repeated(std::string_view piece, int times);

// Lines as the line reader finds them: up to CR LF, LF or a lone CR; a last line without a line end counts.
std::vector<std::string> SplitLines(std::string_view bytes);

// Whether the bytes are lines that each end in CR LF, with no CR or LF anywhere else; whether a line holds either.
bool IsCrLfText(std::string_view bytes);
bool HoldsLineBreak(std::string_view line);

} // namespace pkw::test
