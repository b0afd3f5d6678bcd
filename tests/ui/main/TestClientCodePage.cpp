#include "tests/ui/main/MainWindowFixture.h"

#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

namespace pkw::test {
namespace {

// The list's texts are the client's, in its code page: shown as the client shows them, saved back byte for byte.
struct CodePageCase {
    const char* name;
    const char* codePage;
    std::string description; // as the list file holds it
    QString shown;
    QString typed;          // added at the end of the description
    std::string typedBytes; // what the addition is stored as; empty when the code page lacks it
};

void PrintTo(const CodePageCase& row, std::ostream* out) {
    *out << row.name;
}

class ListTextInTheCodePage : public MainWindowTest, public testing::WithParamInterface<CodePageCase> {
protected:
    ListTextInTheCodePage() {
        WriteFile(wine.ClientIni(), SampleClientIni());
        env.CodePage = GetParam().codePage;
        model.List.Packs[1].Description = GetParam().description;
        model.List.Packs[2].Description = "untouched " + GetParam().description;
    }
};

TEST_P(ListTextInTheCodePage, IsShownDecodedAndAnEditIsSavedInTheSameBytes) {
    const CodePageCase& row = GetParam();
    Open();
    EXPECT_EQ(Box(0).text(), row.shown);

    Click("EntryDesc0");
    QTest::keyClick(&Box(0), Qt::Key_End);
    TypeCharacters(Box(0), row.typed);
    const bool refused = row.typedBytes.empty();
    EXPECT_EQ(QToolTip::isVisible(), refused);
    Click("Save");
    EXPECT_EQ(messages.shown.back().text, "Done Saving Offer List #1...");

    const std::string expected = row.description + row.typedBytes;
    EXPECT_EQ(model.List.Packs[1].Description, expected);
    EXPECT_EQ(Box(0).text(), row.shown + (refused ? QString() : row.typed));
    const std::vector<std::string> lines = SplitCrLf(ReadFile(program.file("PKW1.INI")));
    ASSERT_EQ(lines.size(), 97u);
    EXPECT_EQ(lines[10], "\"" + expected + "\"");
    EXPECT_EQ(lines[14], "\"untouched " + row.description + "\"");
    const std::string offer = ReadFile(program.file("remote.add"));
    EXPECT_NE(offer.find(expected), std::string::npos) << "the client reads the text in its own code page";
}

INSTANTIATE_TEST_SUITE_P(Table, ListTextInTheCodePage,
                         testing::Values(CodePageCase{"western", "1252", "Caf\xe9", QStringLiteral("Caf\u00e9"),
                                                      QStringLiteral(" cr\u00e8me"), " cr\xe8me"},
                                         CodePageCase{"cyrillic", "1251", "\xe6\xf3\xea",
                                                      QStringLiteral("\u0436\u0443\u043a"), QStringLiteral(" \u0436"),
                                                      " \xe6"},
                                         CodePageCase{"western_refuses_cyrillic", "1252", "Caf\xe9",
                                                      QStringLiteral("Caf\u00e9"), QStringLiteral("\u0436"), ""},
                                         CodePageCase{"cyrillic_refuses_an_accent_it_lacks", "1251", "\xe6",
                                                      QStringLiteral("\u0436"), QStringLiteral("\u00e9"), ""}),
                         [](const testing::TestParamInfo<CodePageCase>& entry) { return entry.param.name; });

// A list made on Windows names its files by DOS paths, which are the client's text too.
TEST_F(MainWindowTest, ADosPathIsShownInTheClientsCodePage) {
    env.CodePage = "1252";
    model.List.Packs[1].Files[1] = {"C:\\OFFER\\CAF\xc9.ZIP", "2048"};
    Open();
    EXPECT_EQ(SlotCaption(1), "C:\\OFFER\\CAF\u00c9.ZIP - 2kb");
}

} // namespace
} // namespace pkw::test
