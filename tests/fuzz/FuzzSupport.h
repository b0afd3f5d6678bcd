#pragma once

// What the fuzz targets share beyond tests/support: a scratch folder, the property check, and models made from
// fuzz input. A broken property ends the run with a message, which libFuzzer reports as a crash.

#include "model/Model.h"
#include "tests/support/ClientReference.h"
#include "tests/support/Files.h"
#include "tests/support/Lines.h"
#include "tests/support/Seams.h"

#include <cstddef>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pkw::fuzz {

using namespace pkw::test;

// Prints what broke and aborts; libFuzzer saves the input.
[[noreturn]] void Fail(const std::string& what);
inline void Require(bool holds, const std::string& what) {
    if (!holds) {
        Fail(what);
    }
}

// Collects lines like LinesSink and breaks the property when one holds a CR or LF: the file writer ends every line
// itself, so such a line would split a line of the file.
class LineBreakCheckingSink : public LinesSink {
public:
    explicit LineBreakCheckingSink(std::string file)
        : file_(std::move(file)) {}
    void WriteLine(std::string_view line) override {
        Require(!HoldsLineBreak(line), "a line with a CR or LF inside goes to " + file_);
        LinesSink::WriteLine(line);
    }

private:
    std::string file_;
};

// UTF-16 text as set-up and Save tell it apart: its byte-order mark, or a NUL byte in its first eight lines.
bool IsUtf16(std::string_view bytes);

// A folder of this process's own, ending in "/", removed when the process exits normally.
const std::string& ScratchDir();

// The input split at its first occurrence of `separator`: what stands before it, and what after (empty when the
// separator is not there). Seeds from the fixtures are whole files and land in the first part.
std::pair<std::string_view, std::string_view> SplitInput(const std::uint8_t* data, std::size_t size,
                                                         std::string_view separator);

// A model whose every value is any bytes, quotes and line breaks included.
Model AnyModel(FuzzedDataProvider& data);

// A model as the program can hold one: its texts as the windows store them (StorableText), its file names as
// the picker lets them in (PickRefusal), sizes as digits.
Model ProgramModel(FuzzedDataProvider& data);

} // namespace pkw::fuzz
