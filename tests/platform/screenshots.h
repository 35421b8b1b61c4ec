#pragma once
// Where the screen tests write their screenshots: build/screenshots, beside the game folder.
#include <QDir>
#include <QString>

inline QString ScreenshotFolder() {
    QString folder = QString(QUORVANEL_GAME_DIR) + "/../screenshots";
    QDir().mkpath(folder);
    return folder;
}
