/*
 * Builds the Fixtures list and answers searches over it. Searches by stage or date go through the
 * look-up index, while GetFixtureScore scans the list because it matches clubs, which the index
 * does not key on. Paths that drop entries invalidate the index; plain appends need not.
 */
#include "season/fixtures.h"

#include "season/fixture_index.h"
#include "state/competition_registry.h"
#include "state/tables.h"

namespace {
TFixture MakeFixture(int home, int away, int round, int kind, int region, int leg, int slot) {
    TFixture fixture{};
    fixture.HomeTeam = home;
    fixture.AwayTeam = away;
    fixture.Round = round;
    fixture.Kind = kind;
    fixture.Region = region;
    fixture.Leg = leg;
    fixture.Slot = slot;
    return fixture;
}
}  // namespace

void PutFixture(int count, int home, int away, int round, int kind, int region, int leg, int slot) {
    if (count < 1) return;
    // Compared before the resize, which makes both sizes equal. With 8 entries, count 5 drops
    // three and overwrites entry 4, while count 9 appends one.
    const bool shrinks = static_cast<std::size_t>(count) < Fixtures.size();
    Fixtures.resize(static_cast<std::size_t>(count));
    Fixtures.back() = MakeFixture(home, away, round, kind, region, leg, slot);
    if (shrinks) InvalidateFixtureIndex();
}

void AddFixture(int home, int away, int round, int kind, int region, int leg, int slot, double date) {
    TFixture fixture = MakeFixture(home, away, round, kind, region, leg, slot);
    fixture.Date = date;
    Fixtures.push_back(fixture);
}

void RemoveFixtures(int kind, int region) {
    std::erase_if(Fixtures, [kind, region](const TFixture &f) { return f.Kind == kind && f.Region == region; });
    // The index notices a shorter list only until appends bring it back to its old length.
    InvalidateFixtureIndex();
}

void ClearFixtures() {
    Fixtures.clear();
    InvalidateFixtureIndex();
}

int FindFixture(int region, int kind, int round) { return IndexedFirstFixture(region, kind, round); }

int FindFixtureOfLeg(int region, int kind, int round, int leg) {
    return IndexedFirstFixtureOfLeg(region, kind, round, leg);
}

// Only that date's entries are tested for the team. The result is a position in Fixtures, so it
// holds only until entries are removed.
int FindTeamFixtureOn(int team, double date) {
    for (int i : IndexedFixturesOn(date)) {
        const TFixture &f = Fixtures[static_cast<std::size_t>(i)];
        if (f.HomeTeam == team || f.AwayTeam == team) return i;
    }
    return -1;
}

// The away club comes before the home club in the parameters. Region is not compared.
FixtureScore GetFixtureScore(int round, int awayTeam, int homeTeam) {
    for (const TFixture &f : Fixtures)
        if (f.Kind == GameState.CurrentKind && f.Round == round && f.HomeTeam == homeTeam &&
            f.AwayTeam == awayTeam)
            return {f.HomeGoals, f.AwayGoals};
    return {};
}

// The league row serves as the region of the cup's fixtures, so a country without a league is
// ruled out before the search.
bool HasNationalCup(int club) {
    if (club < 0 || club >= static_cast<int>(Teams.size())) return false;
    const int league = FindLeagueOfCountry(Teams[static_cast<std::size_t>(club)].Country);
    return league >= 0 && FindFixture(league, 2, 1) >= 0;
}
