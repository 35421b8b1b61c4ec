#include <QApplication>
#include <QFont>
#include <gtest/gtest.h>

#include "app/game_screens.h"

// Widget tests run on the offscreen platform so that no display is needed and nothing blocks.
// DejaVu Sans is the one font every build machine has, so screenshots look the same everywhere.
int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setFont(QFont("DejaVu Sans", 9));
    RegisterGameScreens();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
