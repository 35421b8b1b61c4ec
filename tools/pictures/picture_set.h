#pragma once
// Every picture the tool draws passes through here: it is written to the game folder or to the
// resource folder of the executable, listed in the resource file, and kept for the contact sheet.
#include <QImage>
#include <QString>
#include <utility>
#include <vector>

class PictureSet {
public:
    // Either folder may be empty when this run writes nothing there.
    PictureSet(QString gameDir, QString resourceDir);

    // A file the game reads from its folder ("img/f01.jpg"); the format follows the extension.
    void AddGameFile(const QString &relative, const QImage &image);
    // A picture inside the executable, written as <resources>/<path> and reached as ":/<path>".
    void AddResource(const QString &path, const QImage &image);
    // A second resource name for a picture already added with AddResource.
    void AddAlias(const QString &alias, const QString &path);

    // Writes <resources>/pictures.qrc listing every resource; false when it cannot be written.
    bool WriteResourceList() const;
    // False once any picture could not be written.
    bool Ok() const { return ok_; }

    struct Drawn {
        QString name;
        QImage image;
    };
    // Every picture added, in order (for the contact sheet).
    const std::vector<Drawn> &AllDrawn() const { return drawn_; }

private:
    void Save(const QString &path, const QImage &image);

    QString gameDir_;
    QString resourceDir_;
    std::vector<std::pair<QString, QString>> resources_;  // alias, file relative to the resource folder
    std::vector<Drawn> drawn_;
    bool ok_ = true;
};
