/*
 * Converts text between a Windows code page, UTF-16 and UTF-8 through iconv. The constructor opens
 * one converter per direction; the conversions reset it with Ready and run it in Convert, whose
 * callback decides what becomes of input iconv refuses. Decode and Encode form a round trip that
 * carries undecodable bytes along, while FromUtf8 and Encode give nothing when a character does
 * not fit. The const methods change converter state, so two threads must not use one converter at
 * once.
 */
#include "platform/CodePage.h"

#include <cerrno>
#include <iconv.h>
#include <memory>

namespace pkw {
namespace {

// Where byte 0x81 cannot be decoded it becomes 0xDC00 + 0x81 = U+DC81, and Encode subtracts the
// base to get 0x81 back.
constexpr char16_t kEscapeBase = 0xDC00; // lone low surrogates U+DC80..U+DCFF carry undecodable bytes

struct IconvCloser {
    void operator()(void* handle) const { iconv_close(static_cast<iconv_t>(handle)); }
};
using Converter = std::unique_ptr<void, IconvCloser>;

Converter Open(const std::string& to, const std::string& from) {
    iconv_t handle = iconv_open(to.c_str(), from.c_str());
    // iconv_open reports failure as -1, not null; turned into null, it makes the Converter test
    // false and is never passed to iconv_close.
    return Converter(handle == reinterpret_cast<iconv_t>(-1) ? nullptr : handle);
}

// A shared converter, back in its initial state.
void* Ready(const std::shared_ptr<void>& converter) {
    iconv(static_cast<iconv_t>(converter.get()), nullptr, nullptr, nullptr, nullptr);
    return converter.get();
}

bool IsAscii(std::string_view bytes) {
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

bool IsEscape(char16_t unit) {
    return unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF;
}

// Converts all of `in` with `converter`, appending to `out`. On a sequence the converter cannot take, `onInvalid` is
// told where it stands and returns how many input bytes to step over (0: give up, false is returned).
template <typename OnInvalid>
bool Convert(void* converter, std::string_view in, std::string& out, OnInvalid onInvalid) {
    char* input = const_cast<char*>(in.data());
    std::size_t inputLeft = in.size();
    char buffer[4096];
    while (inputLeft > 0) {
        char* output = buffer;
        std::size_t outputLeft = sizeof buffer;
        const std::size_t result = iconv(static_cast<iconv_t>(converter), &input, &inputLeft, &output, &outputLeft);
        // What was converted before the stop goes out first, so that whatever onInvalid appends
        // lands in its right place. A full buffer (E2BIG) is no error: the loop goes on with the
        // rest.
        out.append(buffer, static_cast<std::size_t>(output - buffer));
        if (result != static_cast<std::size_t>(-1) || errno == E2BIG) {
            continue;
        }
        const std::size_t skip = onInvalid(static_cast<std::size_t>(input - in.data()));
        if (skip == 0 || skip > inputLeft) {
            return false;
        }
        input += skip;
        inputLeft -= skip;
        iconv(static_cast<iconv_t>(converter), nullptr, nullptr, nullptr, nullptr);
    }
    return true;
}

std::u16string FromUtf16Bytes(const std::string& bytes) {
    std::u16string text(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Low byte first whatever the host's byte order, to match UTF-16LE: 0xE9 0x00 gives
        // U+00E9.
        text[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                        (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    }
    return text;
}

std::string ToUtf16Bytes(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size() * 2);
    for (char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

// The lead bytes of the double-byte code pages Windows has as ANSI code pages; every other has none.
const std::array<bool, 256>* LeadBytesOf(const std::string& number) {
    // The default second range, 0 to -1, holds no byte, so a code page with a single range passes
    // just that one.
    auto range = [](int low, int high, int secondLow = 0, int secondHigh = -1) {
        std::array<bool, 256> leads{};
        for (int byte = 0; byte < 256; ++byte) {
            leads[byte] = (byte >= low && byte <= high) || (byte >= secondLow && byte <= secondHigh);
        }
        return leads;
    };
    static const std::array<bool, 256> none{};
    static const std::array<bool, 256> japanese = range(0x81, 0x9F, 0xE0, 0xFC);
    static const std::array<bool, 256> otherAsian = range(0x81, 0xFE);
    if (number == "932") {
        return &japanese;
    }
    return number == "936" || number == "949" || number == "950" ? &otherAsian : &none;
}

} // namespace

CodePage::CodePage(std::string_view windowsNumber) {
    std::string number(windowsNumber);
    if (!number.empty()) {
        toUtf16_ = Open("UTF-16LE", "CP" + number);
    }
    if (!toUtf16_) {
        // Also reached for a number iconv does not know; the name and lead bytes then follow 1252
        // too.
        number = "1252";
        toUtf16_ = Open("UTF-16LE", "CP" + number);
    }
    const std::string iconvName = "CP" + number;
    name_ = "Windows-" + number;
    leadBytes_ = LeadBytesOf(number);
    fromUtf16_ = Open(iconvName, "UTF-16LE");
    fromUtf8_ = Open(iconvName, "UTF-8");
    toUtf8_ = Open("UTF-8", iconvName);
}

std::u16string CodePage::Decode(std::string_view bytes) const {
    if (IsAscii(bytes)) {
        return std::u16string(bytes.begin(), bytes.end());
    }
    std::string utf16;
    // The callback steps over one byte, so Convert cannot fail here and its result is not needed.
    // The byte after a bad one is tried afresh.
    Convert(Ready(toUtf16_), bytes, utf16, [&](std::size_t at) {
        // Stands in for the byte, so that encoding gives it back.
        const char16_t escape = kEscapeBase + static_cast<unsigned char>(bytes[at]);
        utf16 += static_cast<char>(escape & 0xFF);
        utf16 += static_cast<char>(escape >> 8);
        return std::size_t{1};
    });
    return FromUtf16Bytes(utf16);
}

std::optional<std::string> CodePage::Encode(std::u16string_view text) const {
    void* const converter = Ready(fromUtf16_);
    std::string bytes;
    std::size_t start = 0;
    // Runs one past the end so that the text after the last escape is converted too. "A", U+DC81,
    // "B" gives the run "A", the byte 0x81, then the run "B"; neighbouring escapes leave an empty
    // run, which adds nothing.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !IsEscape(text[i])) {
            continue;
        }
        const std::string run = ToUtf16Bytes(text.substr(start, i - start));
        if (!Convert(converter, run, bytes, [](std::size_t) { return std::size_t{0}; })) {
            return std::nullopt;
        }
        if (i < text.size()) {
            bytes += static_cast<char>(text[i] - kEscapeBase);
        }
        start = i + 1;
    }
    return bytes;
}

std::optional<std::string> CodePage::FromUtf8(std::string_view utf8) const {
    if (IsAscii(utf8)) {
        return std::string(utf8);
    }
    std::string bytes;
    // A zero step makes Convert give up at the first bad or unencodable character, and the bytes
    // made so far are dropped.
    if (!Convert(Ready(fromUtf8_), utf8, bytes, [](std::size_t) { return std::size_t{0}; })) {
        return std::nullopt;
    }
    return bytes;
}

std::string CodePage::ToUtf8(std::string_view bytes) const {
    if (IsAscii(bytes)) {
        return std::string(bytes);
    }
    std::string utf8;
    Convert(Ready(toUtf8_), bytes, utf8, [&](std::size_t) {
        // Unlike Decode's escape, this mark does not tell which byte stood there, so the result
        // cannot be turned back.
        utf8 += "\xEF\xBF\xBD";
        return std::size_t{1};
    });
    return utf8;
}

} // namespace pkw
