#pragma once
// For targets whose reader takes a file of the data root, as the game's screens call it: a private
// folder per fuzzing process becomes the data root, and each input is written there as that file.
#include <cstddef>
#include <cstdint>
#include <string_view>

// Makes the private folder the data root on the first call; it is removed when the process exits.
void UseFuzzDataRoot();
// Writes the input as the file `relative` of the data root (its folder is created).
void WriteDataRootFile(std::string_view relative, const uint8_t *data, std::size_t size);
