#include "gif_writer.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <unordered_map>

namespace {

constexpr int MaxCodes = 4096;

void PutWord(std::vector<uint8_t> &out, int value) {
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

// Packs variable-width codes least significant bit first.
class BitWriter {
public:
    void Put(int code, int width) {
        buffer_ |= static_cast<uint32_t>(code) << bits_;
        bits_ += width;
        while (bits_ >= 8) {
            bytes_.push_back(static_cast<uint8_t>(buffer_ & 0xFF));
            buffer_ >>= 8;
            bits_ -= 8;
        }
    }
    std::vector<uint8_t> Finish() {
        if (bits_ > 0) bytes_.push_back(static_cast<uint8_t>(buffer_ & 0xFF));
        buffer_ = 0, bits_ = 0;
        return std::move(bytes_);
    }

private:
    std::vector<uint8_t> bytes_;
    uint32_t buffer_ = 0;
    int bits_ = 0;
};

// LZW as GIF wants it: a clear code first, codes widening as the table grows (the decoder widens
// one code later than the table entry it adds, hence the test before adding), a new clear code when
// the table is full, and the end code last.
std::vector<uint8_t> CompressLzw(const std::vector<uint8_t> &pixels, int minCodeSize) {
    const int clear = 1 << minCodeSize, end = clear + 1;
    std::unordered_map<uint32_t, int> table;
    int next = end + 1, width = minCodeSize + 1;
    BitWriter bits;
    bits.Put(clear, width);
    auto emit = [&](int code) {
        bits.Put(code, width);
        if (next >= (1 << width) && width < 12) ++width;
    };
    int prefix = pixels.empty() ? 0 : pixels[0];
    for (size_t i = 1; i < pixels.size(); ++i) {
        const uint32_t key = (static_cast<uint32_t>(prefix) << 8) | pixels[i];
        if (auto found = table.find(key); found != table.end()) {
            prefix = found->second;
            continue;
        }
        emit(prefix);
        table.emplace(key, next++);
        if (next == MaxCodes) {
            bits.Put(clear, width);
            table.clear();
            next = end + 1, width = minCodeSize + 1;
        }
        prefix = pixels[i];
    }
    if (!pixels.empty()) emit(prefix);
    bits.Put(end, width);
    return bits.Finish();
}

void PutSubBlocks(std::vector<uint8_t> &out, const std::vector<uint8_t> &data) {
    for (size_t at = 0; at < data.size(); at += 255) {
        const size_t length = std::min<size_t>(255, data.size() - at);
        out.push_back(static_cast<uint8_t>(length));
        out.insert(out.end(), data.begin() + static_cast<long>(at), data.begin() + static_cast<long>(at + length));
    }
    out.push_back(0);
}

}  // namespace

std::vector<uint8_t> EncodeGif(const IndexedPicture &picture) {
    int depth = 1;  // bits per palette index; the table holds 2^depth entries
    while ((1 << depth) < static_cast<int>(picture.palette.size())) ++depth;
    const bool transparent = picture.transparentIndex >= 0;
    std::vector<uint8_t> out;
    for (char c : std::string_view(transparent ? "GIF89a" : "GIF87a")) out.push_back(static_cast<uint8_t>(c));
    PutWord(out, picture.width);
    PutWord(out, picture.height);
    out.push_back(static_cast<uint8_t>(0x80 | ((depth - 1) << 4) | (depth - 1)));  // global palette
    out.push_back(0);  // background colour index
    out.push_back(0);  // no aspect ratio
    for (int i = 0; i < (1 << depth); ++i) {
        const uint32_t rgb = i < static_cast<int>(picture.palette.size()) ? picture.palette[i] : 0;
        out.push_back(static_cast<uint8_t>(rgb >> 16));
        out.push_back(static_cast<uint8_t>(rgb >> 8));
        out.push_back(static_cast<uint8_t>(rgb));
    }
    if (transparent) {
        const uint8_t control[] = {0x21, 0xF9, 4, 1, 0, 0, static_cast<uint8_t>(picture.transparentIndex), 0};
        out.insert(out.end(), std::begin(control), std::end(control));
    }
    out.push_back(0x2C);  // image descriptor: whole screen, no local palette, not interlaced
    PutWord(out, 0);
    PutWord(out, 0);
    PutWord(out, picture.width);
    PutWord(out, picture.height);
    out.push_back(0);
    const int minCodeSize = std::max(2, depth);
    out.push_back(static_cast<uint8_t>(minCodeSize));
    PutSubBlocks(out, CompressLzw(picture.pixels, minCodeSize));
    out.push_back(0x3B);
    return out;
}
