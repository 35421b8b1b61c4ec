#pragma once
// The binary language file the game reads: little-endian int32 count, then per entry an int32 id,
// an int32 length in UTF-16 code units and the UTF-16LE text. The game addresses entries by
// position; we store each entry's own text number as its id.
#include <string>
#include <vector>

// The bytes of a language file holding `texts` in order.
std::string EncodeLqt(const std::vector<std::u16string> &texts);
