/*
 * Rebuilds a league's divisions from its final standings. PromoteAndRelegate draws two newcomers,
 * has NextComposition work out the new grid, and then writes each club's division to match it.
 * Only after that are the newcomers given prices and coaches, because both steps read the
 * divisions just written. The coach links are repaired last, since hiring can change them.
 */
#include "season/promotion.h"

#include <algorithm>

#include "club/coach_hiring.h"
#include "state/random.h"
#include "state/record_sort.h"
#include "state/table_rows.h"
#include "state/tables.h"

namespace {
// A club of no division as the newcomer draw ranks it.
struct NewcomerCandidate {
    uint8_t Level = 0;
    uint8_t Pad1[3]{};
    int32_t Club = -1;
    uint8_t Key = 0;
    uint8_t Pad9[3]{};
};
static_assert(sizeof(NewcomerCandidate) == 12);

// Negative puts a first: higher level, then higher random key. Clubs equal in both compare as 0.
int CompareNewcomerCandidates(const NewcomerCandidate &a, const NewcomerCandidate &b) {
    if (a.Level != b.Level) return a.Level > b.Level ? -1 : 1;
    if (a.Key != b.Key) return a.Key > b.Key ? -1 : 1;
    return 0;
}

int ClubsInPlay() { return std::min<int>(GameState.ClubCount + GameState.ForeignClubCount, static_cast<int>(Teams.size())); }

// The first computer club of no division whose coach can be taken for a newcomer.
int CoachForNewcomer() {
    // The country is not compared, so the coach may come from a club abroad. Clubs that have just
    // dropped out have division 0 by now and can be chosen as well.
    for (int club = 0; club < ClubsInPlay(); ++club) {
        const TTeam &t = Teams[static_cast<std::size_t>(club)];
        if (t.Division != 0 || t.Human) continue;
        const TCoach *coach = RowAt(Coaches, t.Coach);
        if (coach && !coach->Name.empty()) return club;
    }
    return -1;
}

void WelcomeNewcomer(int32_t club) {
    TTeam *t = RowAt(Teams, club);
    if (!t) return;
    // The price follows the new division, so the club must be placed before this runs.
    if (t->Division >= 0 && t->Division <= 4) t->TicketPrice = ReferenceTicketPrices[t->Division];
    if (t->Coach >= 0) return;
    const int from = CoachForNewcomer();
    if (from < 0) return;
    const int coach = Teams[static_cast<std::size_t>(from)].Coach;
    // The coach leaves his old club before the new one hires him; his index was copied first, so
    // the release cannot disturb it.
    ReleaseCoach(from, coach);
    HireCoach(club, coach);
}

// A computer coach whose club names another coach has no club any more.
void RepairCoachLinks() {
    for (int index = 0; index < static_cast<int>(Coaches.size()); ++index) {
        TCoach &coach = Coaches[static_cast<std::size_t>(index)];
        if (coach.Human || coach.Name.empty() || coach.Team < 0) continue;
        const TTeam *club = RowAt(Teams, coach.Team);
        // The link has to hold both ways. If coach 12 names club 5 but club 5 names coach 30,
        // coach 12 becomes unemployed.
        if (club && club->Coach == index) continue;
        coach.Employed = 0;
        coach.Team = -1;
    }
}
}  // namespace

DivisionGrid NextComposition(const DivisionGrid &standings, int divisions, int clubsPerDivision, Newcomers newcomers,
                             std::vector<int32_t> &leaving) {
    const int n = clubsPerDivision;
    // Places exchanged across each border between divisions: the last ones of the upper against
    // the first ones of the lower.
    const int exchanged = n == 20 ? 4 : 2;
    const std::array<int32_t, 2> arriving = {newcomers.first, newcomers.second};
    DivisionGrid next;
    for (auto &slot : next) slot = -1;
    for (int d = 1; d <= divisions; ++d)
        for (int s = 1; s <= n; ++s) {
            // Every read comes from the old standings, never from the grid being built, so the
            // order of the loops does not matter. With ten clubs, slot 1 of division 2 takes place
            // 9 of division 1, and slot 9 of division 1 takes place 1 of division 2. Clubs in
            // between keep their place.
            int32_t club = standings(d, s);
            if (s <= exchanged && d > 1) {
                club = standings(d - 1, n - exchanged + s);
            } else if (s > n - exchanged && d < divisions) {
                club = standings(d + 1, s - (n - exchanged));
            } else if (s > n - 2 && d == divisions) {
                // With ten clubs, slots 9 and 10 give indexes 0 and 1. A club is recorded as
                // leaving only when a newcomer really replaces it.
                const int32_t newcomer = arriving[static_cast<std::size_t>(s - (n - 2) - 1)];
                if (newcomer >= 0) {
                    if (club >= 0) leaving.push_back(club);
                    club = newcomer;
                }
            }
            next(d, s) = club;
        }
    return next;
}

Newcomers DrawNewcomers(int country) {
    std::vector<NewcomerCandidate> candidates;
    for (int club = 0; club < ClubsInPlay(); ++club) {
        const TTeam &t = Teams[static_cast<std::size_t>(club)];
        if (t.Division != 0 || t.Country != country) continue;
        NewcomerCandidate row;
        row.Level = static_cast<uint8_t>(t.Level);
        row.Club = club;
        row.Key = static_cast<uint8_t>(Random(100));
        candidates.push_back(row);
    }
    SortRecords(candidates, CompareNewcomerCandidates);
    std::array<int32_t, 10> list{};
    list.fill(-1);
    for (std::size_t k = 0; k < list.size() && k < candidates.size(); ++k) list[k] = candidates[k].Club;
    for (std::size_t p = 0; p < list.size(); ++p) {
        const auto q = static_cast<std::size_t>(Random(10));
        // Swapping only filled places keeps the -1 entries at the end. With three candidates the
        // result still holds two clubs; with one, second stays -1.
        if (list[p] >= 0 && list[q] >= 0) std::swap(list[p], list[q]);
    }
    return {list[0], list[1]};
}

void PromoteAndRelegate(int league) {
    TLeague *l = RowAt(Leagues, league);
    if (!l) return;
    // The draw must come before the leaving clubs get division 0 below, or a club could drop out
    // and return in the same rollover.
    const Newcomers newcomers = DrawNewcomers(l->Country);
    for (int32_t club : {newcomers.first, newcomers.second})
        if (TTeam *t = RowAt(Teams, club)) t->BoardConfidence = t->FansConfidence = 100;
    const int n = GameState.LeagueFormat == 2 ? 20 : 10;
    // The clamp keeps the loops within the grid's four divisions.
    const int divisions = std::clamp(l->DivisionCount, 0, 4);
    std::vector<int32_t> leaving;
    l->Composition = NextComposition(l->Standings, divisions, n, newcomers, leaving);
    for (int32_t club : leaving)
        if (TTeam *t = RowAt(Teams, club)) t->Division = 0;
    for (int d = 1; d <= divisions; ++d)
        for (int s = 1; s <= n; ++s) {
            const int32_t club = l->Composition(d, s);
            // The new season's standings start in composition order, replacing the final ones that
            // NextComposition has already used.
            l->Standings(d, s) = club;
            if (TTeam *t = RowAt(Teams, club)) t->Division = d;
        }
    GameState.LeagueRound = 1;
    GameState.LeagueTurn = 1;
    WelcomeNewcomer(newcomers.first);
    WelcomeNewcomer(newcomers.second);
    RepairCoachLinks();
}
