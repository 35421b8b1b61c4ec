#pragma once
// Picture lists indexed by number (the flags by country id, the icons of a grid column), with
// optional names for the picture containers whose pictures markup names ("i_gol"). A missing
// picture is a null pixmap, never an error: the game shows nothing there.
#include <QPixmap>
#include <QString>
#include <map>
#include <vector>

class PictureList {
public:
    // Appends a picture (optionally named) and returns its index.
    int Add(const QPixmap &picture, const QString &name = {});
    // Puts a picture at an index, growing the list with empty pictures.
    void Set(int index, const QPixmap &picture);
    // The picture at an index; null when there is none.
    QPixmap Picture(int index) const;
    // The picture added under a name; null when there is none.
    QPixmap Named(const QString &name) const;
    int Count() const { return static_cast<int>(pictures_.size()); }
    void Clear();

    // Cuts a horizontal strip (a file or a ":/" resource) into pictures of the given width and
    // appends them; returns how many were added (0 when the file is missing or unreadable).
    int LoadStrip(const QString &path, int pictureWidth);
    // Sets picture N from folder/N.extension for N in first..last; returns how many were found.
    int LoadNumbered(const QString &folder, int first, int last, const QString &extension);

private:
    std::vector<QPixmap> pictures_;
    std::map<QString, int> names_;
};

// The pictures compiled into the executable, reachable under ":/". They register themselves when
// the program loads; the app asks once more at start, which also keeps them from being dropped by
// the linker. A test that must see only its data root's pictures releases them for a while.
void InitPictureResources();
void ReleasePictureResources();

// A picture that the game knows by name ("tinicio", "camisa0", "cursor5", "i_gol"): the Qt
// resource ":/pictures/<name>.<ext>", else the file "img/<name>.<ext>" under the data root, for
// the extensions png, jpg, bmp and gif; null when neither exists or the name is not a plain
// name of letters, digits, '_' and '-'.
QPixmap ResourcePicture(const QString &name);
