#pragma once
// The game's seven sounds, each opened once under an alias when its file exists and played from
// the start on request. Every failure is silent: a missing file, no audio device, a bad file.
// The media backend is Qt's default; none is forced.
#include <QString>

// Opens a sound file under an alias; nothing happens when the file does not exist.
void OpenSound(const QString &path, const QString &alias);
// Opens the seven sounds of "sons/" under the data root: "gol1.wav" as "gol", and "goladv",
// "fimjogo", "penalty", "contusao", "intervalo", "expulsao" under their own names.
void OpenGameSounds();
// Whether an alias was opened.
bool IsSoundOpen(const QString &alias);
// Plays an alias from its start when soundOn (the game's sound setting) is set; returns whether
// it was asked to play.
bool PlaySoundAlias(const QString &alias, bool soundOn);
// Forgets every alias.
void CloseSounds();
