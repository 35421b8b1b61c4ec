#pragma once
// Numbered screen cursors made from the game's cursor pictures: the drag cursors 1 to 4 of the
// line-up and in-match screens and cursor 20 of the start menu. A missing picture falls back to
// the nearest Qt cursor, so a drag always shows something.
#include <QCursor>
#include <QString>

class ScreenCursors {
public:
    // Makes cursor `number` from the picture `name` (ResourcePicture), hot spot in its centre.
    static void Install(int number, const QString &name);
    // The cursor of a number: installed, else the fallback for that number, else the arrow.
    static QCursor Cursor(int number);
    // Whether cursor `number` was made from its picture.
    static bool HasPicture(int number);
    // Cursors 1, 2, 3 and 4 from "cursor1", "cursor2", "cursor3" and "cursor0".
    static void InstallDragCursors();
    // Cursor 20 from "cursor5".
    static void InstallStartMenuCursor();
};
