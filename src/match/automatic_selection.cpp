/*
 * Fills a line-up sheet from a formation number. The squad is first reduced to a list of eligible
 * candidates, best first, and then each shirt in turn takes the first untaken one who meets the
 * requirement of its square or bench place. A pick marks the candidate as taken, so the order of
 * the shirts decides who gets a player that several squares could use.
 */
#include "match/automatic_selection.h"

#include <algorithm>

#include "match/candidate_search.h"
#include "match/engine_access.h"
#include "match/saved_lineup.h"
#include "state/record_sort.h"

namespace {
// Strength, then energy, both ascending: the search walks the list from its end, so the strongest
// comes first and, at equal strength, the fresher one.
int CompareCandidates(const TAiCandidate &a, const TAiCandidate &b) {
    if (a.Score != b.Score) return CompareAscending(a.Score, b.Score);
    return CompareAscending(a.Energy, b.Energy);
}

std::vector<TAiCandidate> GatherCandidates(LineupSheet &sheet) {
    std::vector<TAiCandidate> candidates;
    for (SquadRow &row : sheet.Squad) {
        // Rows that may stand on a shirt go back to free, so players already placed compete again;
        // the others keep their state and are skipped below.
        if (MayStandOnShirt(row.State)) SetRowState(row, RowFree);
        TPlayer *p = PlayerRecord(row.Player);
        if (!p || !MayStandOnShirt(row.State)) continue;
        p->LineupStatus = 0;
        TAiCandidate c;
        c.Player = row.Player;
        c.Score = p->Strength;
        c.Energy = p->Energy;
        c.Side = p->Side;
        c.Role = p->Role;
        c.Group = p->Position;
        candidates.push_back(c);
    }
    SortRecords(candidates, CompareCandidates);
    // PickCandidateFrom walks from the front, so the ascending list is turned round: strengths 60,
    // 75, 75 become 75, 75, 60, the fresher of the two equals leading.
    std::reverse(candidates.begin(), candidates.end());
    return candidates;
}
}  // namespace

void AutoSelect(LineupSheet &sheet, int formation) {
    if (formation < 1 || formation > FormationCount) return;
    PlaceFormation(sheet, formation);
    std::vector<TAiCandidate> candidates = GatherCandidates(sheet);
    for (int shirt = 1; shirt <= SheetShirts; ++shirt) sheet.Slots[shirt].Player = -1;
    bool placed = false;
    int substitutes = LastStarterShirt;
    for (int shirt = 1; shirt <= SheetShirts; ++shirt) {
        int32_t player = -1;
        int target = shirt;
        if (IsStarterShirt(shirt)) {
            const int32_t code = sheet.Slots[shirt].Position;
            player = PickCandidateFrom(candidates, ZoneRequirements[code], code, GoalkeeperFallback::None, RowStarter);
        } else {
            // Shirt 12 reads bench requirement 1. Code -1 has no alternative groups, so a bench
            // place takes somebody of its own group or stays without a pick.
            player = PickCandidateFrom(candidates, BenchRequirements[shirt - LastStarterShirt], -1,
                                       GoalkeeperFallback::None, RowSubstitute);
            // Substitutes close up from shirt 12, so the shirts left empty are the last ones.
            if (player > 0) target = ++substitutes;
        }
        if (player <= 0) continue;
        PutOnShirt(sheet, target, player);
        placed = true;
    }
    if (placed) StoreSavedLineup(sheet);
}
