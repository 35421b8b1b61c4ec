#pragma once
// The match sounds, synthesised from noise and tones: crowd roars, referee whistles, a knock and a
// groan. Every sound is built from the same few blocks with a fixed seed, so it never changes.
#include <string>
#include <vector>

constexpr int SampleRate = 22050;
// Mono samples in -1..1.
using Samples = std::vector<double>;

// One sound file of the game's "sons" folder and its recipe.
struct SoundRecipe {
    std::string fileName;
    Samples (*make)();
};

// The seven sounds the round screen and the match dialogs play, in a fixed order.
const std::vector<SoundRecipe> &MatchSounds();
