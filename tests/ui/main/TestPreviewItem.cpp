/*
 * Checks the menu item that opens the preview of the offer: where it stands in the menu, and that
 * using it shows the list in memory without changing the list or writing a file. The dialog is
 * handled by a function handed to the script beforehand, which looks at the dialog's contents and
 * then closes it.
 */
#include "tests/ui/main/MainWindowFixture.h"

#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace pkw::test {
namespace {

class PreviewItem : public MainWindowTest {
protected:
    QAction& Preview() { return *window->findChild<QAction*>(QStringLiteral("PreviewOffer")); }
};

TEST_F(PreviewItem, EndsTheOfferListMenuAfterASeparatorAndMovesNoOtherItem) {
    Open();
    auto* menu = window->findChild<QMenu*>(QStringLiteral("OfferListMenu"));
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> items = menu->actions();
    // The two extra entries are the separator and the preview item. Both come last, so list n
    // stays at index n - 1.
    ASSERT_EQ(items.size(), kListCount + 2);
    for (int n = 1; n <= kListCount; ++n) {
        EXPECT_EQ(items[n - 1], &ListItem(n)) << "item " << n;
    }
    EXPECT_TRUE(items[kListCount]->isSeparator());
    EXPECT_EQ(items[kListCount + 1], &Preview());
    EXPECT_EQ(Preview().text().toStdString(), "&Preview What Other Users Receive...");
    EXPECT_FALSE(Preview().isCheckable());
}

// The preview shows the list in memory, the description still being typed included, and changes nothing.
TEST_F(PreviewItem, ShowsTheListInMemoryAndMarksTheLineTheServerWouldCut) {
    Open();
    Click("EntryDesc0");
    TypeCharacters(Box(0), QString(470, QLatin1Char('v')));
    // The expected list is a copy of the model with the typed text set in pack 1. The text is
    // still being typed at this point, so the comparison below also shows that opening the preview
    // stores it.
    const Model before = [this] {
        Model typed = model;
        typed.List.Packs[1].Description = std::string(470, 'v');
        return typed;
    }();
    script.OnNextDialog([](QDialog& dialog) {
        auto& lines = Child<QTextEdit>(dialog, "PreviewLines");
        EXPECT_TRUE(lines.toPlainText().contains(QString(200, QLatin1Char('v'))));
        EXPECT_TRUE(lines.toPlainText().contains(QStringLiteral("bytes relayed, cut: ")));
        EXPECT_TRUE(Child<QLabel>(dialog, "PreviewSummary").text().contains(QStringLiteral("would be cut")));
        ClickChild(dialog, "PreviewClose");
    });
    Preview().trigger();
    EXPECT_EQ(script.DialogsOpened(), std::vector<std::string>{"Preview"});
    EXPECT_EQ(model.List, before.List);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(Snapshot(program.path()).empty()) << "the preview writes nothing";
}

} // namespace
} // namespace pkw::test
