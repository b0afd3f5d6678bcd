#include "editor/ListSwitching.h"
#include "editor/Startup.h"
#include "model/ListFile.h"
#include "tests/editor/SaveFixture.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace pkw::test {
namespace {

// List 2's file holds more than a list can: what the list in memory leaves out of it exists only in that file.
class ListReadInPart : public SaveFixture {
protected:
    void SetUp() override {
        PutClientIni("example-mirc.ini");
        bytes = ListFileWith("Tester", {"two"}) + "\"0\"\r\n\"pack 23, beyond the list\"\r\n";
        WriteFile(Prog("PKW2.INI"), bytes);
        ASSERT_TRUE(SwitchToList(model, 2, env, messages, [] {}));
        ASSERT_NE(messages.shown[0].text.find("Save keeps the file as it is under a name of its own (PKW2.INI.old)"),
                  std::string::npos)
            << messages.shown[0].text;
        messages.shown.clear();
        model.List.Packs[1].Description = "two, edited";
        model.List.Settings.ClientIniPath = dir.file("client") + "/mirc.ini";
    }

    std::string bytes;
};

TEST_F(ListReadInPart, IsKeptAsideBeforeTheFirstSaveReplacesItAndTheUserIsTold) {
    ASSERT_EQ(SaveOfferList(model, env, messages, check), SaveOutcome::Saved);
    EXPECT_EQ(ReadFile(Prog("PKW2.INI.old")), bytes);
    EXPECT_NE(ReadFile(Prog("PKW2.INI")), bytes);
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].text, "Offer List #2 was not read whole when it was loaded, so its file is kept as " +
                                          Prog("PKW2.INI.old") + " before Save replaces it.");
    EXPECT_EQ(messages.shown[1].text, "Done Saving Offer List #2...");

    // The saved file is whole: the next Save keeps no second copy.
    messages.shown.clear();
    ASSERT_EQ(SaveOfferList(model, env, messages, check), SaveOutcome::Saved);
    EXPECT_FALSE(std::filesystem::exists(Prog("PKW2.INI.old2")));
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(ListReadInPart, AFileThatCannotBeKeptIsNotReplaced) {
    // Every name a kept copy could take is taken by something else.
    std::filesystem::create_directory(Prog("PKW2.INI.old"));
    for (int n = 2; n <= 999; ++n) {
        std::filesystem::create_directory(Prog("PKW2.INI.old" + std::to_string(n)));
    }
    const auto before = ProgFiles();
    EXPECT_EQ(SaveOfferList(model, env, messages, check), SaveOutcome::Failed);
    EXPECT_EQ(ProgFiles(), before) << "nothing written";
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "Error");
    EXPECT_NE(messages.shown[0].text.find("The list was not saved, since its file, which was not read whole, could "
                                          "not be kept first; the file is unchanged."),
              std::string::npos)
        << messages.shown[0].text;
}

TEST_F(ListReadInPart, AListCreatedOrReadWholeIsReplacedWithoutACopy) {
    ASSERT_EQ(SaveOfferList(model, env, messages, check), SaveOutcome::Saved);
    std::filesystem::remove(Prog("PKW2.INI.old"));
    for (int n : {3, 2}) { // list 3 is created; list 2 is read again, whole since its Save
        ASSERT_TRUE(SwitchToList(model, n, env, messages, [] {}));
        model.List.Settings.ClientIniPath = dir.file("client") + "/mirc.ini";
        ASSERT_EQ(SaveOfferList(model, env, messages, check), SaveOutcome::Saved);
        EXPECT_FALSE(std::filesystem::exists(Prog("PKW" + std::to_string(n) + ".INI.old"))) << n;
    }
}

} // namespace
} // namespace pkw::test
