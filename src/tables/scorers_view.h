#pragma once
// What the top scorers list: the scorers of one competition of this season, or the career scorers
// of the whole game (the first 100 or all); and the competitions the picker offers for a league.
#include <cstdint>
#include <string>
#include <vector>

struct ScorerRow {
    int32_t Player = 0;
    int32_t Goals = 0;
    int32_t Games = 0;
    int32_t Club = -1;
};
// More goals first; at equal goals fewer games first; else SortRecords decides.
int CompareScorers(const ScorerRow &a, const ScorerRow &b);

// The scorers of the competition of (kind, country, division): kinds 1 and 2 a league's country,
// 4 and 6 a country of the zone. Nothing when that competition does not exist.
std::vector<ScorerRow> FillCompetitionScorers(int kind, int country, int division);
// Every player with career goals whose club is a club or none; a player away with a national team
// stands under the club he returns to. Sorted; cut to the first 100 unless all are asked for.
constexpr std::size_t CareerScorersShownFirst = 100;
std::vector<ScorerRow> FillCareerScorers(bool all, bool *cut = nullptr);
// The club column: "Aposentado" for no club, else the club's name.
std::u16string ScorerClubName(int club);

// The picker's entry codes: 1..4 divisions, 22 the national cup, 23..26 the continental cups by
// zone, 27 the career scorers.
struct ScorerChoice {
    int32_t Code = 0;
    std::u16string Text;
};
std::vector<ScorerChoice> FillCompetitionCombo(int league);
// The list an entry code stands for, for the league chosen.
std::vector<ScorerRow> ScorersOfChoice(int32_t code, int league);
