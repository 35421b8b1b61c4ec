/*
 * Computes one ratio, applies it to the form and returns that same ratio.
 */
#include "platform/large_screen.h"

ScaleRatio ScaleLargeScreen(QWidget *form) {
    QSize screen = PrimaryScreenSize();
    ScaleRatio ratio = LargeScreenScale(screen.width(), screen.height());
    ScaleWidget(form, ratio);
    return ratio;
}
