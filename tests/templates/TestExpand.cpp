/*
 * Checks how the top message, the summary line and a pack line are expanded from their templates.
 * Each row starts from a fresh Sample model, lets its change hook alter that model, then goes
 * through Expand, which stores the template in the settings and calls the matching expander.
 * Expected figures are therefore those of Sample unless the row changes them.
 */
#include "templates/Expand.h"

#include <functional>
#include <gtest/gtest.h>

namespace pkw {
namespace {

enum class Expander { Top, Summary, PackLine };

// Writes text into the setting that the chosen expander reads, so a model changed by a row keeps
// that row's template. The pack number matters for PackLine alone.
std::string Expand(Expander expander, Model& model, const std::string& text, int pack) {
    switch (expander) {
    case Expander::Top:
        model.List.Settings.TopMessage = text;
        return ExpandTopMessage(model.List);
    case Expander::Summary:
        model.List.Settings.SummaryLine = text;
        return ExpandSummaryLine(model.List);
    case Expander::PackLine:
        model.List.Settings.PackLine = text;
        return ExpandPackLine(model.List, pack);
    }
    return {};
}

// Pack 1 described, pack 2 a described comment, pack 3 undescribed with 5000 bytes; pack 6 "Tools" with one file
// of 2285 bytes; pack 8 files of 1500 and 700 bytes in slots 2 and 5.
Model Sample() {
    // SizeBytes is stored apart from the file sizes, so both are set by hand and must agree: 1500
    // + 700 = 2200 for pack 8. The totals in the table rest on 5000 + 2285 + 2200 = 9485, of which
    // %A% shows 9. Packs 1, 6 and 8 make up the 3 of %T%.
    Model model;
    model.List.Settings = DefaultSettings("C:\\MIRC\\MIRC.INI", "0");
    model.List.Settings.NickName = "Tester";
    model.List.Packs[1].Description = "One";
    model.List.Packs[2].Description = "--- comment ---";
    model.List.Packs[2].CommentFlag = "1";
    model.List.Packs[3].SizeBytes = "5000";
    model.List.Packs[6].Description = "Tools";
    model.List.Packs[6].Files[1] = {"C:\\TOOLS.ZIP", "2285"};
    model.List.Packs[6].SizeBytes = "2285";
    model.List.Packs[8].Description = "Two files";
    model.List.Packs[8].Files[2] = {"C:\\A", "1500"};
    model.List.Packs[8].Files[5] = {"C:\\B", "700"};
    model.List.Packs[8].SizeBytes = "2200";
    return model;
}

TEST(Expand, EdgeCases) {
    struct Row {
        const char* name;
        Expander expander;
        std::string text;
        std::string result;
        // Does nothing by default, so most rows can leave it out. A row that needs a pack number
        // must still spell out an empty hook, because pack comes after it.
        std::function<void(Model&)> change = [](Model&) {};
        int pack = 0; // the pack a pack line is expanded for
    };
    const Row rows[] = {
        {"empty template", Expander::Top, "", ""},
        {"three blanks first", Expander::Summary, "   %N%", ""},
        {"three blanks cut", Expander::Top, "Hello   world", "Hello"},
        {"two blanks kept", Expander::Top, "Hello  world", "Hello  world"},
        {"trailing blanks dropped", Expander::PackLine, "abc  ", "abc"},
        {"lower case and unknown copied", Expander::PackLine, "%n% and %X%", "%n% and %X%"},
        {"pack variables are text in the top message", Expander::Top, "#%P% %N%", "#%P% Tester"},
        {"pack variables are text in the summary", Expander::Summary, "%P%%D%%F%%K%%G%", "%P%%D%%F%%K%%G%"},
        {"nickname exactly as stored", Expander::Top, "<%N%>", "<Tester>"},
        {"%T% counts described packs that are not comments", Expander::Summary, "%T%", "3"},
        {"%B% adds every pack's SizeBytes", Expander::Summary, "%B% %A%", "9485 9"},
        {"%A% of 999 bytes", Expander::Top, "%A%", "0",
         [](Model& m) {
             // Sample's packs would add their 9485 bytes, so they go first and the total is
             // exactly the size under test.
             ClearPacks(m.List);
             m.List.Packs[4].SizeBytes = "999";
         }},
        {"%A% of 1000 bytes", Expander::Top, "%A%", "1",
         [](Model& m) {
             ClearPacks(m.List);
             m.List.Packs[4].SizeBytes = "1000";
         }},
        {"a size that is not a number counts 0", Expander::Top, "%B%", "9485",
         [](Model& m) { m.List.Packs[9].SizeBytes = "lots"; }},
        {"default pack line", Expander::PackLine, kDefaultPackLine, "#6 Tools [1 file(s), 2kb]", [](Model&) {}, 6},
        {"file count and sizes of a pack", Expander::PackLine, "%F% %G% %K%", "2 2200 2", [](Model&) {}, 8},
        {"list variables in a pack line", Expander::PackLine, "%P%/%T% %N%", "8/3 Tester", [](Model&) {}, 8},
        {"values are not expanded again", Expander::PackLine, "%D% %N%", "%T% %N%",
         [](Model& m) {
             // Both values look like variables themselves; a second pass over the result would
             // turn %T% into a count.
             m.List.Packs[1].Description = "%T%";
             m.List.Settings.NickName = "%N%";
         },
         1},
        {"pack number outside 1..22 reads as an empty pack", Expander::PackLine, "#%P% [%D%] %F% %G%", "#0 [] 0 0",
         [](Model&) {}, 0},
    };
    for (const Row& row : rows) {
        Model model = Sample();
        row.change(model);
        EXPECT_EQ(Expand(row.expander, model, row.text, row.pack), row.result) << row.name;
    }
}

} // namespace
} // namespace pkw
