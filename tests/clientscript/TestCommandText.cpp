/*
 * Tests the search for text that the client would run or evaluate instead of showing: a bar
 * between blanks, "$" before a letter or another "$", and "%" before a letter. The first test
 * changes a whole list and checks which places are named, the second checks the quoted
 * surroundings, and the third the exact spans within one text.
 */
#include "clientscript/CommandText.h"
#include "tests/support/Samples.h"

#include <gtest/gtest.h>

namespace pkw::test {
namespace {

TEST(CommandText, FindsWhatTheClientWouldRunOrEvaluate) {
    struct Row {
        const char* name;
        std::function<void(OfferList&)> change;
        std::vector<std::string> where; // empty: nothing found
    };
    // Each row changes a list in which packs 1 and 3 are offered and pack 2 is a comment, which is
    // why a bar in pack 2 gives nothing. In "A|B and 1 | 2" the second bar is the one found.
    const Row rows[] = {
        {"the defaults and plain text", [](OfferList&) {}, {}},
        {"a bar with its blanks ends the command",
         [](OfferList& l) { l.Packs[1].Description = "Artist | Album"; },
         {"pack 1"}},
        {"a bar without blanks is text", [](OfferList& l) { l.Packs[1].Description = "A|B and 1 | 2"; }, {"pack 1"}},
        {"a bar alone is text", [](OfferList& l) { l.Packs[1].Description = "A|B"; }, {}},
        {"an identifier", [](OfferList& l) { l.Packs[3].Description = "for $me only"; }, {"pack 3"}},
        {"two dollars", [](OfferList& l) { l.Packs[3].Description = "costs $$"; }, {"pack 3"}},
        {"a dollar before a digit is text", [](OfferList& l) { l.Packs[3].Description = "costs $5"; }, {}},
        {"a variable", [](OfferList& l) { l.Packs[1].Description = "100%done"; }, {"pack 1"}},
        {"a percent before a digit is text", [](OfferList& l) { l.Packs[1].Description = "100% 50%5"; }, {}},
        {"a comment is only played", [](OfferList& l) { l.Packs[2].Description = "Best of | /quit gone"; }, {}},
        {"the nickname", [](OfferList& l) { l.Settings.NickName = "$nick"; }, {"the nickname"}},
        {"a template's own variables never count", [](OfferList& l) { l.Settings.PackLine = "#%P% %D% %K%kb"; }, {}},
        {"a pack variable in the top message stays as text and counts",
         [](OfferList& l) { l.Settings.TopMessage = "pack %P% here"; },
         {"the Top Message template"}},
        {"an unknown variable in a template",
         [](OfferList& l) { l.Settings.SummaryLine = "%T% packs %mine"; },
         {"the Offer Summary Line template"}},
    };
    for (const Row& row : rows) {
        // A new list for each row, so that one row's change cannot reach the next.
        OfferList list = UtilitiesAndGameDemo().List;
        row.change(list);
        std::vector<std::string> where;
        for (const CommandText& found : FindCommandText(list)) {
            where.push_back(found.where);
        }
        EXPECT_EQ(where, row.where) << row.name;
    }
}

TEST(CommandText, QuotesThePartWithWhatSurroundsIt) {
    OfferList list = UtilitiesAndGameDemo().List;
    list.Packs[1].Description = "The very best of | /quit gone";
    const std::vector<CommandText> found = FindCommandText(list);
    ASSERT_EQ(found.size(), 1u);
    // The quote keeps whole words around the bar and leaves out "The very" and "gone".
    EXPECT_EQ(found[0].parts, std::vector<std::string>{"best of | /quit"});
}

TEST(CommandText, SpansOfOneText) {
    struct Row {
        const char* text;
        std::vector<TextSpan> spans;
    };
    // A span is a start and a length: in "a | b" the bar with its blanks starts at 1 and is 3
    // long. In "a | | b" the first span uses up the blank between the bars, so the second bar has
    // none before it and is not found. A "$" at the very end has nothing to introduce.
    const Row rows[] = {
        {"plain text, $5 and 50%", {}}, {"a | b", {{1, 3}}},
        {"$me|$$x", {{0, 2}, {4, 2}}},  {"100%done | $nick", {{3, 2}, {8, 3}, {11, 2}}},
        {"a | | b", {{1, 3}}},          {"ends in $", {}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(CommandTextSpans(row.text), row.spans) << row.text;
    }
}

} // namespace
} // namespace pkw::test
