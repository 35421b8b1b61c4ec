/*
 * Writes wave files under a temporary data root, opens the game's sounds from there and checks
 * which aliases exist and when they play. The open sounds outlive the test's own objects, so they
 * are closed before the start and again at the end.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QtEndian>

#include "platform/sound_aliases.h"
#include "platform/temporary_data_root.h"

namespace {
// A tenth of a second of silence as a plain 8 kHz mono PCM wave file.
QByteArray SilentWave() {
    const quint32 samples = 800;
    QByteArray wave;
    auto put32 = [&](quint32 v) { char b[4]; qToLittleEndian(v, b); wave.append(b, 4); };
    auto put16 = [&](quint16 v) { char b[2]; qToLittleEndian(v, b); wave.append(b, 2); };
    wave.append("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of remaining header plus 800 x 2
    // bytes of samples is 1636.
    put32(36 + samples * 2);
    wave.append("WAVEfmt ");
    put32(16);
    put16(1);
    put16(1);
    put32(8000);
    // Bytes per second: 8000 samples of 2 bytes on one channel.
    put32(16000);
    put16(2);
    put16(16);
    wave.append("data");
    put32(samples * 2);
    wave.append(QByteArray(samples * 2, '\0'));
    return wave;
}
}  // namespace

TEST(SoundAliases, OnlyPresentFilesOpenAndTheSettingDecidesPlaying) {
    TemporaryDataRoot root;
    root.Write("sons/gol1.wav", SilentWave());
    root.Write("sons/penalty.wav", SilentWave());
    CloseSounds();
    OpenGameSounds();

    // The alias need not equal the file name: gol1.wav opens as gol.
    EXPECT_TRUE(IsSoundOpen("gol"));
    EXPECT_TRUE(IsSoundOpen("penalty"));
    EXPECT_FALSE(IsSoundOpen("goladv"));

    // Playing needs both an open alias and the setting switched on; an unknown or empty alias just
    // returns false.
    struct Case { const char *alias; bool soundOn, plays; } cases[] = {
        {"gol", true, true},       {"gol", false, false},     {"penalty", true, true},
        {"goladv", true, false},   {"nosuch", true, false},   {"", true, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PlaySoundAlias(c.alias, c.soundOn), c.plays) << c.alias << " " << c.soundOn;
    CloseSounds();
    EXPECT_FALSE(PlaySoundAlias("gol", true));
}
