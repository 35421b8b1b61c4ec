/*
 * Keeps a map from cursor number to cursor: Install fills it and Cursor reads it, with a standard
 * Qt shape for numbers that have no picture.
 */
#include "platform/screen_cursors.h"

#include <QImage>
#include <QStringList>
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

// A cursor drawn into the program keeps its hot spot as the picture's "hotspot" text ("x,y").
QCursor CursorFromImage(const QImage &image) {
    const QStringList xy = image.text("hotspot").split(',');
    // A text of "4,7" puts the hot spot at (4, 7). Without exactly two parts, Qt's default
    // applies, the centre of the picture.
    if (xy.size() == 2) return QCursor(QPixmap::fromImage(image), xy[0].toInt(), xy[1].toInt());
    return QCursor(QPixmap::fromImage(image));
}
}  // namespace

void ScreenCursors::Install(int number, const QString &name) {
    const QImage builtIn(":/cursors/" + name + ".png");
    if (!builtIn.isNull()) {
        Installed()[number] = CursorFromImage(builtIn);
        return;
    }
    QPixmap picture = ResourcePicture(name);
    // A failed install also drops an earlier cursor of that number, so HasPicture turns false and
    // Cursor goes back to the fallback shape.
    if (picture.isNull()) Installed().erase(number);
    else Installed()[number] = QCursor(picture);
}

QCursor ScreenCursors::Cursor(int number) {
    // Looked up with find, since operator[] would add an empty entry and make HasPicture true.
    auto found = Installed().find(number);
    return found != Installed().end() ? found->second : QCursor(FallbackShape(number));
}

bool ScreenCursors::HasPicture(int number) { return Installed().count(number) > 0; }

void ScreenCursors::InstallDragCursors() {
    Install(1, "cursor1");
    Install(2, "cursor2");
    Install(3, "cursor3");
    // Number and picture name differ here: cursor 4 is made from cursor0.
    Install(4, "cursor0");
}

void ScreenCursors::InstallStartMenuCursor() { Install(20, "cursor5"); }
