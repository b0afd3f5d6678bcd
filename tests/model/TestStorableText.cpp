/*
 * Checks which bytes StorableText replaces and that the others pass through.
 */
#include "model/StorableText.h"

#include <gtest/gtest.h>

namespace pkw {
namespace {

TEST(StorableText, TurnsDoubleQuotesIntoApostrophesLineBreaksIntoBlanksAndKeepsEveryOtherByte) {
    EXPECT_EQ(StorableText("say \"hi\""), "say 'hi'");
    // CR and LF are replaced one by one, so a CR LF pair leaves two blanks.
    EXPECT_EQ(StorableText("pasted\r\ntwo\nlines\r"), "pasted  two lines ") << "a line break would split a rule";
    // The length of 7 keeps the text from ending at the NUL.
    const std::string bytes("a\0b\xe9,c\t", 7);
    EXPECT_EQ(StorableText(bytes), bytes);
}

} // namespace
} // namespace pkw
