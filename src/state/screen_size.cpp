/*
 * Classifies a screen by looking up its exact width and height in small fixed lists; no aspect
 * ratio is computed, so a size missing from a list fails that test. Each list stands alone: 1280 x
 * 720 has a class of its own, yet is neither wide nor standard here.
 */
#include "state/screen_size.h"

#include <array>
#include <utility>

namespace {
using Size = std::pair<int, int>;

template <std::size_t N>
int IndexOf(const std::array<Size, N> &sizes, int width, int height) {
    for (std::size_t i = 0; i < N; ++i)
        if (sizes[i] == Size{width, height}) return static_cast<int>(i);
    return -1;
}
}  // namespace

int GetScreenSizeClass(int width, int height) {
    // The position in this list is the class number returned, so the order must stay; an added
    // entry would collide with the 7 that means no match.
    static constexpr std::array<Size, 7> classes = {
        {{640, 480}, {800, 600}, {1024, 768}, {1152, 864}, {1280, 720}, {1280, 960}, {1280, 1024}}};
    int i = IndexOf(classes, width, height);
    return i < 0 ? 7 : i;
}

bool IsWideScreen(int width, int height) {
    static constexpr std::array<Size, 8> wide = {{{1280, 768}, {1280, 800}, {1360, 768}, {1366, 768},
                                                  {1440, 900}, {1600, 900}, {1680, 1050}, {1920, 1200}}};
    return IndexOf(wide, width, height) >= 0;
}

bool IsStandardScreen(int width, int height) {
    static constexpr std::array<Size, 10> standard = {{{640, 480}, {768, 576}, {1024, 768}, {1120, 840},
                                                       {1152, 864}, {1280, 960}, {1280, 1024},
                                                       {1400, 1050}, {1600, 1200}, {2048, 1536}}};
    return IndexOf(standard, width, height) >= 0;
}
