/*
 * Checks that FromBytes and ToBytes undo each other, and that ToBytesKeeping gives back the stored
 * bytes while the shown text is unchanged.
 */
#include "ui/qt/Text.h"

#include <gtest/gtest.h>

namespace pkw::qt {
namespace {

TEST(Text, LocaleTextRoundTrips) {
    const std::string bytes = "Caf\xc3\xa9 #1, 100%";
    EXPECT_EQ(ToBytes(FromBytes(bytes)), bytes);
    EXPECT_EQ(FromBytes(bytes), QString::fromLocal8Bit("Caf\xc3\xa9 #1, 100%"));
}

TEST(Text, EmbeddedNulIsKept) {
    // The length is given because a constructor without it would stop at the NUL and keep one
    // byte.
    const std::string bytes("a\0b", 3);
    EXPECT_EQ(FromBytes(bytes).size(), 3);
    EXPECT_EQ(ToBytes(FromBytes(bytes)), bytes);
}

TEST(Text, UntouchedBoxKeepsBytesTheLocaleCannotDecode) {
    // Neither ff nor fe occurs in UTF-8, so there the shown text alone could not give them back.
    const std::string stored = "old \xff\xfe name";
    const QString shown = FromBytes(stored);
    EXPECT_EQ(ToBytesKeeping(shown, stored), stored);
}

TEST(Text, EditedBoxGivesItsNewText) {
    const std::string stored = "old \xff name";
    EXPECT_EQ(ToBytesKeeping(QStringLiteral("new name"), stored), "new name");
    EXPECT_EQ(ToBytesKeeping(QString(), stored), "");
}

} // namespace
} // namespace pkw::qt
