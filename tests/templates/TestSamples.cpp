/*
 * Checks ExpandSample, which fills a template with fixed sample values instead of a model. Its
 * flag tells whether the text is a pack line, and so whether the pack variables are known.
 * Scanning rules such as the stop at three blanks hold here too.
 */
#include "model/Model.h"
#include "templates/Sample.h"

#include <gtest/gtest.h>

namespace pkw {
namespace {

TEST(ExpandSample, DefaultTemplatesShowTheirSamples) {
    // The #N in this message is plain text, since a variable needs a percent sign on both sides.
    EXPECT_EQ(ExpandSample(kDefaultTopMessage, false),
              "[**] PACKS OFFERED. /MSG SamplNick XDCC SEND #N for autosend pack #N");
    EXPECT_EQ(ExpandSample(kDefaultSummaryLine, false),
              "12 Packs Offered. (26kb)  Type /CTCP SamplNick XDCC LIST for a list of files I'm offering.");
    EXPECT_EQ(ExpandSample(kDefaultPackLine, true), "#6 This is a sample Description [2 file(s), 2kb]");
}

TEST(ExpandSample, KnowsThePackVariablesOnlyInPackLines) {
    struct Row {
        const char* name;
        std::string text;
        bool packLine;
        std::string sample;
    };
    // The kb samples follow from the byte samples by cutting three digits: 26399 gives 26 and 2285
    // gives 2. Without the flag, pack variables come out as typed.
    const Row rows[] = {
        {"pack variables in the top message", "%P% %D%", false, "%P% %D%"},
        {"pack variables in a pack line", "%P% %D%", true, "6 This is a sample Description"},
        {"every variable of a pack line", "%N% %T% %A% %B% %P% %D% %F% %K% %G%", true,
         "SamplNick 12 26 26399 6 This is a sample Description 2 2 2285"},
        {"list variables in the summary", "%N% %T% %A% %B% %F% %K% %G%", false, "SamplNick 12 26 26399 %F% %K% %G%"},
        {"three blanks cut the sample", "%N% says   hello", false, "SamplNick says"},
        {"lower case stays", "%n%", true, "%n%"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ExpandSample(row.text, row.packLine), row.sample) << row.name;
    }
}

} // namespace
} // namespace pkw
