#include <QApplication>
#include <QFont>
#include <gtest/gtest.h>

#include "platform/picture_list.h"

// Widget tests run on the offscreen platform so that no display is needed and nothing blocks.
// DejaVu Sans is the one font every build machine has, so screenshots look the same everywhere.
int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setFont(QFont("DejaVu Sans", 9));
    // The built-in pictures register themselves when the program loads. Tests see only the pictures
    // of their own data root unless they register the built-in ones for themselves.
    ReleasePictureResources();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
