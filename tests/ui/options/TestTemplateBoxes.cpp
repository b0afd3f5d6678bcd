/*
 * Follows the text boxes of the options window from typing to the model and back: which actions
 * store a box, how quotes and accented characters are converted, and what Reset, Help and closing
 * do to text still being edited. Most tests type through the fixture's helpers, check the model
 * while the window is open, then close it and check again. The last two tests cover the layout of
 * the window and its Tab order. Bytes in the model are in the client's code page, while the boxes
 * hold Unicode text.
 */
#include "tests/ui/options/OptionsWindowFixture.h"
#include "ui/qt/Twips.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace pkw::test {
namespace {

using OptionsText = OptionsWindowTest;

// The model is read before OK is clicked, so only Enter can have stored the name.
TEST_F(OptionsText, EnterInTheNicknameStoresItAtOnceAndKeepsTheWindowOpen) {
    Open([this](QDialog& dialog) {
        TypeInto(dialog, "NickName", "Tester");
        PressKey(dialog, Qt::Key_Return);
        EXPECT_EQ(Settings().NickName, "Tester");
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(BoxText(dialog, "NickName"), "Tester");
        ClickChild(dialog, "SetupOK");
    });
    EXPECT_EQ(Settings().NickName, "Tester");
}

// Enter in the nickname writes the model and fills the window from it again. The line mode is the
// exception: the picked button is not stored yet, so refilling it from the model would throw the
// user's choice away.
TEST_F(OptionsText, EnterInTheNicknameRefillsTheWindowButKeepsAnUnconfirmedLineMode) {
    Open([this](QDialog& dialog) {
        ClickChild(dialog, "XLMULTI"); // not stored until OK
        // The quotes make the refill visible. They are stored as apostrophes, so the box can only
        // read "Tester 'one'" if its text came back from the model.
        TypeInto(dialog, "NickName", "Tester \"one\"");
        PressKey(dialog, Qt::Key_Enter);
        EXPECT_EQ(BoxText(dialog, "NickName"), "Tester 'one'") << "refilled from the model";
        // The model still holds the old mode while the button shows the new one; the two agree
        // again once OK has stored "2".
        EXPECT_EQ(Settings().PackLinesMode, "1");
        EXPECT_TRUE(Child<QRadioButton>(dialog, "XLMULTI").isChecked());
        ClickChild(dialog, "SetupOK");
    });
    EXPECT_EQ(Settings().PackLinesMode, "2");
}

TEST_F(OptionsText, ClickingOkStoresATypedNickname) {
    Open([](QDialog& dialog) {
        TypeInto(dialog, "NickName", "Tester");
        ClickChild(dialog, "SetupOK");
    });
    EXPECT_EQ(Settings().NickName, "Tester");
}

// OK itself has to store the box being edited. If storing hung on the loss of focus alone, the
// text typed here would be lost.
TEST_F(OptionsText, OkPressedWithoutMovingTheFocusStillStoresTheBox) {
    Open([](QDialog& dialog) {
        TypeInto(dialog, "Text2", "%T% offered");
        Child<QAbstractButton>(dialog, "SetupOK").click(); // as an accessibility action does: no focus change
    });
    EXPECT_EQ(Settings().SummaryLine, "%T% offered");
}

// The window is closed without OK, and the name stored on leaving the box must not be rolled back.
TEST_F(OptionsText, NicknameLeftByTabIsStored) {
    Open([this](QDialog& dialog) {
        TypeAndLeave(dialog, "NickName", "Other");
        EXPECT_EQ(Settings().NickName, "Other");
        dialog.close();
    });
    EXPECT_EQ(Settings().NickName, "Other");
}

// Resetting one template must neither drop nor reset what was typed in the other two.
TEST_F(OptionsText, ResetInOneFrameLeavesTheOthersAsTyped) {
    Open([this](QDialog& dialog) {
        TypeInto(dialog, "Text1", "one %N%");
        TypeInto(dialog, "Text2", "two");
        TypeInto(dialog, "Text3", "three");
        // Text3 is the box typed in last, so this click also has to store its text, "three",
        // before the second template is reset.
        ClickChild(dialog, "Reset2");
        EXPECT_EQ(Settings().TopMessage, "one %N%");
        EXPECT_EQ(Settings().SummaryLine, kDefaultSummaryLine);
        EXPECT_EQ(Settings().PackLine, "three");
        EXPECT_EQ(BoxText(dialog, "Text1"), "one %N%");
        EXPECT_EQ(BoxText(dialog, "Text2"), kDefaultSummaryLine);
        EXPECT_EQ(BoxText(dialog, "Text3"), "three");
        // The first sample follows the typed text and the second the restored default, so the
        // labels are refreshed separately too.
        EXPECT_EQ(Shown(dialog, "Label3"), "one SamplNick");
        EXPECT_EQ(Shown(dialog, "Label4"),
                  "12 Packs Offered. (26kb)  Type /CTCP SamplNick XDCC LIST for a list of files I'm offering.");
        // The remaining two are reset here, and the checks after OK show that Reset also replaces
        // text that had already been stored.
        ClickChild(dialog, "Reset1");
        ClickChild(dialog, "Reset3");
        ClickChild(dialog, "SetupOK");
    });
    EXPECT_EQ(Settings().TopMessage, kDefaultTopMessage);
    EXPECT_EQ(Settings().PackLine, kDefaultPackLine);
}

// A box and the setting behind it; the typed text is the same for all rows.
struct QuoteRow {
    const char* name;
    const char* box;
    std::string ListSettings::*field;
};
// Used by GoogleTest to print a failing row by its name.
void PrintTo(const QuoteRow& row, std::ostream* out) {
    *out << row.name;
}

class TypedQuote : public OptionsWindowTest, public testing::WithParamInterface<QuoteRow> {};

// A double quote is replaced on its way into the model, so "say \"hi\"" is stored as "say 'hi'".
// The box must show the replaced text as well, or the user would see something other than what is
// kept.
TEST_P(TypedQuote, BecomesAnApostropheInTheModelAndTheBox) {
    const QuoteRow& row = GetParam();
    Open([&](QDialog& dialog) {
        TypeAndLeave(dialog, row.box, "say \"hi\"");
        EXPECT_EQ(Settings().*row.field, "say 'hi'");
        EXPECT_EQ(BoxText(dialog, row.box), "say 'hi'");
        ClickChild(dialog, "SetupOK");
    });
    EXPECT_EQ(Settings().*row.field, "say 'hi'");
}

// The nickname is included because it has no sample label, yet must follow the same rule as the
// three templates.
INSTANTIATE_TEST_SUITE_P(Boxes, TypedQuote,
                         testing::Values(QuoteRow{"nickname", "NickName", &ListSettings::NickName},
                                         QuoteRow{"top_message", "Text1", &ListSettings::TopMessage},
                                         QuoteRow{"summary_line", "Text2", &ListSettings::SummaryLine},
                                         QuoteRow{"pack_line", "Text3", &ListSettings::PackLine}),
                         [](const auto& row) { return std::string(row.param.name); });

// Covers two ways out without OK, each with the focus still in an edited box: the close command
// and the Escape key. QDialog treats Escape as a rejection, but here it must not discard the text.
TEST_F(OptionsText, ClosingTheWindowKeepsWhatWasTypedInTheBoxBeingEdited) {
    Open([](QDialog& dialog) {
        TypeInto(dialog, "Text3", "#%P% kept");
        dialog.close();
    });
    EXPECT_EQ(Settings().PackLine, "#%P% kept");
    Open([](QDialog& dialog) {
        TypeInto(dialog, "NickName", "Escaped");
        PressKey(dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(Settings().NickName, "Escaped");
    EXPECT_EQ(script.DialogsLeftOpen(), 0);
}

// Passing through a box without editing it must leave its bytes exactly as they were, whatever the
// box shows for them.
TEST_F(OptionsText, BytesTheLocaleCannotShowSurviveBoxesThatWereNotEdited) {
    // The literal is in two parts because a hex escape takes in all hex digits that follow it: in
    // one piece, the "c" of "ck" would be read as part of the number.
    Settings().NickName = "N\xe9"
                          "ck";
    Settings().TopMessage = "Caf\xe9 %N%";
    const ListSettings before = Settings();
    Open([](QDialog& dialog) {
        // Three ways of touching the window without typing: entering and leaving a box by Tab,
        // pressing Enter in an unchanged nickname, and resetting another template.
        GiveFocus(Child<QLineEdit>(dialog, "Text1"));
        PressKey(dialog, Qt::Key_Tab);
        GiveFocus(Child<QLineEdit>(dialog, "NickName"));
        PressKey(dialog, Qt::Key_Return);
        ClickChild(dialog, "Reset2");
        ClickChild(dialog, "SetupOK");
    });
    EXPECT_EQ(Settings().NickName, before.NickName);
    EXPECT_EQ(Settings().TopMessage, before.TopMessage);
    // The summary line already held its default, so Reset2 leaves it equal to the copy taken
    // before.
    EXPECT_EQ(Settings().SummaryLine, before.SummaryLine);
}

// The characters are checked as they are typed. The accented letter exists in the code page and
// goes in, the Cyrillic one does not and is left out, so the box reads only the first four
// characters.
TEST_F(OptionsText, TypedTextIsStoredInTheClientsCodePageAndACharacterItLacksIsRefused) {
    Open([](QDialog& dialog) {
        auto& nick = Child<QLineEdit>(dialog, "NickName");
        // Emptied first, so that the later comparison covers the typed characters alone.
        TypeInto(dialog, "NickName", "");
        TypeCharacters(nick, QStringLiteral("Ren\u00e9\u0436"));
        EXPECT_EQ(nick.text(), QStringLiteral("Ren\u00e9"));
        TypeInto(dialog, "Text1", "");
        TypeCharacters(Child<QLineEdit>(dialog, "Text1"), QStringLiteral("Caf\u00e9 cr\u00e8me"));
        // The sample is refreshed when the box is left, and it must show the accents as characters
        // again after they have been stored as bytes.
        PressKey(dialog, Qt::Key_Tab);
        EXPECT_EQ(Shown(dialog, "Label3"), QStringLiteral("Caf\u00e9 cr\u00e8me"));
        ClickChild(dialog, "SetupOK");
    });
    // The accented letter is the single byte 0xE9, not the two bytes it would take in UTF-8.
    EXPECT_EQ(Settings().NickName, "Ren\xe9");
    EXPECT_EQ(Settings().TopMessage, "Caf\xe9 cr\xe8me");
}

// Opening the help window must leave the options window usable and the settings untouched.
TEST_F(OptionsText, HelpOpensTheVariablesWindowAnyNumberOfTimes) {
    const ListSettings before = Settings();
    Open([this](QDialog& dialog) {
        // Two rounds show that the help window can be opened again after closing. Each round
        // queues its own script before the click, because the click does not return until the help
        // window has closed.
        for (int i = 0; i < 2; ++i) {
            script.OnNextDialog([](QDialog& help) { ClickChild(help, "Command3D1"); });
            ClickChild(dialog, "Help");
            EXPECT_TRUE(dialog.isVisible());
        }
        ClickChild(dialog, "SetupOK");
    });
    // One entry for the options window and one for each round of the loop.
    EXPECT_EQ(script.DialogsOpened(), (std::vector<std::string>{"PkwOptions", "Form4", "Form4"}));
    EXPECT_EQ(script.DialogsLeftOpen(), 0);
    EXPECT_EQ(Settings(), before);
}

// Compares the finished window with its expected position, texts and nesting. A control that is
// renamed or moved to another frame makes this test fail.
TEST_F(OptionsText, WindowHoldsEveryControlInPlace) {
    Open([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Packwise Options");
        // The position and size are given in twips and converted by the same helper module the
        // user interface code offers, so the test does not fix pixel values of its own.
        const QRect place = qt::TwipsRect(165, 435, 9315, 6240);
        EXPECT_EQ(dialog.pos(), place.topLeft());
        EXPECT_EQ(dialog.size(), place.size());
        EXPECT_EQ(Shown(dialog, "NickNameCaption"), "Nickname:");
        EXPECT_EQ(Child<QAbstractButton>(dialog, "XDCCLISTCheck").text(), "XDCC LIST");
        EXPECT_EQ(Child<QAbstractButton>(dialog, "XLONE").text(), "One Line");
        EXPECT_EQ(Child<QAbstractButton>(dialog, "XLMULTI").text(), "Multi-Line");
        EXPECT_EQ(Child<QAbstractButton>(dialog, "Help").text(), "Help");
        EXPECT_EQ(Child<QAbstractButton>(dialog, "SetupOK").text(), "OK");
        const char* frames[] = {"Top Message", "Offer Summary Line", "XDCC Pack Lines"};
        const char* boxes[] = {"Text1", "Text2", "Text3"};
        const char* samples[] = {"Label3", "Label4", "Label5"};
        for (int i = 0; i < 3; ++i) {
            // The object names count from 1 and the loop from 0: for i = 0 the frame is Frame1
            // with Text1 and Label3, and the captions and the Reset button end in 1.
            auto& frame = Child<QGroupBox>(dialog, QStringLiteral("Frame%1").arg(i + 1).toLatin1().constData());
            EXPECT_EQ(frame.title(), frames[i]);
            // Comparing the parent as well makes sure the box sits directly in its own frame, not
            // in some container inside it.
            EXPECT_EQ(Child<QLineEdit>(frame, boxes[i]).parent(), &frame);
            EXPECT_EQ(Child<QLabel>(frame, samples[i]).parent(), &frame);
            const QString n = QString::number(i + 1);
            EXPECT_EQ(Child<QLabel>(frame, ("SourceCaption" + n).toLatin1().constData()).text(), "Source:");
            EXPECT_EQ(Child<QLabel>(frame, ("SampleCaption" + n).toLatin1().constData()).text(), "Sample Destination:");
            EXPECT_EQ(Child<QAbstractButton>(frame, ("Reset" + n).toLatin1().constData()).text(), "Reset");
            EXPECT_TRUE(dialog.rect().contains(frame.geometry()));
        }
        EXPECT_EQ(Child<QLineEdit>(dialog, "Text1").accessibleName(), "Top message template");
        EXPECT_EQ(Child<QLineEdit>(dialog, "Text2").accessibleName(), "Offer summary line template");
        EXPECT_EQ(Child<QLineEdit>(dialog, "Text3").accessibleName(), "Pack line template");
        EXPECT_EQ(Child<QLineEdit>(dialog, "NickName").accessibleName(), "Nickname");
        for (QWidget* control : dialog.findChildren<QWidget*>()) {
            // findChildren also returns nested widgets, whose geometry is relative to their own
            // parent. Only direct children can be compared with the dialog's rectangle, and
            // separate windows are left out because they are placed on the screen.
            if (!control->isWindow() && control->parentWidget() == &dialog) {
                EXPECT_TRUE(dialog.rect().contains(control->geometry())) << control->objectName().toStdString();
            }
        }
        ClickChild(dialog, "SetupOK");
    });
}

// The walk starts at the control that has the focus when the window opens, which must be the
// nickname.
TEST_F(OptionsText, TabReachesEveryControlInOrder) {
    Open([](QDialog& dialog) {
        QStringList visited{dialog.focusWidget()->objectName()};
        // There are eleven stops, so eleven Tabs give twelve names and the last one is NickName
        // again, which proves that the round closes. XLONE stands for the whole group of line
        // modes, since only its chosen button takes part.
        for (int i = 0; i < 11; ++i) {
            PressKey(dialog, Qt::Key_Tab);
            visited << dialog.focusWidget()->objectName();
        }
        EXPECT_EQ(visited, QStringList({"NickName", "XDCCLISTCheck", "XLONE", "Text1", "Reset1", "Text2", "Reset2",
                                        "Text3", "Reset3", "Help", "SetupOK", "NickName"}));
        ClickChild(dialog, "SetupOK");
    });
}

} // namespace
} // namespace pkw::test
