#include "ui/qt/Look.h"

#include <QApplication>
#include <gtest/gtest.h>

// Widget tests run real widgets on the offscreen platform (QT_QPA_PLATFORM=offscreen, set by CTest).
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Test discovery runs this program without CTest's environment; it needs no display either.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    pkw::qt::ApplyLook(app);
    return RUN_ALL_TESTS();
}
