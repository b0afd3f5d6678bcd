#pragma once

// What the fuzz targets share: a scratch folder, quiet message boxes, the line splitting of the line reader, and
// models made from fuzz input. A broken property ends the run with a message, which libFuzzer reports as a crash.

#include "model/Model.h"
#include "platform/Messages.h"

#include <cstddef>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pkw::fuzz {

// Prints what broke and aborts; libFuzzer saves the input.
[[noreturn]] void Fail(const std::string& what);
inline void Require(bool holds, const std::string& what) {
    if (!holds) {
        Fail(what);
    }
}

// A folder of this process's own, ending in "/", removed when the process exits normally.
const std::string& ScratchDir();

// Answers every message box with its default button and counts the errors.
class QuietMessages : public Messages {
public:
    MessageAnswer Show(const std::string& text, const std::string& title, MessageIcon icon,
                       MessageButtons buttons) override;
    int errors = 0;
    std::string lastText;
};

// Lines as the line reader finds them: up to CR LF, LF or a lone CR; a last line without a line end counts.
std::vector<std::string> SplitLines(std::string_view bytes);

// Each line followed by CR LF.
std::string JoinCrLf(const std::vector<std::string>& lines);

// Whether the bytes are lines that each end in CR LF, with no CR or LF anywhere else.
bool IsCrLfText(std::string_view bytes);

// The name of the section a line opens, in capitals, as the client reads it, or nothing: a "[" after blanks (space,
// tab, VT, FF, ^Z) with a "]" after it; the name is what stands between it and the last "]", blanks around it cut.
// `firstLine`: a UTF-8 byte-order mark before it does not count.
std::optional<std::string> ClientSectionName(std::string_view line, bool firstLine);

// UTF-16 text as set-up and Save tell it apart: its byte-order mark, or a NUL byte in its first eight lines.
bool IsUtf16(std::string_view bytes);

// Whether a line holds a CR or LF.
bool HoldsLineBreak(std::string_view line);

void WriteBytes(const std::string& path, std::string_view bytes);
std::string ReadBytes(const std::string& path);

// The input split at its first occurrence of `separator`: what stands before it, and what after (empty when the
// separator is not there). Seeds from the fixtures are whole files and land in the first part.
std::pair<std::string_view, std::string_view> SplitInput(const std::uint8_t* data, std::size_t size,
                                                         std::string_view separator);

// A model whose every value is any bytes, quotes and line breaks included.
Model AnyModel(FuzzedDataProvider& data);

// A model as the program can hold one: its texts as the windows store them (TextForModel), its file names as
// the picker lets them in (PathIsSafeForClient), sizes as digits.
Model ProgramModel(FuzzedDataProvider& data);

} // namespace pkw::fuzz
