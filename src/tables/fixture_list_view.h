#pragma once
// What the fixture list of a club and the match list of a player show: the club's fixtures of a
// competition kind (or all) oldest first, the picker's competitions, and the player's matches of
// this season with his ratings, newest first. Each played row keeps what the viewer opens.
#include <cstdint>
#include <string>
#include <vector>

#include "state/record_types.h"

struct FixtureRow {
    int32_t Fixture = -1;  // its index in Fixtures once played; -1 for a match still to play
    DateValue Date = 0;
    std::u16string Weekday, HomeOrAway, HomeName, Score, AwayName, Competition, Attendance, Income;
    bool Home = false;
};
// The club's fixtures of the kind (-1 every kind) in Fixtures order, then ordered by date.
std::vector<FixtureRow> FillFixtureList(int club, int kind);

struct FixtureChoice {
    std::u16string Text;
    int32_t Kind = -1;
};
// All, the league, the cup (national cups on), the continental cups the club plays, friendlies.
std::vector<FixtureChoice> FixtureListChoices(int club);

struct PlayerMatchRow {
    int32_t Report = -1;
    DateValue Date = 0;
    std::u16string Match, Rating;
};
// The matches the player started or came on in this season, newest first.
std::vector<PlayerMatchRow> CollectPlayerMatches(int player);
// A rating as the general number format shows it: 7, 6.5.
std::u16string RatingText(float rating);
