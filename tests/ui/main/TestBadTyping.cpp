#include "tests/ui/main/MainWindowFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace pkw::test {
namespace {

// What the user types or pastes must reach every file as text on one line, however much or odd it is.
class BadInputTyped : public MainWindowTest {
protected:
    BadInputTyped() { WriteFile(wine.ClientIni(), SampleClientIni()); }

    void Save() {
        Click("Save");
        ASSERT_FALSE(messages.shown.empty());
        EXPECT_EQ(messages.shown.back().text, "Done Saving Offer List #1...");
    }

    // Every file Save writes is lines ended by CR LF, with no CR or LF anywhere else (SplitCrLf fails on those).
    void ExpectEverySavedFileIsCrLfText() {
        for (const char* name : {"PKW1.INI", "remote.add", "remote.old", "numofile.dis", "offer.dis"}) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(std::filesystem::exists(program.file(name)));
            SplitCrLf(ReadFile(program.file(name)));
        }
    }

    // Reads list 1 back from its file, as switching to it does, dropping the change made in memory.
    void Reload() {
        messages.answers = {MessageAnswer::No};
        ListItem(1).trigger();
        ASSERT_GE(messages.shown.size(), 2u);
        EXPECT_EQ(messages.shown[messages.shown.size() - 2].text, "Save changes to offer list #1?");
        EXPECT_EQ(messages.shown.back().text, "Offer List #1 Loaded...");
    }
};

TEST_F(BadInputTyped, AMegabytePastedIntoADescriptionIsKeptAsTheBoxShowsItOnOneLine) {
    std::string pasted;
    while (pasted.size() < (1u << 20)) {
        pasted += "line " + std::to_string(pasted.size()) + " of a \"huge\" paste\r\n";
    }
    Open();
    Click("EntryDesc0");
    QGuiApplication::clipboard()->setText(QString::fromStdString(pasted));
    QTest::keyClick(&Box(0), Qt::Key_V, Qt::ControlModifier);
    ASSERT_FALSE(Box(0).text().isEmpty()) << "the paste did not arrive";
    Click("Entries2");

    const std::string stored = model.List.Packs[1].Description;
    EXPECT_EQ(Box(0).text().toStdString(), stored) << "what the box shows is what is kept";
    EXPECT_EQ(stored.find_first_of("\r\n\""), std::string::npos);
    EXPECT_EQ(stored.rfind("line 0 of a 'huge' paste  line ", 0), 0u) << stored.substr(0, 80);

    SaveAnywayAfterTheCheck(); // its one line is far longer than the server relays
    Save();
    ExpectEverySavedFileIsCrLfText();
    EXPECT_NE(ReadFile(program.file("remote.add")).find(stored), std::string::npos) << "the pack is offered";
    model.List.Packs[1].Description = "changed in memory";
    Reload();
    EXPECT_EQ(model.List.Packs[1].Description, stored);
    EXPECT_EQ(Box(0).text().toStdString(), stored);
}

TEST_F(BadInputTyped, ADoubleQuoteTypedIsShownAndSavedAsAnApostropheAndTheListKeepsItsForm) {
    Open();
    Click("EntryDesc2");
    QTest::keyClicks(&Box(2), QStringLiteral("say \"hi\", then \"bye"));
    Click("Save"); // the click moves the focus first, so the text is stored before the save
    EXPECT_EQ(messages.shown.back().text, "Done Saving Offer List #1...");
    EXPECT_EQ(Box(2).text().toStdString(), "say 'hi', then 'bye") << "the user sees what was stored";

    ExpectEverySavedFileIsCrLfText();
    const std::vector<std::string> lines = SplitCrLf(ReadFile(program.file("PKW1.INI")));
    ASSERT_EQ(lines.size(), 97u);
    EXPECT_EQ(lines[9 + 2 * 4 + 1], "\"say 'hi', then 'bye\"");
    model.List.Packs[3].Description.clear();
    Reload();
    EXPECT_EQ(model.List.Packs[3].Description, "say 'hi', then 'bye");
    EXPECT_EQ(model.List.Packs[4].Description, "") << "the comma did not split the value into the next pack";
}

} // namespace
} // namespace pkw::test
