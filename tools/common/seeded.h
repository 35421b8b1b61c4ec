#pragma once
// Deterministic choices for the generators of pictures and sounds: a hash of a name and a small
// generator of our own, so that every file comes out byte for byte the same on every run.
#include <cstdint>
#include <string_view>

// FNV-1a hash of a text; seeds the design of a crest from its name.
constexpr uint64_t HashName(std::string_view text) {
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

// SplitMix64: tiny, fast and well mixed, enough for design choices and noise.
class Seeded {
public:
    explicit Seeded(uint64_t seed) : state_(seed) {}

    // The next 64 raw bits.
    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A whole number 0..n-1 (0 when n <= 0).
    int Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(n)); }
    // A real in [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    // A real in [low, high).
    double Between(double low, double high) { return low + (high - low) * Unit(); }
    // True with the given chance 0..1.
    bool Chance(double p) { return Unit() < p; }

private:
    uint64_t state_;
};
