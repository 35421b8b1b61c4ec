#pragma once
// Points the data root at an empty temporary folder for the life of a test, then puts it back.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <filesystem>

#include "state/paths.h"

class TemporaryDataRoot {
public:
    TemporaryDataRoot() : previous_(DataRoot()) { SetDataRoot(folder_.path().toStdString()); }
    ~TemporaryDataRoot() { SetDataRoot(previous_); }

    // The full path of a file under the root; its folders are created.
    QString PathOf(const QString &relative) const {
        QString path = folder_.filePath(relative);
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
    QTemporaryDir folder_;
    std::filesystem::path previous_;
};
