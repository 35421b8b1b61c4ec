#pragma once
// A length-prefixed 8-bit string of fixed capacity as the saved records hold it: one length byte and
// N bytes of Windows-1252 text. The bytes beyond the length are kept as they are, because a saved
// game must come back byte for byte.
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

template <std::size_t N>
struct ShortString {
    static_assert(N >= 1 && N <= 255, "a length byte holds at most 255");
    uint8_t length = 0;
    std::array<char, N> bytes{};

    static constexpr std::size_t Capacity = N;

    // Length as a reader should trust it: a damaged record may claim more than the capacity.
    std::size_t size() const { return length <= N ? length : N; }
    bool empty() const { return size() == 0; }
    std::string_view view() const { return std::string_view(bytes.data(), size()); }
    std::string str() const { return std::string(view()); }

    // Stores Windows-1252 bytes, cut to the capacity; the tail past the new length is left as it was.
    void assign(std::string_view text) {
        std::size_t n = text.size() < N ? text.size() : N;
        std::memcpy(bytes.data(), text.data(), n);
        length = static_cast<uint8_t>(n);
    }
    ShortString &operator=(std::string_view text) { assign(text); return *this; }
    bool operator==(std::string_view text) const { return view() == text; }
};

// A damaged file may claim a longer text than its field holds.
template <std::size_t N>
bool LengthFits(const ShortString<N> &text) {
    return text.length <= N;
}

static_assert(sizeof(ShortString<20>) == 21);
static_assert(sizeof(ShortString<25>) == 26);
static_assert(alignof(ShortString<25>) == 1);
