#include "platform/screen_cursors.h"

#include <map>

#include "platform/picture_list.h"

namespace {
std::map<int, QCursor> &Installed() {
    static std::map<int, QCursor> cursors;
    return cursors;
}

Qt::CursorShape FallbackShape(int number) {
    switch (number) {
    case 1: case 2: case 3: return Qt::ClosedHandCursor;  // dragging a player
    case 4: return Qt::ForbiddenCursor;
    case 20: return Qt::PointingHandCursor;
    default: return Qt::ArrowCursor;
    }
}
}  // namespace

void ScreenCursors::Install(int number, const QString &name) {
    QPixmap picture = ResourcePicture(name);
    if (picture.isNull()) Installed().erase(number);
    else Installed()[number] = QCursor(picture);
}

QCursor ScreenCursors::Cursor(int number) {
    auto found = Installed().find(number);
    return found != Installed().end() ? found->second : QCursor(FallbackShape(number));
}

bool ScreenCursors::HasPicture(int number) { return Installed().count(number) > 0; }

void ScreenCursors::InstallDragCursors() {
    Install(1, "cursor1");
    Install(2, "cursor2");
    Install(3, "cursor3");
    Install(4, "cursor0");
}

void ScreenCursors::InstallStartMenuCursor() { Install(20, "cursor5"); }
