/*
 * Types templates into the boxes and compares the sample labels with the expected text. The model
 * keeps the template as typed while the label shows it expanded with fixed example values, such as
 * SamplNick for the nickname and 12 for the number of packs. Both are brought up to date when the
 * box is left, so most tests type, move the focus and then read the label before they press OK.
 */
#include "templates/Expand.h"
#include "tests/ui/options/OptionsWindowFixture.h"

#include <gtest/gtest.h>

namespace pkw::test {
namespace {

using OptionsSamples = OptionsWindowTest;

// Relies on the settings as the fixture leaves them: the boxes must hold the default templates and
// the labels their expansions before anything is typed.
TEST_F(OptionsSamples, DefaultTemplatesShowTheirSamples) {
    Open([](QDialog& dialog) {
        EXPECT_EQ(Shown(dialog, "Label3"), "[**] PACKS OFFERED. /MSG SamplNick XDCC SEND #N for autosend pack #N");
        EXPECT_EQ(Shown(dialog, "Label4"),
                  "12 Packs Offered. (26kb)  Type /CTCP SamplNick XDCC LIST for a list of files I'm offering.");
        EXPECT_EQ(Shown(dialog, "Label5"), "#6 This is a sample Description [2 file(s), 2kb]");
        EXPECT_EQ(BoxText(dialog, "Text1"), kDefaultTopMessage);
        EXPECT_EQ(BoxText(dialog, "Text2"), kDefaultSummaryLine);
        EXPECT_EQ(BoxText(dialog, "Text3"), kDefaultPackLine);
        ClickChild(dialog, "SetupOK");
    });
}

// A template to type, the box and label it belongs to, the setting that stores it and the sample
// it must give; the name becomes part of the test's name.
struct SampleRow {
    const char* name;
    const char* box;
    const char* sampleLabel;
    std::string ListSettings::*field;
    const char* typed;
    const char* sample;
};
// Used by GoogleTest to print a failing row by its name.
void PrintTo(const SampleRow& row, std::ostream* out) {
    *out << row.name;
}

class TypedTemplate : public OptionsWindowTest, public testing::WithParamInterface<SampleRow> {};

// The setting is compared with the typed text, not with the sample: expansion is for display only
// and must not find its way into the model.
TEST_P(TypedTemplate, ShowsItsSampleWhenLeftAndIsStoredAsTyped) {
    const SampleRow& row = GetParam();
    Open([&](QDialog& dialog) {
        TypeAndLeave(dialog, row.box, row.typed);
        EXPECT_EQ(Shown(dialog, row.sampleLabel).toStdString(), row.sample);
        // Leaving the box is enough to store it; OK has not been pressed yet. The same check after
        // OK shows that closing does not alter the text.
        EXPECT_EQ(Settings().*row.field, row.typed);
        ClickChild(dialog, "SetupOK");
    });
    EXPECT_EQ(Settings().*row.field, row.typed);
}

// Pack variables work only in the pack line, so "%P% %D%" stays as it is in the other two boxes
// and becomes "6 This is a sample Description" in Text3. Three blanks in a row end the sample:
// "Hello   world %N%" shows "Hello", while two blanks are kept and give "Hello  SamplNick".
// Unknown or lower-case names stay as typed, and markup characters come through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Rows, TypedTemplate,
    testing::Values(
        SampleRow{"top_message_copies_pack_variables", "Text1", "Label3", &ListSettings::TopMessage, "%P% %D%",
                  "%P% %D%"},
        SampleRow{"summary_copies_pack_variables", "Text2", "Label4", &ListSettings::SummaryLine, "%P% %D%", "%P% %D%"},
        SampleRow{"pack_line_knows_pack_variables", "Text3", "Label5", &ListSettings::PackLine, "%P% %D%",
                  "6 This is a sample Description"},
        SampleRow{"list_variables_everywhere", "Text1", "Label3", &ListSettings::TopMessage, "%N% %T% %A% %B%",
                  "SamplNick 12 26 26399"},
        SampleRow{"every_pack_variable", "Text3", "Label5", &ListSettings::PackLine, "%P%|%D%|%F%|%K%|%G%|%N%",
                  "6|This is a sample Description|2|2|2285|SamplNick"},
        SampleRow{"three_blanks_cut_the_sample", "Text2", "Label4", &ListSettings::SummaryLine, "Hello   world %N%",
                  "Hello"},
        SampleRow{"two_blanks_do_not", "Text2", "Label4", &ListSettings::SummaryLine, "Hello  %N%", "Hello  SamplNick"},
        SampleRow{"lower_case_is_no_variable", "Text1", "Label3", &ListSettings::TopMessage, "%n% and %X%",
                  "%n% and %X%"},
        SampleRow{"markup_is_shown_as_text", "Text3", "Label5", &ListSettings::PackLine, "<b>%P%</b> & %D%",
                  "<b>6</b> & This is a sample Description"},
        SampleRow{"empty_template_is_accepted", "Text1", "Label3", &ListSettings::TopMessage, "", ""}),
    [](const auto& row) { return std::string(row.param.name); });

// Typing alone must leave the old sample standing. Only when Tab moves the focus away does "#%P%
// only" become "#6 only".
TEST_F(OptionsSamples, SampleWaitsUntilTheBoxIsLeft) {
    Open([](QDialog& dialog) {
        TypeInto(dialog, "Text3", "#%P% only");
        EXPECT_EQ(Shown(dialog, "Label5"), "#6 This is a sample Description [2 file(s), 2kb]");
        PressKey(dialog, Qt::Key_Tab);
        EXPECT_EQ(Shown(dialog, "Label5"), "#6 only");
        ClickChild(dialog, "SetupOK");
    });
}

// Compares the label with ExpandTopMessage, which works on the real list. Both must cut at the
// three blanks, so that the sample does not promise text which the real message then lacks.
TEST_F(OptionsSamples, ThreeBlanksCutTheSavedTextTheSameWay) {
    Open([](QDialog& dialog) {
        TypeAndLeave(dialog, "Text1", "Offer of %N%   (ignored)");
        EXPECT_EQ(Shown(dialog, "Label3"), "Offer of SamplNick");
        ClickChild(dialog, "SetupOK");
    });
    // Another nickname makes the two expansions distinct: the label used the example SamplNick,
    // the list gives "Offer of Tester".
    Settings().NickName = "Tester";
    EXPECT_EQ(ExpandTopMessage(model.List), "Offer of Tester");
}

// A click on an option button takes the focus from the text box, which counts as leaving it just
// as Tab does.
TEST_F(OptionsSamples, ClickingAnotherControlAlsoUpdatesTheSample) {
    Open([](QDialog& dialog) {
        TypeInto(dialog, "Text2", "%T% packs");
        ClickChild(dialog, "XLMULTI");
        EXPECT_EQ(Shown(dialog, "Label4"), "12 packs");
        ClickChild(dialog, "SetupOK");
    });
    EXPECT_EQ(Settings().SummaryLine, "%T% packs");
}

} // namespace
} // namespace pkw::test
