// The picture bar across the top of the main window: over a hot zone the hand cursor and the zone's
// hint, a press inside a zone runs its command. The zones are in the picture's own pixels, which
// the bar stretches with the window.
#include <QLabel>
#include <QMouseEvent>
#include <QToolTip>

#include "club/screens/main_window.h"
#include "platform/screen_cursors.h"
#include "platform/screen_metrics.h"

namespace {
constexpr int BarPictureWidth = DesignWidth, BarPictureHeight = 65;
constexpr int HandCursor = 10;
}  // namespace

QPoint TForm13::BarPicturePoint(QPoint widgetPoint) const {
    const int w = std::max(1, nova_barra->width()), h = std::max(1, nova_barra->height());
    return {widgetPoint.x() * BarPictureWidth / w, widgetPoint.y() * BarPictureHeight / h};
}

bool TForm13::BarEvent(QEvent *event) {
    if (event->type() == QEvent::MouseMove) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint at = BarPicturePoint(mouse->position().toPoint());
        const HotZone *zone = HotZoneAt(at.x(), at.y(), false);
        nova_barra->setCursor(zone ? ScreenCursors::Cursor(HandCursor) : QCursor(Qt::ArrowCursor));
        const QString hint = zone ? QString::fromStdU16String(HotZoneHint(*zone)) : QString();
        nova_barra->setToolTip(hint);
        if (hint.isEmpty()) QToolTip::hideText();
        else QToolTip::showText(mouse->globalPosition().toPoint(), hint, nova_barra);
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint at = BarPicturePoint(mouse->position().toPoint());
        if (const HotZone *zone = HotZoneAt(at.x(), at.y(), true)) {
            if (zone->MenuX != 0 || zone->MenuY != 0) Run(zone->Command, -1, {zone->MenuX, zone->MenuY});
            else Run(zone->Command);
        }
        return true;
    }
    // The hint follows the zones alone, never the bar's own tool tip.
    return event->type() == QEvent::ToolTip;
}
