#include "ui/main/PackOptionIcons.h"

#include <QImage>
#include <QPixmap>
#include <functional>
#include <gtest/gtest.h>

namespace pkw {
namespace {

struct IconCase {
    const char* name;
    std::function<QIcon()> make;
};

const IconCase kIcons[] = {{"ClearAll", ClearAllIcon},
                           {"DeletePack", DeletePackIcon},
                           {"InsertPack", InsertPackIcon},
                           {"SwapPacks", SwapPacksIcon},
                           {"Program", ProgramIcon}};
constexpr int kDrawnSizes[] = {16, 24, 32, 48};

// The icons draw a size when it is first wanted. Whatever is asked first, each answer must be the one that an icon
// holding all four drawings gives, as the icons were made before: every size, look and state, and the sizes it lists.
TEST(PackOptionIcons, AnswerAsAnIconOfAllFourDrawings) {
    for (const IconCase& icon : kIcons) {
        SCOPED_TRACE(icon.name);
        QIcon all;
        const QIcon source = icon.make();
        for (int size : kDrawnSizes) {
            all.addPixmap(source.pixmap(size));
        }
        EXPECT_EQ(icon.make().availableSizes(), all.availableSizes());
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
            for (QIcon::State state : {QIcon::Off, QIcon::On}) {
                for (int size : {8, 16, 20, 24, 32, 40, 48, 64}) {
                    SCOPED_TRACE(std::to_string(size) + " mode " + std::to_string(mode) + " state " +
                                 std::to_string(state));
                    const QIcon fresh = icon.make();
                    EXPECT_EQ(fresh.actualSize(QSize(size, size), mode, state),
                              all.actualSize(QSize(size, size), mode, state));
                    EXPECT_EQ(fresh.pixmap(size, mode, state).toImage(), all.pixmap(size, mode, state).toImage());
                }
            }
        }
    }
}

// A drawing does not depend on what was drawn before it.
TEST(PackOptionIcons, EachSizeIsDrawnTheSameWhateverCameFirst) {
    for (const IconCase& icon : kIcons) {
        SCOPED_TRACE(icon.name);
        for (int size : kDrawnSizes) {
            const QIcon alone = icon.make();
            const QIcon afterOthers = icon.make();
            afterOthers.pixmap(20, QIcon::Disabled);
            EXPECT_EQ(alone.pixmap(size).toImage(), afterOthers.pixmap(size).toImage()) << size;
            EXPECT_FALSE(alone.pixmap(size).isNull());
        }
    }
}

} // namespace
} // namespace pkw
