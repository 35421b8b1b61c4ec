#pragma once
// Writing 16-bit mono PCM WAV files.
#include <filesystem>

#include "synthesis.h"

// Writes the samples (clipped to -1..1) as a 16-bit mono PCM WAV file; false when it cannot be
// written. The file is written under a temporary name and renamed, so a failed run leaves no half file.
bool WriteWav(const std::filesystem::path &path, const Samples &samples, int sampleRate);
