// Synthesises the match sounds into the "sons" folder of the game folder given by --game-dir.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "synthesis.h"
#include "wav_file.h"

int main(int argc, char **argv) {
    if (argc != 3 || std::strcmp(argv[1], "--game-dir") != 0) {
        std::fprintf(stderr, "usage: %s --game-dir DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[2]) / "sons";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (const SoundRecipe &sound : MatchSounds()) {
        if (!WriteWav(folder / sound.fileName, sound.make(), SampleRate)) {
            std::fprintf(stderr, "cannot write %s\n", (folder / sound.fileName).c_str());
            return 1;
        }
    }
    return 0;
}
