#include "season/pairing_tables.h"

#include <stdexcept>
#include <string>

namespace {
FixturePair ForLeg(FixturePair pair, int leg) {
    if (leg != 1) return {pair.Away, pair.Home};
    return pair;
}

void CheckRange(const char *what, int value, int last) {
    if (value < 1 || value > last)
        throw std::out_of_range(std::string(what) + " " + std::to_string(value) + " outside 1.." +
                                std::to_string(last));
}

// The Berger table for n teams: team n meets x = (r + 1) / 2 (x at home) in odd rounds and
// x = n/2 + r/2 (team n at home) in even rounds; the other pairs fan out from x around the circle
// of teams 1..n-1, so that home and away alternate over the rounds.
FixturePair BergerPair(int n, int round, int match) {
    CheckRange("round", round, n - 1);
    CheckRange("match", match, n / 2);
    const bool odd = round % 2 == 1;
    const int x = odd ? (round + 1) / 2 : n / 2 + round / 2;
    if (match == 1) return odd ? FixturePair{x, n} : FixturePair{n, x};
    const int k = match - 1;
    auto circle = [n](int slot) { return ((slot - 1) % (n - 1) + (n - 1)) % (n - 1) + 1; };
    return {circle(x + k), circle(x - k)};
}
}  // namespace

FixturePair GetFixturePair20(int round, int leg, int match) {
    return ForLeg(BergerPair(20, round, match), leg);
}

FixturePair GetFixturePair10(int round, int leg, int match) {
    return ForLeg(BergerPair(10, round, match), leg);
}

FixturePair GetFixturePair4(int round, int leg, int match) {
    static constexpr FixturePair table[3][2] = {{{1, 2}, {3, 4}}, {{1, 3}, {4, 2}}, {{4, 1}, {2, 3}}};
    CheckRange("round", round, 3);
    CheckRange("match", match, 2);
    return ForLeg(table[round - 1][match - 1], leg);
}
