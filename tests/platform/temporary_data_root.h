#pragma once
// Points the data root at an empty temporary folder for the life of a test, then puts it back.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "support/temp_data_root.h"

// The shared temporary data root with Qt's kinds of path and bytes.
class TemporaryDataRoot {
public:
    // The full path of a file under the root; its folders are created.
    QString PathOf(const QString &relative) const {
        QString path = QDir(QString::fromStdString(root_.Path().string())).filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        return path;
    }
    // Writes a file under the root.
    void Write(const QString &relative, const QByteArray &bytes) const {
        QFile file(PathOf(relative));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }

private:
    TempDataRoot root_;
};
