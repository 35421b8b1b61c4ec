/*
 * Measures the primary screen, picks a scale ratio for large screens and applies it to a form and
 * its child widgets. The size tests without arguments go through PrimaryScreenSize, so an override
 * reaches them all, while ScreenPixelsPerInch still asks the real screen. ScaleWidget works from
 * the current sizes, so a second call on the same form scales it again.
 */
#include "platform/screen_metrics.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

bool IsHighScaleScreen() { return false; }

namespace {
QSize screenSizeOverride;
}  // namespace

void OverridePrimaryScreenSize(QSize size) { screenSizeOverride = size; }

QSize PrimaryScreenSize() {
    // QSize counts as empty when either side is zero or less, so an override of 1024 x 0 is
    // ignored.
    if (!screenSizeOverride.isEmpty()) return screenSizeOverride;
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(DesignWidth, 600);
}

int GetScreenSizeClass() {
    QSize size = PrimaryScreenSize();
    return GetScreenSizeClass(size.width(), size.height());
}

bool IsWideScreen() {
    QSize size = PrimaryScreenSize();
    return IsWideScreen(size.width(), size.height());
}

bool IsStandardScreen() {
    QSize size = PrimaryScreenSize();
    return IsStandardScreen(size.width(), size.height());
}

int ScreenPixelsPerInch() {
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? static_cast<int>(std::lround(screen->logicalDotsPerInch())) : 96;
}

ScaleRatio LargeScreenScale(int width, int height) {
    // The standard test comes first, so a size that passed both tests would scale by its width. A
    // width of 800 skips it, as the ratio would be 1.
    if (width != DesignWidth && IsStandardScreen(width, height)) return {width, DesignWidth};
    if (IsWideScreen(width, height)) return {133, 100};
    return {};
}

int ScaleValue(int value, ScaleRatio ratio) {
    if (ratio.denominator == 0) return value;
    // Multiplied in 64 bits so that a large value cannot overflow before the division.
    long long product = static_cast<long long>(value) * ratio.numerator;
    long long half = ratio.denominator / 2;
    // Integer division cuts towards zero, so half the denominator is added with the sign of the
    // product. At 133/100, -5 gives -665, then -715, then -7; without that step it would be -6.
    return static_cast<int>(product >= 0 ? (product + half) / ratio.denominator
                                         : (product - half) / ratio.denominator);
}

namespace {
QFont ScaledFont(QFont font, ScaleRatio ratio) {
    // Qt reports -1 for the unit a font was not set in, so this scales whichever unit is in use.
    // The floor of 1 keeps a small font from reaching size 0, which Qt refuses.
    if (font.pointSize() > 0) font.setPointSize(std::max(1, ScaleValue(font.pointSize(), ratio)));
    else if (font.pixelSize() > 0) font.setPixelSize(std::max(1, ScaleValue(font.pixelSize(), ratio)));
    return font;
}

QRect ScaledRect(const QRect &rect, ScaleRatio ratio) {
    return QRect(ScaleValue(rect.x(), ratio), ScaleValue(rect.y(), ratio),
                 ScaleValue(rect.width(), ratio), ScaleValue(rect.height(), ratio));
}

bool IsFixedSize(const QWidget *widget) { return widget->minimumSize() == widget->maximumSize(); }

void ScaleChild(QWidget *child, ScaleRatio ratio) {
    // Only a font that sets its own size is scaled; the others follow their parent's.
    if (child->testAttribute(Qt::WA_SetFont) && (child->font().resolveMask() & QFont::SizeResolved))
        child->setFont(ScaledFont(child->font(), ratio));
    QWidget *parent = child->parentWidget();
    // A widget in its parent's layout keeps its geometry, because the layout would overwrite it
    // anyway.
    bool inLayout = parent && parent->layout() && parent->layout()->indexOf(child) >= 0;
    if (!inLayout) {
        QRect scaled = ScaledRect(child->geometry(), ratio);
        // The fixed limits must grow first, or setGeometry would clamp the new size back to the
        // old one.
        if (IsFixedSize(child)) child->setFixedSize(scaled.size());
        child->setGeometry(scaled);
    }
    for (QObject *object : child->children())
        if (auto *grandChild = qobject_cast<QWidget *>(object); grandChild && !grandChild->isWindow())
            ScaleChild(grandChild, ratio);
}
}  // namespace

void ScaleWidget(QWidget *form, ScaleRatio ratio) {
    if (!form || ratio.IsIdentity() || ratio.denominator <= 0) return;
    // Children without a font size of their own inherit this one, which is why ScaleChild leaves
    // their fonts alone; scaling them there too would enlarge them twice.
    form->setFont(ScaledFont(form->font(), ratio));
    QSize size(ScaleValue(form->width(), ratio), ScaleValue(form->height(), ratio));
    if (IsFixedSize(form)) form->setFixedSize(size);
    else form->resize(size);
    for (QObject *object : form->children())
        if (auto *child = qobject_cast<QWidget *>(object); child && !child->isWindow())
            ScaleChild(child, ratio);
}
