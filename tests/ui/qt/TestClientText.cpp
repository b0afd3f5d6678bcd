/*
 * Tests the conversion between the bytes of a Windows code page and the Unicode text shown in a
 * box. The first tests call the conversion directly, for whole texts, for bytes without a
 * character and for characters without a byte. The last one attaches it to a real QLineEdit and
 * types into it.
 */
#include "tests/ui/support/ModalScript.h"
#include "ui/qt/ClientText.h"

#include <QLineEdit>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

namespace pkw::qt {
namespace {

// The same text in both forms, with the code page that links them.
struct RoundTrip {
    const char* name;
    const char* codePage;
    std::string bytes; // as a list file holds them
    QString shown;
};

// Used by GoogleTest to print a failing row by its name.
void PrintTo(const RoundTrip& row, std::ostream* out) {
    *out << row.name;
}

class ClientTextRoundTrip : public testing::TestWithParam<RoundTrip> {};

// Checks both directions, then StoreKeeping with a text that was not edited, which must give back
// the original bytes.
TEST_P(ClientTextRoundTrip, ShowsTheCodePagesCharactersAndStoresTheSameBytes) {
    const ClientText text{CodePage(GetParam().codePage)};
    EXPECT_EQ(text.Show(GetParam().bytes), GetParam().shown);
    EXPECT_EQ(text.Store(GetParam().shown), GetParam().bytes);
    EXPECT_EQ(text.StoreKeeping(text.Show(GetParam().bytes), GetParam().bytes), GetParam().bytes);
}

// The code page decides what a byte means: 0xE6 is a Cyrillic letter in 1251 but a Latin one in
// 1252. The euro sign is one byte, 0x80, in 1252.
INSTANTIATE_TEST_SUITE_P(
    Table, ClientTextRoundTrip,
    testing::Values(RoundTrip{"ascii", "1252", "Best of #1, 100%", QStringLiteral("Best of #1, 100%")},
                    RoundTrip{"western_accent", "1252", "Caf\xe9", QStringLiteral("Caf\u00e9")},
                    RoundTrip{"euro_sign_of_1252", "1252", "5 \x80", QStringLiteral("5 \u20ac")},
                    RoundTrip{"cyrillic_of_1251", "1251", "\xe6\xf3\xea", QStringLiteral("\u0436\u0443\u043a")}),
    [](const testing::TestParamInfo<RoundTrip>& row) { return row.param.name; });

// 0x81 is no character of Windows-1252: it shows as a stand-in, and an edit elsewhere in the box keeps the byte.
TEST(ClientText, AnUndefinedByteSurvivesAnEditOfTheRestOfTheBox) {
    const ClientText text{CodePage("1252")};
    const QString shown = text.Show("a\x81z");
    // The undefined byte must still take up one place in the shown text; the edit below is made on
    // that text.
    ASSERT_EQ(shown.size(), 3);
    // The original bytes are passed along so that the unchanged part can be taken from them. Only
    // the added blank and accented letter are converted, to 0x20 and 0xE9.
    EXPECT_EQ(text.StoreKeeping(shown + QStringLiteral(" \u00e9"), "a\x81z"), "a\x81z \xe9");
}

TEST(ClientText, ACharacterTheCodePageLacksIsNamedAndNeverStoredAsUtf8) {
    const ClientText text{CodePage("1252")};
    const QString typed = QStringLiteral("Caf\u00e9 \u0436 \U0001F600");
    // One missing character is enough for Store to return nothing, so no partly converted text
    // comes out of it.
    EXPECT_EQ(text.Store(typed), std::nullopt);
    EXPECT_EQ(text.FirstMissing(typed), QStringLiteral("\u0436"));
    // The emoji takes two UTF-16 units in a QString and must be reported whole, not as half a
    // pair.
    EXPECT_EQ(text.FirstMissing(QStringLiteral("x\U0001F600")), QStringLiteral("\U0001F600"));
    EXPECT_EQ(text.FirstMissing(QStringLiteral("Caf\u00e9")), std::nullopt);
    // StoreKeeping does return a text here, with one question mark for each missing character; the
    // emoji gives one, not two.
    EXPECT_EQ(text.StoreKeeping(typed, ""), "Caf\xe9 ? ?");
}

TEST(ClientText, ABoxRefusesACharacterTheCodePageLacksAndSaysWhy) {
    const ClientText text{CodePage("1252")};
    QLineEdit box;
    AcceptOnlyClientText(box, text);
    // The box has to be in an active window before it can take the focus and the typed keys.
    test::ShowActive(box);
    box.setFocus();
    test::TypeCharacters(box, QStringLiteral("Caf\u00e9"));
    EXPECT_EQ(box.text(), QStringLiteral("Caf\u00e9"));
    // Characters that are accepted must not bring up the message, so its later appearance belongs
    // to the refused one.
    EXPECT_FALSE(QToolTip::isVisible());

    test::TypeCharacters(box, QStringLiteral("\u0436"));
    EXPECT_EQ(box.text(), QStringLiteral("Caf\u00e9")) << "the character is refused";
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("\"\u0436\" cannot be typed here: mIRC reads this text in "
                                               "Windows-1252, which has no such character."));
    // Typing goes on normally after a refusal, and the final text can be stored in full.
    QTest::keyClicks(&box, QStringLiteral(" au lait"));
    EXPECT_EQ(text.Store(box.text()), "Caf\xe9 au lait");
}

} // namespace
} // namespace pkw::qt
