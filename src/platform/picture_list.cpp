/*
 * Keeps pictures in a vector by number and maps optional names to those numbers, so Named ends in
 * the same bounds check as Picture. LoadStrip appends through Add, while LoadNumbered goes through
 * Set, so that file numbers stay indexes. Apart from the lists, ResourcePicture looks a name up
 * afresh on each call, first among the compiled-in resources, then under the data root.
 */
#include "platform/picture_list.h"

#include <QFileInfo>

#include "state/paths.h"

int PictureList::Add(const QPixmap &picture, const QString &name) {
    pictures_.push_back(picture);
    int index = Count() - 1;
    // A name added again points to the newer picture; the older one stays reachable by its index.
    if (!name.isEmpty()) names_[name] = index;
    return index;
}

void PictureList::Set(int index, const QPixmap &picture) {
    if (index < 0) return;
    if (index >= Count()) pictures_.resize(index + 1);
    pictures_[index] = picture;
}

QPixmap PictureList::Picture(int index) const {
    return index >= 0 && index < Count() ? pictures_[index] : QPixmap();
}

QPixmap PictureList::Named(const QString &name) const {
    auto found = names_.find(name);
    return found == names_.end() ? QPixmap() : Picture(found->second);
}

void PictureList::Clear() {
    pictures_.clear();
    names_.clear();
}

int PictureList::LoadStrip(const QString &path, int pictureWidth) {
    QPixmap strip(path);
    if (strip.isNull() || pictureWidth <= 0) return 0;
    // Only whole pictures count: a strip 100 wide cut at 32 gives 3, and the last 4 pixel columns
    // are dropped.
    int count = strip.width() / pictureWidth;
    for (int i = 0; i < count; ++i) Add(strip.copy(i * pictureWidth, 0, pictureWidth, strip.height()));
    return count;
}

int PictureList::LoadNumbered(const QString &folder, int first, int last, const QString &extension) {
    int found = 0;
    for (int n = first; n <= last; ++n) {
        QPixmap picture(folder + '/' + QString::number(n) + '.' + extension);
        // A missing number leaves its index untouched and does not shift the later ones.
        if (picture.isNull()) continue;
        Set(n, picture);
        ++found;
    }
    return found;
}

// The resources live in a static library, whose initialiser the linker would drop unless called.
void InitPictureResources() {
#ifdef QUORVANEL_HAS_PICTURES
    Q_INIT_RESOURCE(game_pictures);
#endif
}

void ReleasePictureResources() {
#ifdef QUORVANEL_HAS_PICTURES
    Q_CLEANUP_RESOURCE(game_pictures);
#endif
}

namespace {
// Names come from markup, which may carry language texts: only a plain name may reach a path.
bool IsPictureName(const QString &name) {
    if (name.isEmpty() || name.size() > 64) return false;
    for (QChar c : name)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != '_' && c != '-') return false;
    return true;
}
}  // namespace

QPixmap ResourcePicture(const QString &name) {
    static const char *const extensions[] = {"png", "jpg", "bmp", "gif"};
    if (!IsPictureName(name)) return {};
    // The resources are searched through all four extensions first, so a gif there wins over a png
    // file of the same name.
    for (const char *extension : extensions) {
        QString resource = ":/pictures/" + name + '.' + extension;
        if (QFileInfo::exists(resource)) return QPixmap(resource);
    }
    for (const char *extension : extensions) {
        std::string relative = "img/" + name.toStdString() + '.' + extension;
        QString file = QString::fromStdString(DataPath(relative).string());
        if (QFileInfo::exists(file)) return QPixmap(file);
    }
    return {};
}
