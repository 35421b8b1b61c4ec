#pragma once
// A small GIF encoder of our own (Qt reads GIF but cannot write it): one picture, one palette, LZW.
#include <cstdint>
#include <vector>

// A picture of palette indexes, row by row, with at most 256 colours (0xRRGGBB).
struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> palette;
    std::vector<uint8_t> pixels;
    int transparentIndex = -1;  // a palette entry shown as transparent, or -1
};

// The bytes of a GIF file of the picture: GIF87a, or GIF89a when a colour is transparent.
std::vector<uint8_t> EncodeGif(const IndexedPicture &picture);
