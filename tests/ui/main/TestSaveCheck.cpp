#include "tests/ui/main/MainWindowFixture.h"

#include <QCheckBox>
#include <QTest>
#include <QTextEdit>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace pkw::test {
namespace {

// Save looks first for what would fail other users, and shows it in the check window only when it finds something.
class SaveCheckFromTheWindow : public MainWindowTest {
protected:
    SaveCheckFromTheWindow() { WriteFile(wine.ClientIni(), SampleClientIni()); }

    void PickIntoSlot(const std::string& path) {
        picker.answers = {path};
        Click("PickFile");
        ASSERT_EQ(model.List.Packs[model.CurrentPack].Files[model.SelectedFile[model.CurrentPack]].FileName, path);
    }
    void Describe(const QString& text) {
        Click("EntryDesc0");
        Box(0).selectAll();
        TypeCharacters(Box(0), text);
        Click("Entries1");
    }
    // Every file of the program folder and of the Wine prefix, with its bytes.
    std::vector<std::pair<std::string, std::string>> Disk() const {
        auto disk = Snapshot(program.path());
        for (auto& file : Snapshot(wine.dir().path())) {
            disk.push_back(std::move(file));
        }
        return disk;
    }
    // A Save that finds nothing: no window opens, and it completes as it always has.
    void CleanSave() {
        const std::size_t opened = script.DialogsOpened().size();
        Click("Save");
        EXPECT_EQ(script.DialogsOpened().size(), opened) << "a window opened for a list with nothing to report";
        ASSERT_FALSE(messages.shown.empty());
        EXPECT_EQ(messages.shown.back().text, "Done Saving Offer List #1...");
    }
};

TEST_F(SaveCheckFromTheWindow, NothingFoundSavesWithoutANewWindow) {
    Open();
    Describe(QStringLiteral("Nothing odd"));
    PickIntoSlot(MakeFile("fine.zip", 300));
    CleanSave();
    EXPECT_EQ(messages.shown.size(), 1u) << "only the completion message";
    EXPECT_NE(ReadFile(program.file("PKW1.INI")).find("\"Nothing odd\""), std::string::npos);
}

TEST_F(SaveCheckFromTheWindow, AFindingShowsTheCheckWindowAndCancelLeavesEveryFileAsItWas) {
    struct Row {
        const char* name;
        std::function<void()> change;
        const char* listed; // a line the check window shows
    };
    const Row rows[] = {
        {"a file gone since it was picked",
         [this] {
             const std::string path = MakeFile("gone.zip", 100);
             PickIntoSlot(path);
             std::filesystem::remove(path);
         },
         "Files of offered packs that mIRC could not send:"},
        {"a file whose size changed",
         [this] {
             const std::string path = MakeFile("grown.zip", 100);
             PickIntoSlot(path);
             WriteFile(path, std::string(150, 'x'));
         },
         "was 100 bytes and is 150 bytes now."},
        {"a line the server would cut", [this] { Describe(QString(480, QLatin1Char('w'))); },
         "Lines that the IRC server would cut short:"},
        {"text mIRC would run", [this] { Describe(QStringLiteral("Best of | /quit")); }, "pack 1: \"Best of | /quit\""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        model.List.Packs[1] = Pack{};
        Open();
        Describe(QStringLiteral("First"));
        CleanSave();
        const auto before = Disk();
        const std::size_t shown = messages.shown.size();
        row.change();
        const OfferList changed = model.List;

        script.OnNextDialog([&row](QDialog& dialog) {
            const QString listed = Child<QTextEdit>(dialog, "Findings").toPlainText();
            EXPECT_TRUE(listed.contains(QString::fromUtf8(row.listed))) << listed.toStdString();
            ClickChild(dialog, "SaveCancel");
        });
        const std::size_t opened = script.DialogsOpened().size();
        Click("Save");
        ASSERT_EQ(script.DialogsOpened().size(), opened + 1);
        EXPECT_EQ(script.DialogsOpened().back(), "SaveCheck");
        EXPECT_EQ(Disk(), before) << "Cancel wrote something";
        EXPECT_EQ(messages.shown.size(), shown) << "no message after Cancel";
        EXPECT_EQ(model.List, changed) << "the list in memory keeps the change";
        EXPECT_NE(model.List, model.StoredList) << "still unsaved";
        window.reset();
    }
}

TEST_F(SaveCheckFromTheWindow, SaveAnywayWritesTheListAsItIs) {
    Open();
    Describe(QStringLiteral("Best of | /quit"));
    script.OnNextDialog([](QDialog& dialog) { ClickChild(dialog, "SaveAnyway"); });
    Click("Save");
    EXPECT_EQ(messages.shown.back().text, "Done Saving Offer List #1...");
    EXPECT_NE(ReadFile(program.file("PKW1.INI")).find("\"Best of | /quit\""), std::string::npos);
}

// The current sizes taken from the check window reach the window, whether or not the save completes after i
TEST_F(SaveCheckFromTheWindow, TakenSizesAreShownEvenWhenTheSaveFailsAfterwards) {
    struct Row {
        const char* name;
        bool listLocked;
        const char* lastMessageTitle;
    };
    for (const Row& row : {Row{"save completes", false, "Save"}, Row{"list file read-only", true, "Error"}}) {
        SCOPED_TRACE(row.name);
        model.List.Packs[1] = Pack{"Sizes", "0", "0", {}};
        Open();
        const std::string path = MakeFile(std::string(row.listLocked ? "b" : "a") + ".zip", 2048);
        PickIntoSlot(path);
        WriteFile(path, std::string(5120, 'x'));
        if (row.listLocked) {
            WriteFile(program.file("PKW1.INI"), "locked");
            std::filesystem::permissions(program.file("PKW1.INI"), std::filesystem::perms::owner_read);
        }
        script.OnNextDialog([](QDialog& dialog) {
            ClickChild(dialog, "TakeCurrentSizes");
            EXPECT_TRUE(Child<QCheckBox>(dialog, "TakeCurrentSizes").isChecked());
            ClickChild(dialog, "SaveAnyway");
        });
        Click("Save");
        EXPECT_EQ(messages.shown.back().title, row.lastMessageTitle);
        EXPECT_EQ(model.List.Packs[1].Files[1].FileSize, "5120");
        EXPECT_EQ(SlotCaption(1), path + " - 5kb") << "the window shows the size taken";
        EXPECT_EQ(TotalSize(), "5kb");
        std::filesystem::remove(program.file("PKW1.INI"));
        window.reset();
    }
}

// The same when the save follows the Re-Setup's question and the Re-Setup then stops: the picker for the client INI
// file is cancelled.
TEST_F(SaveCheckFromTheWindow, TakenSizesAreShownWhenAReSetupStopsAfterSavingFirst) {
    model.List.Packs[1] = Pack{"Sizes", "0", "0", {}};
    Open();
    const std::string path = MakeFile("c.zip", 2048);
    PickIntoSlot(path);
    WriteFile(path, std::string(5120, 'x'));
    script.OnNextDialog([](QDialog& dialog) {
        ClickChild(dialog, "TakeCurrentSizes");
        ClickChild(dialog, "SaveAnyway");
    });
    // Yes to the deletion, then Yes to saving.
    messages.answers = {MessageAnswer::Yes, MessageAnswer::Yes};
    window->findChild<QAction*>(QStringLiteral("MENUManualFind"))->trigger();
    ASSERT_GE(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].title, "Re-Setup");
    EXPECT_EQ(messages.shown[0].defaultAnswer, MessageAnswer::No);
    EXPECT_EQ(messages.shown[1].text, "Save changes to offer list #1?");
    EXPECT_EQ(picker.opened, 2) << "the pick into the slot, then the one for the client INI file, cancelled";
    EXPECT_EQ(model.List.Packs[1].Files[1].FileSize, "5120");
    EXPECT_EQ(SlotCaption(1), path + " - 5kb") << "the window shows the size taken";
    EXPECT_EQ(TotalSize(), "5kb");
}

} // namespace
} // namespace pkw::test
