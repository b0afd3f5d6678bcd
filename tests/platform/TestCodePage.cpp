/*
 * Checks conversion between Windows code page bytes and UTF-16 or UTF-8. Text is decoded and
 * encoded back to show that nothing is lost, then characters outside the code page, malformed
 * UTF-8 and unrecognised code page numbers are tried. A conversion that cannot be exact gives
 * `nullopt`, not a substitute character.
 */
#include "platform/CodePage.h"

#include <gtest/gtest.h>

namespace pkw {
namespace {

TEST(CodePage, EightBitTextRoundTripsByteForByte) {
    const CodePage western("1252");
    struct Row {
        const char* name;
        std::string bytes;
        std::u16string text;
    };
    // Byte 0x81 has no character in Windows-1252, so it decodes to the lone surrogate U+DC81
    // (0xDC00 + 0x81), from which Encode can restore the byte.
    const Row rows[] = {
        {"ascii", "Tools, part 1", u"Tools, part 1"},
        {"accents", "Caf\xE9 \xC0 la cr\xE8me", u"Caf\u00E9 \u00C0 la cr\u00E8me"},
        {"euro and quotes", "\x80 \x93x\x94", u"\u20AC \u201Cx\u201D"},
        {"a byte with no character keeps its place", std::string("a\x81z"), u"a\xDC81z"},
        {"every byte at once",
         [] {
             std::string all;
             for (int b = 1; b < 256; ++b) {
                 all += static_cast<char>(b);
             }
             return all;
         }(),
         u""},
    };
    for (const Row& row : rows) {
        const std::u16string decoded = western.Decode(row.bytes);
        // A row without expected text, such as the one with bytes 1 to 255, is checked by its
        // round trip alone.
        if (!row.text.empty()) {
            EXPECT_EQ(decoded, row.text) << row.name;
        }
        EXPECT_EQ(western.Encode(decoded), row.bytes) << row.name;
    }
}

TEST(CodePage, ACharacterTheCodePageLacksCannotBeEncoded) {
    const CodePage western("1252");
    EXPECT_EQ(western.Encode(u"caf\u00E9"), "caf\xE9");
    EXPECT_EQ(western.Encode(u"\u0101"), std::nullopt) << "a with macron is no Windows-1252 character";
    EXPECT_EQ(western.Encode(u"\u4E2D"), std::nullopt);
    const CodePage central("1250");
    EXPECT_EQ(central.Name(), "Windows-1250");
    // The literal is split because a hex escape takes every hex digit after it: `\xF3d` would be
    // read as one escape.
    EXPECT_EQ(central.Encode(u"\u0141\u00F3d\u017A"), "\xA3\xF3"
                                                      "d\x9F");
}

TEST(CodePage, NativeNamesAreConvertedFromUtf8) {
    const CodePage western("1252");
    EXPECT_EQ(western.FromUtf8("R\xC3\xA9sum\xC3\xA9.pdf"), "R\xE9sum\xE9.pdf");
    EXPECT_EQ(western.FromUtf8("plain.zip"), "plain.zip");
    EXPECT_EQ(western.FromUtf8("bad\xFF.zip"), std::nullopt) << "not valid UTF-8";
    EXPECT_EQ(western.FromUtf8("\xE4\xB8\xAD.txt"), std::nullopt) << "no such character in the code page";
    EXPECT_EQ(western.ToUtf8("R\xE9sum\xE9.pdf"), "R\xC3\xA9sum\xC3\xA9.pdf");
}

TEST(CodePage, AnUnknownNumberIsTakenAsWestern) {
    EXPECT_EQ(CodePage("99999").Name(), "Windows-1252");
    EXPECT_EQ(CodePage("").Name(), "Windows-1252");
}

} // namespace
} // namespace pkw
