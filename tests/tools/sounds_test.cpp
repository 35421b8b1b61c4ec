// The sound generator: the seven match sounds are valid 16-bit mono WAV files of a sane length,
// audible, different from each other, and the same bytes on every run.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "support/run_tool.h"
#include "support/temp_folder.h"

namespace {

const char *const SoundFiles[] = {"gol1.wav", "goladv.wav", "fimjogo.wav", "penalty.wav",
                                  "contusao.wav", "intervalo.wav", "expulsao.wav"};

uint32_t Little(const std::string &b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[at + i]);
    return v;
}

int Synthesise(const TempFolder &folder) {
    return RunTool(QUORVANEL_TOOL_QUORVANEL_SOUNDS, {"--game-dir", folder.path().string()});
}

TEST(SoundsTool, WritesTheSevenSoundsAsPlayableWaves) {
    TempFolder folder("sounds");
    ASSERT_EQ(Synthesise(folder), 0);
    std::set<std::string> distinct;
    for (const char *name : SoundFiles) {
        SCOPED_TRACE(name);
        const std::string b = ReadFileBytes(folder / "sons" / name);
        ASSERT_GE(b.size(), 44u);
        EXPECT_EQ(b.substr(0, 4), "RIFF");
        EXPECT_EQ(Little(b, 4, 4), b.size() - 8);
        EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(Little(b, 16, 4), 16u);     // format chunk size
        EXPECT_EQ(Little(b, 20, 2), 1u);      // PCM
        EXPECT_EQ(Little(b, 22, 2), 1u);      // mono
        EXPECT_EQ(Little(b, 24, 4), 22050u);  // samples per second
        EXPECT_EQ(Little(b, 28, 4), 44100u);  // bytes per second
        EXPECT_EQ(Little(b, 32, 2), 2u);      // bytes per sample frame
        EXPECT_EQ(Little(b, 34, 2), 16u);     // bits per sample
        EXPECT_EQ(b.substr(36, 4), "data");
        EXPECT_EQ(Little(b, 40, 4), b.size() - 44);
        const double seconds = (b.size() - 44) / 44100.0;
        EXPECT_GE(seconds, 1.0);
        EXPECT_LE(seconds, 3.0);
        int peak = 0;
        for (size_t at = 44; at + 1 < b.size(); at += 2)
            peak = std::max(peak, std::abs(static_cast<int>(static_cast<int16_t>(Little(b, at, 2)))));
        EXPECT_GT(peak, 8000);  // clearly audible, never clipped to the last step
        EXPECT_LT(peak, 32767);
        distinct.insert(b);
    }
    EXPECT_EQ(distinct.size(), std::size(SoundFiles));
}

TEST(SoundsTool, TwoRunsWriteTheSameBytes) {
    TempFolder first("sounds-1"), second("sounds-2");
    ASSERT_EQ(Synthesise(first), 0);
    ASSERT_EQ(Synthesise(second), 0);
    for (const char *name : SoundFiles)
        EXPECT_TRUE(ReadFileBytes(first / "sons" / name) == ReadFileBytes(second / "sons" / name)) << name;
}

TEST(SoundsTool, RefusesToRunWithoutAGameFolder) { EXPECT_NE(RunTool(QUORVANEL_TOOL_QUORVANEL_SOUNDS, {}), 0); }

}  // namespace
