/*
 * Checks the order of the two questions in Re-Setup: the warning and the offer to save unsaved
 * changes. Run passes RunResetup a callback that stands for the offer; it notes how many messages
 * had been shown when it was called and returns offerGoesOn as the user's choice. An empty
 * shownBeforeTheOffer therefore means that the offer was not made.
 */
#include "editor/Resetup.h"
#include "platform/Files.h"
#include "tests/editor/SetupWorld.h"

#include <optional>

// Re-Setup warns about the lists it deletes before anything else happens: the offer to save comes after the
// warning, and a No to the warning leaves it unasked.
namespace pkw::test {
namespace {

class ResetupOrder : public SetupWorld {
protected:
    void SetUp() override {
        SetupWorld::SetUp();
        WriteFile(windowsDir + "mirc.ini", SampleClientIni());
        WriteFile(programDir + "pkw2.ini", ListFileWith("Tester", {"two"}));
        // List 3 is current but has no file, so PKW3.INI can get into the warning only because
        // saving at the offer would create it.
        model.CurrentList = 3;
        model.List.Packs[1].Description = "unsaved, and list 3 has no file yet";
    }
    bool Run() {
        return RunResetup(model, LocateMode::Auto, env, messages, picker, [this] {
            shownBeforeTheOffer = messages.shown.size();
            return offerGoesOn;
        });
    }
    std::optional<std::size_t> shownBeforeTheOffer;
    bool offerGoesOn = true;
};

TEST_F(ResetupOrder, TheWarningComesFirstAndNamesTheFileThatSavingWouldWrite) {
    struct Case {
        MessageAnswer toTheWarning;
        bool offerGoesOn;
        bool offered;
        bool done;
    };
    // The case that goes through must stay last: it deletes pkw2.ini, which SetUp writes once and
    // the warning has to name in all three cases.
    for (const Case c : {Case{MessageAnswer::No, true, false, false}, Case{MessageAnswer::Yes, false, true, false},
                         Case{MessageAnswer::Yes, true, true, true}}) {
        SCOPED_TRACE(c.toTheWarning == MessageAnswer::No ? "No" : c.offerGoesOn ? "Yes, then go on" : "Yes, then stay");
        messages = {};
        messages.answers = {c.toTheWarning};
        // Cleared for each case, or the count from the case before would pass for an offer made in
        // this one.
        shownBeforeTheOffer.reset();
        offerGoesOn = c.offerGoesOn;
        EXPECT_EQ(Run(), c.done);
        ASSERT_FALSE(messages.shown.empty());
        EXPECT_EQ(messages.shown[0].title, "Re-Setup");
        EXPECT_EQ(messages.shown[0].text,
                  "Re-Setup deletes these offer lists and starts again with an empty offer list "
                  "1:\r" +
                      programDir + "pkw2.ini\r" + programDir + "PKW3.INI\rGo on with Re-Setup?");
        EXPECT_EQ(shownBeforeTheOffer.has_value(), c.offered);
        if (c.offered) {
            EXPECT_EQ(*shownBeforeTheOffer, 1u) << "the warning, and nothing else, before the offer to save";
        }
        EXPECT_EQ(FileExists(programDir + "pkw2.ini"), !c.done);
    }
}

} // namespace
} // namespace pkw::test
