#include <QApplication>
#include <QFont>
#include <gtest/gtest.h>

#include "app/game_screens.h"

// Unlike the other widget tests, these run on the platform they are given (the X platform, under a
// window manager: run_under_openbox.sh), because what they check only happens there.
int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QApplication::setFont(QFont("DejaVu Sans", 9));
    RegisterGameScreens();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
