/*
 * Draws the opening round of a national cup into fixtures that were scheduled without teams.
 * DrawNationalCup fills one list of 16 clubs for a cup that starts at phase 2, or two lists for
 * one that starts at phase 1, shuffles them and writes each pairing into two neighbouring
 * fixtures. The order of the fill steps decides who gets in, because a full list ignores later
 * clubs.
 */
#include "season/cup_draws.h"

#include <algorithm>
#include <vector>

#include "season/draw_helpers.h"
#include "season/fixtures.h"
#include "state/tables.h"

namespace {
constexpr int ListSize = 16;
// The country whose continental clubs sit out its cup from the second season on.
constexpr int CupWithoutContinentalClubs = 29;

// Drops negative team numbers and everything after the 16th club, so the fill steps can offer more
// clubs than needed, preferred ones first. It does not look for duplicates; the steps must offer
// each club once.
class DrawList {
public:
    bool Full() const { return clubs_.size() >= ListSize; }
    void Add(int32_t team) {
        if (!Full() && team >= 0) clubs_.push_back(team);
    }
    std::vector<int32_t> &Clubs() { return clubs_; }

private:
    std::vector<int32_t> clubs_;
};

bool IsHuman(int32_t team) { return team >= 0 && Teams[static_cast<std::size_t>(team)].Human != 0; }

void AddSlots(DrawList &list, const TLeague &l, int division, int firstSlot, int lastSlot) {
    if (division > l.DivisionCount) return;
    for (int slot = firstSlot; slot <= lastSlot; ++slot) list.Add(l.Composition(division, slot));
}

// Goes with a step that has already added the human clubs; skipping them here keeps a club from
// being listed twice.
void AddNonHuman(DrawList &list, const TLeague &l, int division, int slots) {
    if (division > l.DivisionCount) return;
    for (int slot = 1; slot <= slots; ++slot) {
        const int32_t team = l.Composition(division, slot);
        if (team >= 0 && !IsHuman(team)) list.Add(team);
    }
}

// Clubs of the country by team index whose division passes the test (and, when asked, are human).
template <typename DivisionTest>
void AddByTeamIndex(DrawList &list, const TLeague &l, bool humanOnly, DivisionTest test) {
    const int clubs = std::min<int>(GameState.ClubCount, static_cast<int>(Teams.size()));
    for (int t = 0; t < clubs; ++t) {
        const TTeam &team = Teams[static_cast<std::size_t>(t)];
        if (team.Country == l.Country && test(team.Division) && (!humanOnly || team.Human)) list.Add(t);
    }
}

void FillWithoutContinentalClubs(DrawList &a, DrawList &b, const TLeague &l) {
    // List a takes the first 16 eligible clubs in division and slot order, and b takes the next
    // ones until it is full too. InContinentalCup1 comes from the continental draw, which
    // therefore has to run earlier.
    for (int division = 1; division <= std::min(2, l.DivisionCount); ++division)
        for (int slot = 1; slot <= 20; ++slot) {
            const int32_t team = l.Composition(division, slot);
            if (team < 0 || Teams[static_cast<std::size_t>(team)].InContinentalCup1) continue;
            (a.Full() ? b : a).Add(team);
        }
}

void FillTwentyClubCup(DrawList &a, DrawList &b, const TLeague &l) {
    if (l.Country == CupWithoutContinentalClubs && GameState.Season >= 2) {
        FillWithoutContinentalClubs(a, b, l);
        return;
    }
    // Division 1 fills a with 16 clubs and gives b its last 4. The 12 places left in b go to human
    // clubs of division 2 first, then to the others in slot order.
    AddSlots(a, l, 1, 1, 16);
    AddSlots(b, l, 1, 17, 20);
    AddByTeamIndex(b, l, true, [](int d) { return d == 2; });
    AddNonHuman(b, l, 2, 20);
}

void FillTenClubCup(DrawList &a, DrawList &b, const TLeague &l) {
    AddSlots(a, l, 1, 1, 10);
    AddSlots(a, l, 2, 1, 6);
    AddSlots(b, l, 2, 7, 10);
    AddByTeamIndex(b, l, true, [](int d) { return d == 3 || d == 4; });
    AddNonHuman(b, l, 3, 10);
    if (l.DivisionCount >= 4) AddNonHuman(b, l, 4, 10);
    // With three divisions b has 4 + 10 = 14 clubs so far. Clubs that were dealt into no division
    // supply the missing two, lowest team index first.
    if (l.DivisionCount == 3) AddByTeamIndex(b, l, false, [](int d) { return d == 0; });
}

// Human clubs of every division enter first, so they are not crowded out by the computer clubs
// that fill the remaining places.
void FillSixteenClubCup(DrawList &a, const TLeague &l, int slots) {
    for (int division = 1; division <= l.DivisionCount; ++division)
        for (int slot = 1; slot <= slots; ++slot)
            if (IsHuman(l.Composition(division, slot))) a.Add(l.Composition(division, slot));
    AddNonHuman(a, l, 1, slots);
    if (GameState.LeagueFormat != 2) AddNonHuman(a, l, 2, slots);
}

void RemoveCup(int league) { RemoveFixtures(2, league); }

// The return leg must be the very next fixture, which is how the scheduler appends the two legs of
// a tie.
void WriteTie(std::size_t at, int32_t home, int32_t away) {
    Fixtures[at].HomeTeam = home;
    Fixtures[at].AwayTeam = away;
    Fixtures[at + 1].HomeTeam = away;
    Fixtures[at + 1].AwayTeam = home;
    Teams[static_cast<std::size_t>(home)].InNationalCup = 1;
    Teams[static_cast<std::size_t>(away)].InNationalCup = 1;
}
}  // namespace

void DrawNationalCup(int league) {
    const TLeague &l = Leagues.at(static_cast<std::size_t>(league));
    const bool twenty = GameState.LeagueFormat == 2;
    // Has to agree with the same test in ScheduleNationalCup, or FindFixture would look for a
    // phase that was not scheduled.
    const bool firstPhase = twenty ? l.DivisionCount >= 2 : l.DivisionCount >= 3;
    const int phase = firstPhase ? 1 : 2;
    DrawList a, b;
    if (!firstPhase)
        FillSixteenClubCup(a, l, twenty ? 20 : 10);
    else if (twenty)
        FillTwentyClubCup(a, b, l);
    else
        FillTenClubCup(a, b, l);
    const int first = FindFixture(league, 2, phase);
    if (first < 0) return;
    const int ties = firstPhase ? 16 : 8;
    // Checked before the first write, so a cup is either drawn completely or removed without any
    // club marked.
    if (!a.Full() || (firstPhase && !b.Full()) ||
        static_cast<std::size_t>(first) + 2 * ties > Fixtures.size()) {
        RemoveCup(league);
        return;
    }
    ShuffleList(a.Clubs());
    if (firstPhase) ShuffleList(b.Clubs());
    // Tie i uses fixtures first + 2i and first + 2i + 1. With two lists, entry i of a hosts entry
    // i of b in leg 1; with a single list, entry i meets entry i + 8, for example 3 against 11.
    for (int i = 0; i < ties; ++i) {
        const std::vector<int32_t> &away = firstPhase ? b.Clubs() : a.Clubs();
        WriteTie(static_cast<std::size_t>(first + 2 * i), a.Clubs()[static_cast<std::size_t>(i)],
                 away[static_cast<std::size_t>(firstPhase ? i : i + 8)]);
    }
}
