#pragma once
// Round-robin pairing tables: which slot plays which in match m of round r. Slots are positions in a
// division (1..20 or 1..10) or in a group of four (1..4). Leg 1 is the table as listed; any other
// leg swaps home and away.

struct FixturePair {
    int Home = 0;
    int Away = 0;
    bool operator==(const FixturePair &) const = default;
};

// Match 1..10 of round 1..19 in a division of 20 clubs.
FixturePair GetFixturePair20(int round, int leg, int match);
// Match 1..5 of round 1..9 in a division of 10 clubs.
FixturePair GetFixturePair10(int round, int leg, int match);
// Match 1..2 of round 1..3 in a group of four.
FixturePair GetFixturePair4(int round, int leg, int match);
