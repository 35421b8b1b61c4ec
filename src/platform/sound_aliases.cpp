/*
 * Keeps a table from alias to sound effect for the whole process. Opening fills it, playing looks
 * the alias up and restarts its effect, closing deletes the effects and empties it.
 */
#include "platform/sound_aliases.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>
#include <map>

#include "state/paths.h"

namespace {
std::map<QString, QPointer<QSoundEffect>> &Sounds() {
    static std::map<QString, QPointer<QSoundEffect>> sounds;
    return sounds;
}
}  // namespace

void OpenSound(const QString &path, const QString &alias) {
    if (!QFileInfo(path).isFile()) return;
    // The application owns the effects, so they go before the audio system shuts down.
    auto *effect = new QSoundEffect(QCoreApplication::instance());
    effect->setSource(QUrl::fromLocalFile(path));
    // Opening an alias again replaces its effect: the old one is deleted first, and on first use
    // the new slot is null, which delete accepts.
    QPointer<QSoundEffect> &slot = Sounds()[alias];
    delete slot.data();
    slot = effect;
}

void OpenGameSounds() {
    static const std::pair<const char *, const char *> files[] = {
        {"gol1.wav", "gol"},         {"goladv.wav", "goladv"},       {"fimjogo.wav", "fimjogo"},
        {"penalty.wav", "penalty"},  {"contusao.wav", "contusao"},   {"intervalo.wav", "intervalo"},
        {"expulsao.wav", "expulsao"}};
    for (const auto &[file, alias] : files)
        OpenSound(QString::fromStdString(DataPath(std::string("sons/") + file).string()), alias);
}

bool IsSoundOpen(const QString &alias) {
    auto found = Sounds().find(alias);
    // A QPointer turns null when its effect is destroyed, so an entry that outlives its effect
    // counts as not open.
    return found != Sounds().end() && found->second;
}

bool PlaySoundAlias(const QString &alias, bool soundOn) {
    if (!soundOn || !IsSoundOpen(alias)) return false;
    QSoundEffect *effect = Sounds()[alias];
    // Stopping first makes a sound that is still running start again from its beginning.
    effect->stop();
    effect->play();
    return true;
}

void CloseSounds() {
    for (auto &[alias, effect] : Sounds()) delete effect.data();
    Sounds().clear();
}
