#include "tests/support/PermissionBits.h"
#include "tests/ui/main/MainWindowFixture.h"

#include <QTextEdit>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace pkw::test {
namespace {

// A file its owner may not read (mode 000). The tests run as root, who reads it all the same, so permission bits are
// made to apply while the window works with it (PermissionBitsApply).
class UnreadableFiles : public MainWindowTest {
protected:
    UnreadableFiles() {
        WriteFile(wine.ClientIni(), SampleClientIni());
        locked = MakeFile("locked.zip", 300);
    }
    ~UnreadableFiles() override { ::chmod(locked.c_str(), 0644); }
    void Lock() { ::chmod(locked.c_str(), 0); }

    std::string locked;
};

TEST_F(UnreadableFiles, PickFileRefusesItAndSaysWhy) {
    Open();
    Lock();
    picker.answers = {locked};
    {
        const PermissionBitsApply asAUser;
        Click("PickFile");
    }
    EXPECT_EQ(model.List.Packs[1].Files[1], PackFile{});
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Packwise could not read the file " + locked +
                                          "\rPermission denied.\rThe file was not put into the pack.");
    EXPECT_EQ(messages.shown[0].title, "Error");
}

TEST_F(UnreadableFiles, TheCheckBeforeSaveListsAFileThatCannotBeReadAnyMore) {
    model.List.Packs[1].Description = "Locked away";
    PutFile(model.List.Packs[1], 1, locked, "300");
    Open();
    Lock();
    QString listed;
    script.OnNextDialog([&listed](QDialog& dialog) {
        listed = Child<QTextEdit>(dialog, "Findings").toPlainText();
        ClickChild(dialog, "SaveCancel");
    });
    {
        const PermissionBitsApply asAUser;
        Click("Save");
    }
    ASSERT_EQ(script.DialogsOpened(), std::vector<std::string>{"SaveCheck"});
    EXPECT_TRUE(
        listed.contains(QString::fromStdString("Pack 1, file 1: " + locked + " cannot be read: Permission denied.")))
        << listed.toStdString();
}

} // namespace
} // namespace pkw::test
