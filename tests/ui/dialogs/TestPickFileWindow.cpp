/*
 * Drives the real file picker through its modal loop and checks what it shows, what it returns and
 * which directory it remembers. The Picker fixture builds a small folder; a test queues a callback
 * on ModalScript, calls Pick, and reads the result from picked once the window has closed. The
 * callback must leave the dialog closed, by a successful OK, a cancel or a reject, or Pick does
 * not return. Paths are compared as bytes, since file names need not be valid text.
 */
#include "platform/Environment.h"
#include "platform/Files.h"
#include "platform/Posix.h"
#include "tests/support/Files.h"
#include "tests/support/Samples.h"
#include "tests/support/Seams.h"
#include "tests/ui/support/ModalScript.h"
#include "ui/dialogs/QtFilePicker.h"
#include "ui/qt/Text.h"
#include "ui/qt/Twips.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace pkw {
namespace {

using test::Child;
using test::ClickChild;
using test::ModalScript;
using test::ShownMessage;

// Keeps the order of the rows, so comparing the result checks the sorting as well as the content.
QStringList Items(QListWidget& list) {
    QStringList texts;
    for (int row = 0; row < list.count(); ++row) {
        texts << list.item(row)->text();
    }
    return texts;
}

// The point is in the coordinates of the list's viewport, which is why the clicks are sent to the
// viewport and not to the list.
QPoint CentreOf(QListWidget& list, const QString& text) {
    const QList<QListWidgetItem*> found = list.findItems(text, Qt::MatchExactly);
    // An ASSERT cannot be used in a function that returns a value, so a missing item is reported
    // here and a null point returned instead of reading from an empty list.
    EXPECT_EQ(found.size(), 1) << "no item " << text.toStdString() << " in " << list.objectName().toStdString();
    return found.isEmpty() ? QPoint() : list.visualItemRect(found.first()).center();
}

void ClickItem(QDialog& dialog, const char* listName, const QString& text) {
    auto& list = Child<QListWidget>(dialog, listName);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, CentreOf(list, text));
}

// A person's double click: press, release, then the second press that the view takes as the double click.
void DoubleClickItem(QDialog& dialog, const char* listName, const QString& text) {
    auto& list = Child<QListWidget>(dialog, listName);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, CentreOf(list, text));
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, CentreOf(list, text));
}

// Converted back to bytes so that it can be compared with the paths of the test folder.
std::string PathBox(QDialog& dialog) {
    return qt::ToBytes(Child<QLineEdit>(dialog, "Text1").text());
}

// Compared as a whole, so a changed title, icon or set of buttons fails a test just as a changed
// text does.
const ShownMessage kSelectAFile{"Select A File", "Notice", MessageIcon::Information, MessageButtons::Ok};
const ShownMessage kFileNotFound{"File Not Found", "Error", MessageIcon::Information, MessageButtons::Ok};

// The folder is declared before the picker, whose starting directory comes from it. The names mix
// cases on purpose: alpha.txt before Beta.bin shows that sorting ignores case, as byte order would
// put the capital B first. The dot entries are there to show when they are hidden.
class Picker : public testing::Test {
protected:
    Picker() {
        test::WriteFile(folder.file("alpha.txt"), "a");
        test::WriteFile(folder.file("Beta.bin"), "bb");
        test::WriteFile(folder.file(".hidden"), "");
        std::filesystem::create_directory(folder.path() / "sub");
        std::filesystem::create_directory(folder.path() / ".wine");
        test::WriteFile(folder.file("sub/inner.txt"), "inner");
    }

    // Blocks until the dialog closes, so the script's callback has to be set first. A cancel
    // leaves picked empty, even if an earlier call had filled it.
    void Pick() { picked = picker.Pick(); }
    // Types `typed` into the path box and presses OK; a window still open after that is cancelled.
    void TypeAndOk(const QString& typed) {
        script.OnNextDialog([typed](QDialog& dialog) {
            auto& box = Child<QLineEdit>(dialog, "Text1");
            test::GiveFocus(box);
            box.clear();
            // Typed one character at a time, so the dialog reacts to each change as it does for a
            // user.
            test::TypeCharacters(box, typed);
            ClickChild(dialog, "FileOK");
            // A refused path leaves the dialog open, and Pick would go on waiting without this.
            if (dialog.isVisible()) {
                dialog.reject();
            }
        });
        Pick();
    }

    test::TempDir folder;
    QtFilePicker picker{folder.dir()};
    std::optional<std::string> picked;
    ModalScript script;
};

TEST_F(Picker, FirstOpeningShowsTheProgramDirectory) {
    // Ends in a separator like the text of the path box, so the two can be compared directly.
    const std::string programDir = WithSeparator(posix::DirectoryOf(RunningExecutablePath()));
    picker = QtFilePicker(programDir);
    script.OnNextDialog([&](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), "Form2");
        EXPECT_EQ(dialog.windowTitle(), "Pick File");
        EXPECT_EQ(PathBox(dialog), programDir);
        // The running test program lies in this directory, so its own name is one file sure to be
        // there.
        EXPECT_TRUE(Items(Child<QListWidget>(dialog, "File1"))
                        .contains(QString::fromStdString(posix::NameOf(RunningExecutablePath()))));
        ClickChild(dialog, "Command3D1");
    });
    Pick();
    EXPECT_EQ(picked, std::nullopt);
    // A cancel leaves the remembered directory where it was.
    EXPECT_EQ(picker.LastDirectory(), programDir);
}

// Dot-files are out of the way until the user types a name that starts with a dot.
TEST_F(Picker, ListsShowSubdirectoriesAndFilesAndDotFilesOnlyForATypedDot) {
    script.OnNextDialogInItsLoop([this](QDialog& dialog) {
        EXPECT_EQ(PathBox(dialog), folder.dir());
        EXPECT_EQ(Items(Child<QListWidget>(dialog, "Dir1")), QStringList({"..", "sub"}));
        EXPECT_EQ(Items(Child<QListWidget>(dialog, "File1")), QStringList({"alpha.txt", "Beta.bin"}));
        auto& box = Child<QLineEdit>(dialog, "Text1");
        test::GiveFocus(box);
        // Puts the cursor behind the directory without selecting it, so that the typed characters
        // are added and do not replace it.
        box.end(false);
        test::TypeCharacters(box, QStringLiteral(".h"));
        EXPECT_EQ(Items(Child<QListWidget>(dialog, "Dir1")), QStringList({"..", ".wine", "sub"}));
        // The typed ".h" brings in the dot entries but does not filter by the letters after the
        // dot: alpha.txt and Beta.bin stay.
        EXPECT_EQ(Items(Child<QListWidget>(dialog, "File1")), QStringList({".hidden", "alpha.txt", "Beta.bin"}));
        EXPECT_EQ(PathBox(dialog), folder.dir() + ".h") << "the listing leaves the typed name alone";
        // Two presses take away the "h" and then the dot; without a leading dot in the name, the
        // dot entries go again.
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClick(&box, Qt::Key_Backspace);
        EXPECT_EQ(Items(Child<QListWidget>(dialog, "File1")), QStringList({"alpha.txt", "Beta.bin"}));
        test::TypeCharacters(box, QStringLiteral(".hidden"));
        ClickChild(dialog, "FileOK");
    });
    Pick();
    EXPECT_EQ(picked, folder.file(".hidden"));
}

TEST_F(Picker, OkAtOnceAsksForAFileAndStaysOpen) {
    script.OnNextDialog([this](QDialog& dialog) {
        // The path box still holds just the directory, which names no file, so OK asks for one
        // instead of closing.
        ClickChild(dialog, "FileOK");
        EXPECT_EQ(script.Messages(), std::vector<ShownMessage>{kSelectAFile});
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(PathBox(dialog), folder.dir());
        ClickChild(dialog, "Command3D1");
    });
    Pick();
    EXPECT_EQ(picked, std::nullopt);
}

TEST_F(Picker, TypedPathOfAnExistingFileIsTakenWhateverTheListsShow) {
    test::TempDir elsewhere;
    const std::string typed = elsewhere.file("mirc.ini");
    test::WriteFile(typed, "[text]\r\n");
    script.OnNextDialog([&](QDialog& dialog) {
        test::TypeInto(dialog, "Text1", qt::FromBytes(typed));
        ClickChild(dialog, "FileOK");
    });
    Pick();
    EXPECT_TRUE(picked.has_value());
    EXPECT_EQ(picked, typed);
    // Compare with the case of a file chosen in the lists, where the remembered directory follows
    // the lists into the subdirectory.
    EXPECT_EQ(picker.LastDirectory(), folder.dir()); // the lists' directory, not the typed file's
    EXPECT_TRUE(script.Messages().empty());
    EXPECT_EQ(script.DialogsLeftOpen(), 0);
}

TEST_F(Picker, MissingFileIsRefusedAndTheWindowStaysOpen) {
    script.OnNextDialog([this](QDialog& dialog) {
        test::TypeInto(dialog, "Text1", qt::FromBytes(folder.file("nothing.txt")));
        ClickChild(dialog, "FileOK");
        EXPECT_EQ(script.Messages(), std::vector<ShownMessage>{kFileNotFound});
        EXPECT_TRUE(dialog.isVisible());
        // The refusal leaves the dialog open, so the test has to end it itself.
        ClickChild(dialog, "Command3D1");
    });
    Pick();
    EXPECT_EQ(picked, std::nullopt);
}

TEST_F(Picker, DirectoryIsNotAFileAndOkGoesThere) {
    script.OnNextDialog([this](QDialog& dialog) {
        // Typed without a trailing separator; after OK the box shows the same directory with one,
        // and the lists show its content.
        test::TypeInto(dialog, "Text1", qt::FromBytes(folder.dir() + "sub"));
        ClickChild(dialog, "FileOK");
        EXPECT_TRUE(script.Messages().empty());
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(PathBox(dialog), folder.dir() + "sub/");
        EXPECT_EQ(Items(Child<QListWidget>(dialog, "File1")), QStringList({"inner.txt"}));
        ClickChild(dialog, "Command3D1");
    });
    Pick();
    EXPECT_EQ(picked, std::nullopt);
}

// What is typed into the path box is taken in the directory the lists show, never in the program's working
// directory, and no relative path reaches the caller.
struct TypedRow {
    const char* name;
    const char* typed;
    const char* picked; // relative to the test folder; nullptr: "File Not Found"
};
void PrintTo(const TypedRow& row, std::ostream* out) {
    *out << row.name;
}

// Picker already derives from testing::Test, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class TypedIntoThePathBox : public Picker, public testing::WithParamInterface<TypedRow> {};

TEST_P(TypedIntoThePathBox, IsTakenInTheListedDirectory) {
    const TypedRow& row = GetParam();
    // A working directory that holds what a relative path would find there.
    test::TempDir elsewhere;
    // These two files match the rows that expect a refusal. If the picker resolved a name against
    // the working directory it would find them, and the rows would fail.
    std::filesystem::create_directory(elsewhere.path() / "files");
    test::WriteFile(elsewhere.file("files/small.bin"), "s");
    test::WriteFile(elsewhere.file("inner.txt"), "i");
    const std::filesystem::path workingDirectory = std::filesystem::current_path();
    // The working directory belongs to the whole process, so it is put back as soon as Pick
    // returns, before the results are checked.
    std::filesystem::current_path(elsewhere.path());
    script.OnNextDialog([&](QDialog& dialog) {
        test::TypeInto(dialog, "Text1", QString::fromLatin1(row.typed));
        ClickChild(dialog, "FileOK");
        // In the other rows OK closes the dialog; here it stays open and needs the cancel.
        if (row.picked == nullptr) {
            EXPECT_EQ(script.Messages(), std::vector<ShownMessage>{kFileNotFound});
            ClickChild(dialog, "Command3D1");
        }
    });
    Pick();
    std::filesystem::current_path(workingDirectory);
    if (row.picked == nullptr) {
        EXPECT_EQ(picked, std::nullopt);
    } else {
        EXPECT_EQ(picked, folder.file(row.picked));
        // Holds for sub/inner.txt too: a typed path does not move the lists, so their directory is
        // the one remembered.
        EXPECT_EQ(picker.LastDirectory(), folder.dir());
    }
}

// The result is checked in the spelling found on disk: beta.BIN comes back as Beta.bin, and
// ./sub/../alpha.txt as plain alpha.txt. The last two rows name files that exist in the working
// directory alone.
INSTANTIATE_TEST_SUITE_P(Paths, TypedIntoThePathBox,
                         testing::Values(TypedRow{"a_name", "Beta.bin", "Beta.bin"},
                                         TypedRow{"a_name_in_another_case", "beta.BIN", "Beta.bin"},
                                         TypedRow{"a_path_into_a_subdirectory", "sub/inner.txt", "sub/inner.txt"},
                                         TypedRow{"dots_on_the_way", "./sub/../alpha.txt", "alpha.txt"},
                                         TypedRow{"only_in_the_working_directory", "files/small.bin", nullptr},
                                         TypedRow{"a_name_only_in_the_working_directory", "inner.txt", nullptr}),
                         [](const auto& row) { return std::string(row.param.name); });

// An empty shown means the test folder itself, since shown is appended to a path that already ends
// in a separator.
struct FolderRow {
    const char* name;
    const char* typed; // "@" stands for the test folder
    const char* shown; // relative to the test folder, ending in "/"
};
void PrintTo(const FolderRow& row, std::ostream* out) {
    *out << row.name;
}

class FolderTyped : public Picker, public testing::WithParamInterface<FolderRow> {};

TEST_P(FolderTyped, WithOkGoesToThatFolder) {
    // Starting in sub gives the relative rows a meaning: ".." leads to the test folder and
    // "../.wine" to its sibling directory.
    picker = QtFilePicker(folder.dir() + "sub/");
    script.OnNextDialog([this](QDialog& dialog) {
        std::string typed = GetParam().typed;
        // The temporary folder's path is not known when the rows are set up, so the mark is
        // replaced here. Reading the first character requires that typed is not empty.
        if (typed.front() == '@') {
            typed = folder.dir() + typed.substr(1);
        }
        test::TypeInto(dialog, "Text1", qt::FromBytes(typed));
        // Uses Enter in the path box, which acts as OK.
        test::PressKey(dialog, Qt::Key_Return);
        EXPECT_TRUE(script.Messages().empty());
        // Both forms of the absolute path, with and without a slash, must end up as the same
        // directory with one separator.
        EXPECT_EQ(PathBox(dialog), folder.dir() + GetParam().shown);
        ClickChild(dialog, "Command3D1");
    });
    Pick();
}

INSTANTIATE_TEST_SUITE_P(Folders, FolderTyped,
                         testing::Values(FolderRow{"absolute", "@.wine", ".wine/"},
                                         FolderRow{"absolute_with_slash", "@.wine/", ".wine/"},
                                         FolderRow{"parent", "..", ""}, FolderRow{"relative", "../.wine", ".wine/"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Picker, DoubleClickOnAFileChoosesItAsOkDoes) {
    // There is no press on OK: the double click itself has to close the dialog with the file.
    script.OnNextDialog([](QDialog& dialog) { DoubleClickItem(dialog, "File1", "Beta.bin"); });
    Pick();
    EXPECT_EQ(picked, folder.file("Beta.bin"));
    EXPECT_EQ(script.DialogsLeftOpen(), 0);
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(Picker, AFileWhoseNameIsNotTextIsShownAndChosenByItsRealBytes) {
    // Neither \xe9 nor \xff is valid UTF-8 here, so the name has no exact text form.
    const std::string name = "caf\xe9 \xff.bin";
    test::WriteFile(folder.file(name), "x");
    for (const bool doubleClick : {false, true}) {
        SCOPED_TRACE(doubleClick ? "double click" : "click and OK");
        script.OnNextDialog([&](QDialog& dialog) {
            // The text shown for those bytes is not known in advance, so the item is found by the
            // readable parts around them.
            const QList<QListWidgetItem*> shown =
                Child<QListWidget>(dialog, "File1").findItems(QStringLiteral("caf*.bin"), Qt::MatchWildcard);
            ASSERT_EQ(shown.size(), 1);
            const QListWidgetItem* item = shown.first();
            // Shows that the text of the item cannot be turned back into the name. The right path
            // in picked must therefore come from the bytes of the directory entry and not from
            // what the list displays.
            EXPECT_NE(qt::ToBytes(item->text()), name) << "the bytes cannot be shown as they are";
            if (doubleClick) {
                DoubleClickItem(dialog, "File1", item->text());
            } else {
                ClickItem(dialog, "File1", item->text());
                ClickChild(dialog, "FileOK");
            }
        });
        Pick();
        EXPECT_EQ(picked, folder.file(name));
        EXPECT_TRUE(script.Messages().empty());
    }
}

// A list made on Windows names its files by DOS paths; one typed into the box is found through the prefix's drive
// mapping and kept as typed, in the client's code page.
TEST_F(Picker, ATypedDosPathIsFoundThroughTheDriveMappingAndKeptInTheCodePage) {
    test::TempDir prefix;
    std::filesystem::create_directories(prefix.path() / "dosdevices");
    std::filesystem::create_directories(prefix.path() / "drive_c" / "Offer");
    // A Wine prefix maps a drive letter by a link in dosdevices. The target is relative to that
    // directory, so "../drive_c" leads to the prefix's own drive_c.
    std::filesystem::create_directory_symlink("../drive_c", prefix.path() / "dosdevices" / "c:");
    test::WriteFile(prefix.file("drive_c/Offer/Caf\xc3\xa9.zip"), "1234");
    picker.SetDosDrives(prefix.dir(), "1252");
    TypeAndOk(QStringLiteral("C:\\OFFER\\CAF\u00e9.ZIP")); // the names in other letter cases
    // The path keeps the typed capitals and backslashes. The file on disk, drive_c/Offer with its
    // own letter case, serves to prove that it exists and does not replace the typed form.
    EXPECT_EQ(picked, "C:\\OFFER\\CAF\xe9.ZIP");
    EXPECT_TRUE(script.Messages().empty());
    TypeAndOk(QStringLiteral("C:\\Offer\\missing.zip"));
    EXPECT_EQ(picked, std::nullopt);
    // The list was empty before this attempt, so the one message belongs to the missing file.
    EXPECT_EQ(script.Messages(), (std::vector<ShownMessage>{kFileNotFound}));
}

// The client knows the files by the prefix's drives: they come first in the drive box, and the one that holds the
// directory is chosen.
TEST_F(Picker, TheDriveBoxListsWinesDrivesFirst) {
    test::TempDir prefix;
    std::filesystem::create_directories(prefix.path() / "dosdevices");
    std::filesystem::create_directories(prefix.path() / "drive_c");
    std::filesystem::create_directory_symlink("../drive_c", prefix.path() / "dosdevices" / "c:");
    // Drive D: leads to the test folder, where the picker starts, so it is the drive expected to
    // be selected.
    std::filesystem::create_directory_symlink(folder.path(), prefix.path() / "dosdevices" / "d:");
    std::filesystem::create_directory_symlink("/", prefix.path() / "dosdevices" / "z:");
    picker.SetDosDrives(prefix.dir(), "1252");
    // Resolved because the box shows where a drive really leads, and the temporary directory may
    // itself lie behind a link.
    const std::string driveC = std::filesystem::canonical(prefix.path() / "drive_c").string() + "/";
    const std::string driveD = std::filesystem::canonical(folder.path()).string() + "/";
    script.OnNextDialogInItsLoop([&](QDialog& dialog) {
        auto& drives = Child<QComboBox>(dialog, "Drive1");
        // Three drives of the prefix plus at least the root volume of the machine, which follows
        // them as a bare "/" without a letter.
        ASSERT_GE(drives.count(), 4);
        EXPECT_EQ(drives.itemText(0).toStdString(), "C:  " + driveC);
        EXPECT_EQ(drives.itemText(1).toStdString(), "D:  " + driveD);
        EXPECT_EQ(drives.itemText(2).toStdString(), "Z:  /");
        EXPECT_EQ(drives.itemText(3).toStdString(), "/");
        // If the temporary path contains a link, its resolved form differs from the directory in
        // the box, and the selection is not checked.
        if (driveD == folder.dir()) {
            EXPECT_EQ(drives.currentIndex(), 1) << "the drive that holds the directory";
        }
        test::GiveFocus(drives);
        // Home moves to the first entry, C:, and the path box must follow to the directory that
        // drive leads to.
        test::PressKey(dialog, Qt::Key_Home);
        EXPECT_EQ(drives.currentIndex(), 0);
        EXPECT_EQ(PathBox(dialog), driveC);
        ClickChild(dialog, "Command3D1");
    });
    Pick();
}

// In code page 932 the second byte of \u30bd (83 5C) and \u8868 (95 5C) is that of "\\"; a path in forward slashes
// and a UNC path are DOS paths Wine opens too.
TEST_F(Picker, ATypedDosPathInADoubleByteCodePageOrAnotherFormIsFound) {
    test::TempDir prefix;
    std::filesystem::create_directories(prefix.path() / "drive_c" / "OFFER" / "\xe3\x82\xbd\xe3\x83\x95\xe3\x83\x88");
    // Creates dosdevices on the way, which the link in the next step needs. A share is found under
    // unc by server and share name.
    std::filesystem::create_directories(prefix.path() / "dosdevices" / "unc" / "server" / "share");
    std::filesystem::create_directory_symlink("../drive_c", prefix.path() / "dosdevices" / "c:");
    test::WriteFile(prefix.file("drive_c/OFFER/\xe3\x82\xbd\xe3\x83\x95\xe3\x83\x88/\xe8\xa1\xa8.txt"), "1234");
    test::WriteFile(prefix.file("dosdevices/unc/server/share/x.txt"), "x");
    picker.SetDosDrives(prefix.dir(), "932");
    TypeAndOk(QStringLiteral("C:\\OFFER\\\u30bd\u30d5\u30c8\\\u8868.txt"));
    // The bytes 83 5C and 95 5C are one character each, so their 5C must not be taken as a
    // separator. Reading it so would split the folder name after its first byte and the file would
    // not be found.
    EXPECT_EQ(picked, "C:\\OFFER\\\x83\x5c\x83\x74\x83\x67\\\x95\x5c.txt");
    TypeAndOk(QStringLiteral("C:/offer/\u30bd\u30d5\u30c8/\u8868.txt"));
    // Slashes and letter case stay as typed, although the folder on disk is OFFER.
    EXPECT_EQ(picked, "C:/offer/\x83\x5c\x83\x74\x83\x67/\x95\x5c.txt");
    TypeAndOk(QStringLiteral("\\\\server\\share\\x.txt"));
    // The leading double backslash sends the lookup to dosdevices/unc/server/share, while the
    // result keeps the UNC form.
    EXPECT_EQ(picked, "\\\\server\\share\\x.txt");
    EXPECT_TRUE(script.Messages().empty());
}

// One way of closing the dialog without OK. The ways share a single test, so they are held to the
// same outcome.
struct CloseRow {
    const char* name;
    std::function<void(QDialog&)> close;
};
void PrintTo(const CloseRow& row, std::ostream* out) {
    *out << row.name;
}

class PickerClosing : public Picker, public testing::WithParamInterface<CloseRow> {};

TEST_P(PickerClosing, CountsAsCancelAndChangesNothingElse) {
    // Starts in sub so that the file clicked below lies in the listed directory; the remembered
    // directory must be the same afterwards.
    picker = QtFilePicker(folder.dir() + "sub/");
    script.OnNextDialog([](QDialog& dialog) {
        ClickItem(dialog, "File1", "inner.txt"); // a chosen file is not enough
        GetParam().close(dialog);
        EXPECT_FALSE(dialog.isVisible());
    });
    Pick();
    EXPECT_EQ(picked, std::nullopt);
    EXPECT_EQ(picker.LastDirectory(), folder.dir() + "sub/");
    EXPECT_EQ(script.DialogsLeftOpen(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, PickerClosing,
    testing::Values(CloseRow{"cancel_button", [](QDialog& dialog) { ClickChild(dialog, "Command3D1"); }},
                    CloseRow{"window_close", [](QDialog& dialog) { dialog.close(); }},
                    CloseRow{"escape_key", [](QDialog& dialog) { test::PressKey(dialog, Qt::Key_Escape); }}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Picker, NextOpeningStartsWhereTheLastOkSucceeded) {
    script.OnNextDialog([this](QDialog& dialog) {
        // The directory is entered by a double click, which moves the lists. Unlike a typed path,
        // this makes the OK that follows remember sub.
        DoubleClickItem(dialog, "Dir1", "sub");
        EXPECT_EQ(PathBox(dialog), folder.dir() + "sub/");
        ClickItem(dialog, "File1", "inner.txt");
        EXPECT_EQ(PathBox(dialog), folder.dir() + "sub/inner.txt");
        ClickChild(dialog, "FileOK");
    });
    Pick();
    ASSERT_TRUE(picked.has_value());
    EXPECT_EQ(picked, folder.dir() + "sub/inner.txt");
    EXPECT_EQ(picker.LastDirectory(), folder.dir() + "sub/");

    // Cancelling in between does not move it.
    script.OnNextDialog([this](QDialog& dialog) {
        DoubleClickItem(dialog, "Dir1", "..");
        EXPECT_EQ(PathBox(dialog), folder.dir());
        ClickChild(dialog, "Command3D1");
    });
    Pick();
    EXPECT_EQ(picker.LastDirectory(), folder.dir() + "sub/");

    // A third opening checks the remembered directory in the window itself and not just through
    // LastDirectory.
    script.OnNextDialog([this](QDialog& dialog) {
        EXPECT_EQ(PathBox(dialog), folder.dir() + "sub/");
        EXPECT_EQ(Items(Child<QListWidget>(dialog, "File1")), QStringList({"inner.txt"}));
        ClickChild(dialog, "Command3D1");
    });
    Pick();
}

TEST_F(Picker, DirectoryChangeReplacesAClickedFile) {
    script.OnNextDialog([this](QDialog& dialog) {
        ClickItem(dialog, "File1", "alpha.txt");
        EXPECT_EQ(PathBox(dialog), folder.dir() + "alpha.txt");
        DoubleClickItem(dialog, "Dir1", "sub");
        // The file name clicked before is gone from the box; if it stayed, OK would look for
        // alpha.txt inside sub.
        EXPECT_EQ(PathBox(dialog), folder.dir() + "sub/");
        ClickChild(dialog, "Command3D1");
    });
    Pick();
}

TEST_F(Picker, EnterInTheDirectoryListMovesIntoItWithoutPressingOk) {
    script.OnNextDialog([this](QDialog& dialog) {
        auto& dirs = Child<QListWidget>(dialog, "Dir1");
        test::GiveFocus(dirs);
        // Enter acts on the current item, so it is set first. If sub were missing, value(0) would
        // give a null pointer instead of reading past an empty list.
        dirs.setCurrentItem(dirs.findItems("sub", Qt::MatchExactly).value(0));
        test::PressKey(dialog, Qt::Key_Return);
        EXPECT_EQ(PathBox(dialog), folder.dir() + "sub/");
        // Had Enter reached the OK button as well, the box would hold a directory alone and the
        // request to select a file would have appeared.
        EXPECT_TRUE(script.Messages().empty());
        EXPECT_TRUE(dialog.isVisible());
        test::PressKey(dialog, Qt::Key_Escape);
    });
    Pick();
    EXPECT_EQ(picked, std::nullopt);
}

TEST_F(Picker, EnterInThePathBoxIsOk) {
    script.OnNextDialog([this](QDialog& dialog) {
        // The full path is typed and confirmed from the keyboard alone, without touching a list or
        // a button.
        test::TypeInto(dialog, "Text1", qt::FromBytes(folder.file("Beta.bin")));
        test::PressKey(dialog, Qt::Key_Return);
    });
    Pick();
    EXPECT_TRUE(picked.has_value());
    EXPECT_EQ(picked, folder.file("Beta.bin"));
}

TEST_F(Picker, ArrowKeysInTheFileListChooseAFileButTabbingInDoesNot) {
    script.OnNextDialog([this](QDialog& dialog) {
        // Stands for any text the user has typed: gaining focus must not let the file list
        // overwrite it, while an arrow key there is a choice and does.
        test::TypeInto(dialog, "Text1", "typed by hand");
        test::PressKey(dialog, Qt::Key_Tab);
        EXPECT_EQ(dialog.focusWidget()->objectName(), "File1");
        EXPECT_EQ(PathBox(dialog), "typed by hand");
        test::PressKey(dialog, Qt::Key_Down);
        // The name is read from the list, so the test does not depend on which row the first arrow
        // key reaches.
        const std::string chosen = qt::ToBytes(Child<QListWidget>(dialog, "File1").currentItem()->text());
        EXPECT_EQ(PathBox(dialog), folder.dir() + chosen);
        ClickChild(dialog, "Command3D1");
    });
    Pick();
}

TEST_F(Picker, TabGoesDriveDirectoriesPathFilesOkCancel) {
    script.OnNextDialog([](QDialog& dialog) {
        // The list begins with the control that has the focus on opening. Six presses then visit
        // the other five controls and come back to it, which also shows that the order wraps
        // round.
        QStringList visited{dialog.focusWidget()->objectName()};
        for (int i = 0; i < 6; ++i) {
            test::PressKey(dialog, Qt::Key_Tab);
            visited << dialog.focusWidget()->objectName();
        }
        EXPECT_EQ(visited, QStringList({"Drive1", "Dir1", "Text1", "File1", "FileOK", "Command3D1", "Drive1"}));
        ClickChild(dialog, "Command3D1");
    });
    Pick();
}

TEST_F(Picker, RootDirectoryHasOneSeparator) {
    script.OnNextDialog([](QDialog& dialog) {
        auto& dirs = Child<QListWidget>(dialog, "Dir1");
        // Climbs until the list has no ".." entry, which is how the root is recognised. The limit
        // of 64 ends the loop if that entry should stay.
        for (int up = 0; up < 64 && !dirs.findItems("..", Qt::MatchExactly).isEmpty(); ++up) {
            DoubleClickItem(dialog, "Dir1", "..");
        }
        EXPECT_EQ(PathBox(dialog), "/");
        auto& files = Child<QListWidget>(dialog, "File1");
        // The root of a machine may hold no files, in which case the second half has nothing to
        // check.
        if (files.count() > 0) {
            ClickItem(dialog, "File1", files.item(0)->text());
            // The root already is a separator, so joining a name must give "/name" and not
            // "//name".
            EXPECT_EQ(PathBox(dialog), "/" + qt::ToBytes(files.item(0)->text()));
        }
        ClickChild(dialog, "Command3D1");
    });
    Pick();
}

TEST_F(Picker, VanishedStartDirectoryOpensAtItsNearestParent) {
    // Neither gone nor deeper exists, so the picker has to climb two levels before it finds a
    // directory to open.
    picker = QtFilePicker(folder.dir() + "gone/deeper/");
    script.OnNextDialog([this](QDialog& dialog) {
        EXPECT_EQ(PathBox(dialog), folder.dir());
        EXPECT_EQ(Items(Child<QListWidget>(dialog, "File1")).size(), 2); // and the dot-file, not listed
        ClickChild(dialog, "Command3D1");
    });
    Pick();
}

TEST_F(Picker, DriveSelectorShowsTheVolumeHoldingTheDirectory) {
    script.OnNextDialog([this](QDialog& dialog) {
        auto& drives = Child<QComboBox>(dialog, "Drive1");
        ASSERT_GE(drives.count(), 1);
        EXPECT_EQ(drives.itemText(0), "/");
        // The data of an entry is the root path of the volume, which is compared here in place of
        // the label.
        const QString shown = drives.itemData(drives.currentIndex()).toString();
        EXPECT_TRUE(qt::FromBytes(folder.dir()).startsWith(shown));
        for (int i = 0; i < drives.count(); ++i) {
            const QString root = drives.itemData(i).toString();
            if (qt::FromBytes(folder.dir()).startsWith(root)) {
                // Of the volumes whose root begins the path, the longest must be selected. With
                // volumes at / and /tmp/, the directory /tmp/x/ belongs to /tmp/, although /
                // begins it too.
                EXPECT_LE(root.size(), shown.size()) << "a closer volume holds the directory: " << root.toStdString();
            }
        }
        ClickChild(dialog, "Command3D1");
    });
    Pick();
}

TEST_F(Picker, ChoosingAnotherVolumeAndBackReturnsToItsDirectory) {
    script.OnNextDialog([this](QDialog& dialog) {
        auto& drives = Child<QComboBox>(dialog, "Drive1");
        const int home = drives.currentIndex();
        // Takes the next entry, or the previous one at the end of the list. With a single volume,
        // home is 0 and 1 is not below the count of 1, so other becomes -1 and the test ends
        // early.
        const int other = home + 1 < drives.count() ? home + 1 : home - 1;
        if (other < 0) {
            ClickChild(dialog, "Command3D1");
            return; // a machine with one volume only
        }
        test::GiveFocus(drives);
        // The entries are neighbours, so one arrow key in the right direction moves between them,
        // and the opposite key leads back.
        test::PressKey(dialog, other > home ? Qt::Key_Down : Qt::Key_Up);
        EXPECT_EQ(drives.currentIndex(), other);
        EXPECT_EQ(Child<QLineEdit>(dialog, "Text1").text(), drives.itemData(other).toString());
        test::PressKey(dialog, other > home ? Qt::Key_Up : Qt::Key_Down);
        // Coming back shows the directory the volume was left in and not the root of that volume.
        EXPECT_EQ(PathBox(dialog), folder.dir());
        ClickChild(dialog, "Command3D1");
    });
    Pick();
}

TEST_F(Picker, ControlsHaveTheirPlacesAndNames) {
    script.OnNextDialog([](QDialog& dialog) {
        // The numbers leave an even margin: the file list ends at 3000 + 2655 = 5655 and the
        // buttons at 4680 + 975 = 5655, each 120 twips short of the width of 5775.
        EXPECT_EQ(dialog.size(), qt::TwipsRect(1065, 1485, 5775, 3900).size());
        EXPECT_EQ(Child<QWidget>(dialog, "Text1").geometry(), qt::TwipsRect(120, 120, 4455, 285));
        EXPECT_EQ(Child<QWidget>(dialog, "Drive1").geometry(), qt::TwipsRect(120, 480, 4455, 315));
        EXPECT_EQ(Child<QWidget>(dialog, "Dir1").geometry(), qt::TwipsRect(120, 840, 2775, 2955));
        EXPECT_EQ(Child<QWidget>(dialog, "File1").geometry(), qt::TwipsRect(3000, 840, 2655, 2955));
        EXPECT_EQ(Child<QWidget>(dialog, "FileOK").geometry(), qt::TwipsRect(4680, 120, 975, 315));
        EXPECT_EQ(Child<QWidget>(dialog, "Command3D1").geometry(), qt::TwipsRect(4680, 480, 975, 315));
        // Accessible names are what a screen reader announces for these controls, so they are
        // checked apart from the object names used to find them.
        EXPECT_EQ(Child<QWidget>(dialog, "Text1").accessibleName(), "Path of the file");
        EXPECT_EQ(Child<QWidget>(dialog, "Drive1").accessibleName(), "Drive");
        EXPECT_EQ(Child<QWidget>(dialog, "Dir1").accessibleName(), "Directories");
        EXPECT_EQ(Child<QWidget>(dialog, "File1").accessibleName(), "Files");
        ClickChild(dialog, "Command3D1");
    });
    Pick();
}

} // namespace
} // namespace pkw
