/*
 * Turns runs of consecutive fixtures into the numbered ties of a knock-out tree, and looks up who
 * won a cup. Both brackets go through Walk, which pairs two fixtures per slot and stops at the
 * first undrawn tie. CupBracket adds a column of single clubs when the cup has no first phase. The
 * champion lookups do not use the tree; they go by the season's recorded results.
 */
#include "tables/bracket_view.h"

#include "state/competition_registry.h"
#include "state/tables.h"
#include "tables/history_writers.h"

namespace {
// 16 + 8 + 4 + 2 + 1 ties: slots 1 to 16, 17 to 24, 25 to 28, 29 and 30, and the final in 31.
constexpr int32_t CupTies = 31;
constexpr int32_t SecondPhaseSlot = 17;
constexpr int32_t CupCrestSlots = 16;
constexpr int32_t ContinentalTies = 15;
constexpr int32_t ContinentalCrestSlots = 8;
// The countries that stand for the continental zones in the placings.
constexpr int SouthAmericanZoneCountry = 29;
constexpr int EuropeanZoneCountry = 3;

// Digits and the minus sign are plain ASCII, so copying each char into a char16_t is a correct
// conversion.
std::u16string Number(int32_t n) {
    const std::string digits = std::to_string(n);
    return {digits.begin(), digits.end()};
}

std::u16string Pair(int32_t a, int32_t b) { return Number(a) + u"x" + Number(b); }

// Ties slots first..last from fixture `from`, two entries each.
std::vector<BracketTie> Walk(int32_t from, int32_t first, int32_t last, int32_t crestSlots) {
    std::vector<BracketTie> ties;
    if (from < 0) return ties;
    for (int32_t slot = first; slot <= last; ++slot) {
        // With from = 100 and first = 17, slot 19 reads its first leg at 100 + 2 x 2 = 104 and its
        // second at 105.
        const auto at = static_cast<std::size_t>(from) + 2 * static_cast<std::size_t>(slot - first);
        if (at >= Fixtures.size()) break;
        const TFixture &leg1 = Fixtures[at];
        const TFixture *leg2 = at + 1 < Fixtures.size() ? &Fixtures[at + 1] : nullptr;
        if (leg1.HomeTeam < 0 && leg1.AwayTeam < 0) break;
        BracketTie tie;
        tie.Slot = slot;
        // A lone club moves into First even when it was stored as the away side, so only Second
        // can be -1.
        tie.First = leg1.HomeTeam >= 0 ? leg1.HomeTeam : leg1.AwayTeam;
        tie.Second = leg1.HomeTeam >= 0 ? leg1.AwayTeam : -1;
        if (tie.Second >= 0) tie.Score = TieScoreText(leg1, leg2);
        tie.Crests = slot <= crestSlots;
        ties.push_back(std::move(tie));
    }
    return ties;
}
}  // namespace

std::u16string TieScoreText(const TFixture &first, const TFixture *second) {
    if (!first.Played) return u"";
    std::u16string text = Pair(first.HomeGoals, first.AwayGoals);
    if (!second || !second->Played) return text;
    // The second club is at home in this leg, so the goals are swapped: a stored 2x1 is written as
    // 1x2.
    text += u"-" + Pair(second->AwayGoals, second->HomeGoals);
    if (first.HomeShootoutGoals > 0 || first.AwayShootoutGoals > 0)
        text += u";P:" + Pair(first.HomeShootoutGoals, first.AwayShootoutGoals);
    return text;
}

std::vector<BracketTie> CupBracket(int32_t firstRound, int32_t secondRound) {
    if (firstRound >= 0) return Walk(firstRound, 1, CupTies, CupCrestSlots);
    std::vector<BracketTie> ties = Walk(secondRound, SecondPhaseSlot, CupTies, 0);
    // A cup of 16 clubs lists its clubs one by one in the first column, in draw order.
    std::vector<BracketTie> singles;
    for (const BracketTie &tie : ties) {
        // The first round of the second phase has eight ties, slots 17 to 24. Slot 18 gives m = 1,
        // so its clubs stand in places 3 and 4.
        if (tie.Slot >= SecondPhaseSlot + 8) break;
        const int32_t m = tie.Slot - SecondPhaseSlot;
        singles.push_back({.Slot = 2 * m + 1, .First = tie.First, .Second = -1, .Score = {}, .Crests = true});
        if (tie.Second >= 0)
            singles.push_back({.Slot = 2 * m + 2, .First = tie.Second, .Second = -1, .Score = {}, .Crests = true});
    }
    singles.insert(singles.end(), ties.begin(), ties.end());
    return singles;
}

std::vector<BracketTie> ContinentalBracket(int32_t roundOf16) {
    return Walk(roundOf16, 1, ContinentalTies, ContinentalCrestSlots);
}

int32_t CupChampion(int league) {
    if (GameState.CupPhase <= 5 || league < 0 || league >= static_cast<int>(Leagues.size())) return -1;
    const int competition = FindCompetition(2, Leagues[static_cast<std::size_t>(league)].Country, -1);
    // Searched from the end, so the latest matching row wins.
    for (auto row = Placings.rbegin(); row != Placings.rend(); ++row)
        if (row->Season == GameState.Season && row->Competition == competition && row->Place == 1) return row->Team;
    return -1;
}

int32_t ContinentalChampion(int kind, int zone) {
    // Any zone other than 1 is treated as Europe.
    return GetSeasonChampion(kind, zone == 1 ? SouthAmericanZoneCountry : EuropeanZoneCountry, GameState.Season);
}
