#include "tests/support/PermissionBits.h"
#include "tests/ui/main/MainWindowFixture.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace pkw::test {
namespace {

// Files dragged from a file manager (text/uri-list) onto the pack editor.
class Drops : public MainWindowTest {
protected:
    Drops() {
        model.List.Packs[3].Description = "Drop target";
        model.List.Packs[4] = Pack{"-- Comment --", "0", "1", {}};
    }

    // A drag that enters `target`, moves over it and drops `paths` there, as Qt delivers a drag from another
    // program; the drop's own work runs once the event loop has finished the drop. Returns whether the drag was
    // shown as allowed.
    bool DragAndDrop(const std::string& target, const std::vector<std::string>& paths,
                     Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction, bool urlsAtTheDrop = true) {
        QList<QUrl> urls;
        for (const std::string& path : paths) {
            urls << QUrl::fromLocalFile(QString::fromStdString(path));
        }
        return DragAndDropUrls(target, urls, offered, urlsAtTheDrop);
    }
    bool DragAndDropUrls(const std::string& target, const QList<QUrl>& urls,
                         Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction, bool urlsAtTheDrop = true) {
        QMimeData data;
        data.setUrls(urls);
        QWidget& widget = Control<QWidget>(target);
        const QPoint at = widget.rect().center();
        QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&widget, &enter);
        QDragMoveEvent move(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&widget, &move);
        const bool allowed = enter.isAccepted() && move.isAccepted();
        if (allowed) {
            EXPECT_EQ(move.dropAction(), Qt::CopyAction) << "a dropped file is copied, never moved";
            QMimeData none;
            QDropEvent drop(QPointF(at), offered, urlsAtTheDrop ? &data : &none, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&widget, &drop);
            EXPECT_TRUE(drop.isAccepted());
            QCoreApplication::processEvents();
        }
        return allowed;
    }
};

TEST_F(Drops, FilesDroppedOnAPackFillItsFreeSlotsInOrder) {
    struct Row {
        const char* target;
        bool packThreeCurrentFirst;
    };
    const Row rows[] = {
        {"Entries3", false},    // the pack's option button
        {"EntryDesc2", false},  // its description box
        {"PackNumber3", false}, // its number
        {"FileEntries5", true}, // a slot of its file list, while it is the current pack
        {"FilesFrame", true},   // the frame around its file list
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.target);
        model.List.Packs[3].Files = {};
        model.List.Packs[3].Files[1] = {"/old/kept.zip", "10"};
        model.List.Packs[3].SizeBytes = "10";
        Open();
        if (row.packThreeCurrentFirst) {
            Click("Entries3");
        }
        const std::string a = MakeFile("a.zip", 3072);
        const std::string b = MakeFile("b.zip", 1024);
        EXPECT_TRUE(DragAndDrop(row.target, {a, b}));
        EXPECT_EQ(model.CurrentPack, 3);
        EXPECT_EQ(model.List.Packs[3].Files[2], (PackFile{a, "3072"}));
        EXPECT_EQ(model.List.Packs[3].Files[3], (PackFile{b, "1024"}));
        EXPECT_EQ(model.List.Packs[3].SizeBytes, "4106");
        EXPECT_TRUE(Entry(3).isChecked());
        EXPECT_EQ(SlotCaption(2), a + " - 3kb");
        EXPECT_EQ(SlotCaption(3), b + " - 1kb");
        EXPECT_TRUE(messages.shown.empty()) << "everything went in: nothing to tell";
        window.reset();
    }
}

TEST_F(Drops, WhatDoesNotGoInIsLeftOutAndTheUserToldInOneMessage) {
    for (int s = 1; s < kSlotCount; ++s) {
        model.List.Packs[3].Files[s] = {"/old/f" + std::to_string(s), "1"};
    }
    Open();
    const std::string folder = files.file("folder");
    std::filesystem::create_directory(folder);
    const std::string a = MakeFile("a.zip", 100);
    const std::string b = MakeFile("b.zip", 200);
    EXPECT_TRUE(DragAndDrop("Entries3", {folder, a, b}));
    EXPECT_EQ(model.List.Packs[3].Files[kSlotCount], (PackFile{a, "100"}));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "2 of 3 files were not put into pack 3:\r" + folder +
                                          " is a folder, not a file.\r" + b +
                                          " did not fit: pack 3 has no free slot left.");
    EXPECT_EQ(messages.shown[0].title, "Notice");
    EXPECT_EQ(SlotCaption(kSlotCount), a + " - 0kb") << "the window shows what went in";
}

TEST_F(Drops, ACommentPackRefusesTheDragAsItRefusesPickFile) {
    Open();
    const Pack before = model.List.Packs[4];
    for (const char* target : {"Entries4", "EntryDesc3", "PackNumber4"}) {
        EXPECT_FALSE(DragAndDrop(target, {MakeFile("a.zip", 100)})) << target;
    }
    EXPECT_EQ(model.List.Packs[4], before);
    EXPECT_EQ(model.CurrentPack, 1);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(Drops, ADragThatOnlyMovesFilesIsRefused) {
    Open();
    EXPECT_FALSE(DragAndDrop("Entries3", {MakeFile("a.zip", 100)}, Qt::MoveAction));
    EXPECT_EQ(model.List.Packs[3].Files[1], PackFile{});
}

// As a drop from another Qt program under X arrives: its URLs listed while it moves, none handed out at the drop.
TEST_F(Drops, TheFilesTheDragCarriedCountWhenTheDropHandsOutNone) {
    Open();
    const std::string a = MakeFile("a.zip", 100);
    EXPECT_TRUE(DragAndDrop("EntryDesc2", {a}, Qt::CopyAction, false));
    EXPECT_EQ(model.List.Packs[3].Files[1], (PackFile{a, "100"}));
}

// "localhost" and no host at all are this computer; any other address is counted and left out with its reason.
TEST_F(Drops, EveryDroppedAddressIsCountedAndWhatIsNoFileHereLeftOutWithItsReason) {
    Open();
    const std::string a = MakeFile("a.zip", 100);
    const std::string b = MakeFile("b.zip", 200);
    const QList<QUrl> urls{QUrl(QString::fromStdString("file://localhost" + a)),
                           QUrl(QString::fromStdString("file://" + b)),
                           QUrl(QStringLiteral("file://tmp/c.zip")),
                           QUrl(QStringLiteral("http://example.org/d.zip")),
                           QUrl(QStringLiteral("ftp://example.org/e.zip")),
                           QUrl(QStringLiteral("mailto:someone@example.org"))};
    EXPECT_TRUE(DragAndDropUrls("Entries3", urls));
    EXPECT_EQ(model.List.Packs[3].Files[1], (PackFile{a, "100"}));
    EXPECT_EQ(model.List.Packs[3].Files[2], (PackFile{b, "200"}));
    EXPECT_EQ(model.List.Packs[3].Files[3], PackFile{});
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "4 of 6 files were not put into pack 3:\r"
                                      "file://tmp/c.zip is a file of another computer (\"tmp\").\r"
                                      "http://example.org/d.zip is not a file of this computer.\r"
                                      "ftp://example.org/e.zip is not a file of this computer.\r"
                                      "mailto:someone@example.org is not a file of this computer.");
}

// A file its owner may not read (mode 000); permission bits are made to apply to root, who runs the tests.
TEST_F(Drops, AFileThatCannotBeReadIsLeftOutWithItsReason) {
    Open();
    const std::string locked = MakeFile("locked.zip", 100);
    const std::string b = MakeFile("b.zip", 200);
    ::chmod(locked.c_str(), 0);
    {
        const PermissionBitsApply asAUser;
        EXPECT_TRUE(DragAndDrop("Entries3", {locked, b}));
    }
    ::chmod(locked.c_str(), 0644);
    EXPECT_EQ(model.List.Packs[3].Files[1], (PackFile{b, "200"}));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "1 of 2 files was not put into pack 3:\r" + locked + " cannot be read: Permission denied.");
}

// A drop moves no focus, so the description being typed is stored before the window is redrawn.
TEST_F(Drops, KeepsTheDescriptionBeingTyped) {
    Open();
    Click("EntryDesc0");
    TypeCharacters(Box(0), QStringLiteral("typed"));
    EXPECT_TRUE(DragAndDrop("Entries3", {MakeFile("a.zip", 100)}));
    EXPECT_EQ(model.List.Packs[1].Description, "typed");
    EXPECT_EQ(Box(0).text(), QStringLiteral("typed"));
}

// The window shows what went in before it tells what was left out.
TEST_F(Drops, TheDroppedFilesAreShownBeforeTheMessage) {
    Open();
    const std::string a = MakeFile("a.zip", 2048);
    const std::string folder = files.file("folder");
    std::filesystem::create_directory(folder);
    std::string captionWhileTold;
    messages.whileShown = [&] { captionWhileTold = SlotCaption(1); };
    EXPECT_TRUE(DragAndDrop("Entries3", {a, folder}));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(captionWhileTold, a + " - 2kb");
}

// While files are dragged over a pack that takes them, that pack's number and option button are highlighted.
TEST_F(Drops, TheDragHighlightsThePackThatWillTakeIt) {
    Open();
    const auto highlighted = [this](int n) {
        return Control<QLabel>("PackNumber" + std::to_string(n)).backgroundRole() == QPalette::Highlight &&
               Entry(n).backgroundRole() == QPalette::Highlight &&
               Control<QLabel>("PackNumber" + std::to_string(n)).autoFillBackground();
    };
    const auto highlightedPacks = [&] {
        std::vector<int> packs;
        for (int n = 1; n <= kPackCount; ++n) {
            if (highlighted(n)) {
                packs.push_back(n);
            }
        }
        return packs;
    };
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(MakeFile("a.zip", 10)))});
    const auto send = [&](const std::string& target, QEvent::Type type) {
        QWidget& widget = Control<QWidget>(target);
        if (type == QEvent::DragLeave) {
            QDragLeaveEvent leave;
            QApplication::sendEvent(&widget, &leave);
            return;
        }
        QDragMoveEvent move(widget.rect().center(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier, type);
        QApplication::sendEvent(&widget, &move);
    };
    send("EntryDesc2", QEvent::DragEnter);
    EXPECT_EQ(highlightedPacks(), std::vector<int>{3});
    send("EntryDesc2", QEvent::DragLeave);
    send("Entries5", QEvent::DragEnter);
    EXPECT_EQ(highlightedPacks(), std::vector<int>{5});
    send("Entries5", QEvent::DragLeave);
    send("Entries4", QEvent::DragEnter); // a comment pack takes no files
    EXPECT_EQ(highlightedPacks(), std::vector<int>{});
    send("Entries4", QEvent::DragLeave);
    send("FilesFrame", QEvent::DragEnter); // the current pack's files
    EXPECT_EQ(highlightedPacks(), std::vector<int>{1});
    send("FilesFrame", QEvent::DragLeave);
    EXPECT_EQ(highlightedPacks(), std::vector<int>{});
    EXPECT_TRUE(DragAndDrop("Entries3", {MakeFile("b.zip", 10)}));
    EXPECT_EQ(highlightedPacks(), std::vector<int>{}) << "the highlight stays after the drop";
}

} // namespace
} // namespace pkw::test
