/*
 * Checks the three information windows, About, Commands and Variables, against tables of their
 * texts and places. A WindowRow carries the function that shows the window along with everything
 * expected of it, and the InfoWindow tests run once for each row. The show call returns after the
 * window has closed, so a test hands its checks and the closing action to ModalScript beforehand.
 * Fonts and alignment of the About window are tested apart, as the tables do not hold them.
 */
#include "tests/ui/support/ModalScript.h"
#include "ui/dialogs/InfoWindows.h"
#include "ui/qt/Twips.h"

#include <QLabel>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace pkw {
namespace {

using test::Child;
using test::ModalScript;

// Positions and sizes are in twips, 1440 to the inch. Tests compare after the conversion by
// TwipsRect, so both sides are rounded alike.
struct Place {
    int left, top, width, height;
    QRect Pixels() const { return qt::TwipsRect(left, top, width, height); }
};

// The name is the object name by which the label is found, so the order of the rows in a table has
// no effect on the checks.
struct Label {
    const char* name;
    const char* text;
    Place place;
};

// The name serves three ends: the object name expected of the dialog, the suffix of the test name,
// and the text printed on failure.
struct WindowRow {
    const char* name;
    std::function<void(QWidget*)> show;
    const char* caption;
    Place window;
    std::vector<Label> labels;
    Place ok;
};
// GoogleTest finds this through the namespace of WindowRow and prints the name in place of the raw
// bytes of the struct.
void PrintTo(const WindowRow& row, std::ostream* out) {
    *out << row.name;
}

const WindowRow kAbout{"Form3",
                       ShowAboutWindow,
                       "About Packwise",
                       {930, 1485, 3975, 1755},
                       {{"Label1", "Packwise for Windows by Kestrune", {120, 120, 3735, 255}},
                        {"Label2", "2.00r1", {1560, 480, 855, 255}}},
                       {1440, 1320, 1095, 375}};

const WindowRow kCommands{
    "Form5",
    ShowCommandsWindow,
    "Info",
    {1095, 1485, 5295, 2820},
    {{"Label1", "Commands While In mIRC:", {120, 120, 2655, 255}},
     {"Label2", "/pkwon  -  Turns on Offering, do this if something isn't working right", {480, 480, 4815, 495}},
     {"Label3", "/pkwoff  -  Turns off Offering", {480, 960, 3375, 255}},
     {"Label4", "/pkw  -  Turns offering on and Displays the offer list to a window", {480, 1260, 4335, 435}},
     {"Label5", "/pkfiles  -  Displays a summary of what is being offered", {480, 1740, 4695, 255}},
     {"Label6", "/rpk - Runs Packwise for Windows ", {480, 2040, 4755, 195}}},
    {1860, 2400, 1575, 375}};

// The labels stand in the order seen on screen, by their top edges, which is why Label12 at 420
// comes before Label3 at 780.
const WindowRow kVariables{
    "Form4",
    ShowVariablesWindow,
    "Help with Configuring",
    {675, 1530, 5565, 3420},
    {{"Label1", "These are all the variables available and what they stand for:", {60, 60, 6315, 255}},
     {"Label2", "NOTE: Some variables will not work in certain blanks!", {60, 240, 5295, 255}},
     {"Label12", "NOTE: Make sure the letters in between the %'s are uppercase!", {60, 420, 5475, 255}},
     {"Label3", "%N% - Your current Nickname", {60, 780, 5415, 195}},
     {"Label4", "%T% - The total ammount of packs offered", {60, 1020, 5415, 195}},
     {"Label5", "%A% - Total ammount of bytes in all packs (in kb)", {60, 1260, 5415, 195}},
     {"Label6", "%B% - Total ammount of bytes in all packs (in bytes)", {60, 1500, 5415, 195}},
     {"Label7", "%P% - The pack number", {60, 1740, 5415, 195}},
     {"Label8", "%D% - The description", {60, 1980, 5415, 195}},
     {"Label9", "%F% - The number of files in a pack", {60, 2220, 5415, 195}},
     {"Label10", "%K% - Total ammount of bytes of all files in a pack (in kb)", {60, 2460, 5415, 195}},
     {"Label11", "%G% - Total ammount of bytes of all files in a pack (in bytes)", {60, 2700, 5415, 195}}},
    {1980, 3000, 1455, 375}};

class InfoWindow : public testing::TestWithParam<WindowRow> {
protected:
    ModalScript script;
};

TEST_P(InfoWindow, ShowsItsTextsInPlace) {
    const WindowRow& row = GetParam();
    // Must be set before the window is shown, because show blocks until the window is closed.
    script.OnNextDialog([&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), row.caption);
        EXPECT_EQ(dialog.pos(), row.window.Pixels().topLeft());
        EXPECT_EQ(dialog.size(), row.window.Pixels().size());
        // Equal limits mean that the user cannot resize the window.
        EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
        // The loop below finds the expected labels; the count catches an extra one that it would
        // miss.
        EXPECT_EQ(dialog.findChildren<QLabel*>().size(), static_cast<qsizetype>(row.labels.size()));
        for (const Label& label : row.labels) {
            auto& shown = Child<QLabel>(dialog, label.name);
            EXPECT_EQ(shown.text().toStdString(), label.text) << label.name;
            // Plain text keeps Qt from reading a label as rich text, so it appears character for
            // character.
            EXPECT_EQ(shown.textFormat(), Qt::PlainText) << label.name;
            EXPECT_EQ(shown.geometry(), label.place.Pixels()) << label.name;
        }
        auto& ok = Child<QPushButton>(dialog, "Command3D1");
        EXPECT_EQ(ok.text(), "OK");
        EXPECT_EQ(ok.geometry(), row.ok.Pixels());
        test::ClickChild(dialog, "Command3D1");
        EXPECT_FALSE(dialog.isVisible());
    });
    // Shown without a parent, so the position checked above is the window's own and not one
    // derived from another window.
    row.show(nullptr);
    EXPECT_EQ(script.DialogsOpened(), std::vector<std::string>{row.name});
    EXPECT_EQ(script.DialogsLeftOpen(), 0);
}

TEST_P(InfoWindow, EnterAlsoCloses) {
    script.OnNextDialog([](QDialog& dialog) { test::PressKey(dialog, Qt::Key_Return); });
    GetParam().show(nullptr);
    EXPECT_EQ(script.DialogsLeftOpen(), 0);
}

TEST_P(InfoWindow, OpensAndClosesAgainAndAgain) {
    for (int i = 0; i < 3; ++i) {
        // One callback serves one dialog, so each round sets its own.
        script.OnNextDialog([](QDialog& dialog) { test::ClickChild(dialog, "Command3D1"); });
        GetParam().show(nullptr);
    }
    EXPECT_EQ(script.DialogsOpened().size(), 3u);
    EXPECT_EQ(script.DialogsLeftOpen(), 0);
}

// The object names are made of letters and digits, which GoogleTest requires of a test name
// suffix.
INSTANTIATE_TEST_SUITE_P(Windows, InfoWindow, testing::Values(kAbout, kCommands, kVariables),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(AboutWindow, VersionIsCentredInItsOwnFont) {
    ModalScript script;
    script.OnNextDialog([](QDialog& dialog) {
        auto& version = Child<QLabel>(dialog, "Label2");
        EXPECT_EQ(version.font().family(), "MS Sans Serif");
        // The size is a fraction of a point, so it is read as a floating-point value; the integer
        // size would lose the .75.
        EXPECT_DOUBLE_EQ(version.font().pointSizeF(), 9.75);
        EXPECT_TRUE(version.alignment().testFlag(Qt::AlignHCenter));
        EXPECT_TRUE(Child<QLabel>(dialog, "Label1").alignment().testFlag(Qt::AlignHCenter));
        test::ClickChild(dialog, "Command3D1");
    });
    ShowAboutWindow(nullptr);
}

} // namespace
} // namespace pkw
