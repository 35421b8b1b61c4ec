#include "match/ai_lineups.h"

#include "club/team_players.h"

#include <algorithm>

#include "club/squad_rules.h"
#include "match/engine_access.h"
#include "match/substitutions.h"
#include "match/zone_strengths.h"
#include "state/calendar_date.h"
#include "state/random.h"
#include "state/record_sort.h"
#include "state/rounding.h"

std::vector<TAiCandidate> AiCandidates;

namespace {
constexpr int32_t ExhaustedEnergy = 20;

// Turns a draw of 0..99 into a formation number. The bounds in upper are inclusive and count on
// from formation 4: 7..37 gives 4, 38..48 gives 5, and 98..99 gives 10. Together with the single
// draw 4, formation 4 comes up 32 times in 100.
int32_t FormationOfDraw(int32_t r) {
    if (r <= 1) return 1;
    if (r <= 3) return 2;
    if (r == 4) return 4;
    if (r <= 6) return 3;
    constexpr int32_t upper[] = {37, 48, 59, 64, 71, 97, 99};
    int32_t formation = 4;
    for (int32_t bound : upper) {
        if (r <= bound) return formation;
        ++formation;
    }
    return FormationCount;
}

void GatherCandidates(int32_t team) {
    AiCandidates.clear();
    ForEachPlayerOfTeam(team, [&](int32_t index) {
        TPlayer &p = Players[static_cast<std::size_t>(index)];
        if (!IsAvailableToday(index)) return;
        p.Role = DerivePlayerRole(index);
        // Role and energy are written to the player's own row, so the lift to 30 or more outlasts
        // the selection.
        if (p.Energy < ExhaustedEnergy) p.Energy = 30 + Random(10);
        const int32_t half = static_cast<int32_t>(RoundRatio(p.Strength, 2));
        TAiCandidate c;
        c.Player = index;
        // Half the strength counts in full and the other half in proportion to energy: strength 80
        // with energy 50 scores 40 + 20 = 60, with energy 100 it scores 80.
        c.Score = half + static_cast<int32_t>(RoundRatio(int64_t{half} * p.Energy, 100));
        c.Energy = p.Energy;
        c.Side = p.Side;
        c.Role = p.Role;
        c.Group = p.Position;
        AiCandidates.push_back(c);
    });
    // PickCandidate takes the first fit, so this order is what makes it the best fit.
    SortRecords(AiCandidates, CandidateOrder);
}

void FillFormation(int32_t team, TLineup &lineup) {
    const int32_t formation = FormationOfDraw(Random(100));
    for (int shirt = 1; shirt <= StarterCount; ++shirt) {
        const int32_t code = FormationSlots[formation][shirt];
        const int slot = SlotOfShirt(shirt);
        // The position is stored even if nobody fits, because FillEmptySlots reads it to know what
        // the slot needs.
        lineup.Positions[slot] = code;
        const int32_t player = PickCandidate(ZoneRequirements[code], code);
        if (player > 0) PutPlayerInLineup(team, player, slot);
    }
}

void FillEmptySlots(int32_t team, TLineup &lineup) {
    for (int slot = 1; slot <= StarterCount; ++slot) {
        if (lineup.Players[slot] > 0) continue;
        const int32_t code = lineup.Positions[slot];
        // This is a copy: only the wanted group changes per attempt, and the shared requirement
        // table stays intact. The original group is kept in required, as it selects the preference
        // row.
        TZoneRequirement need = ZoneRequirements[code];
        const int32_t required = need.Group;
        // Groups are tried in order of preference; when all five fail, the slot stays empty.
        for (int k = 1; k <= 5; ++k) {
            need.Group = SubstitutePreference[required][k];
            const int32_t player = PickCandidate(need, code);
            if (player > 0) {
                PutPlayerInLineup(team, player, slot);
                break;
            }
        }
    }
}

void FillBench(TLineup &lineup) {
    int place = 0;
    for (int row = 1; row <= BenchSize; ++row) {
        const int32_t player = PickCandidate(BenchRequirements[row], -1);
        // The place advances only on a hit, so the bench has no gaps: if row 2 finds nobody, the
        // player of row 3 gets place 2.
        if (player > 0) lineup.Bench[++place] = player;
    }
}

void BuildAndPick(int32_t team) {
    if (IsHumanTeam(team) || !TeamRecord(team)) return;
    BuildAiLineup(team);
    PickAiTactics(team);
}

void BuildOnly(int32_t team) {
    // The team's tactics stay as they were, unlike in BuildAndPick.
    if (!IsHumanTeam(team) && TeamRecord(team)) BuildAiLineup(team);
}

void SelectGroups(const GroupTable &groups, int groupCount) {
    for (int g = 1; g <= groupCount; ++g)
        for (int32_t team : groups[g]) BuildAndPick(team);
}

void SelectFriendlies() {
    const DateValue today = CurrentDate();
    for (const TFriendly &f : Friendlies) {
        if (f.Date != today || f.Done != 0) continue;
        BuildOnly(f.HomeTeam);
        BuildOnly(f.AwayTeam);
    }
}

void SelectClubWorldCup() {
    const int32_t phase = GameState.ClubWorldCupPhase;
    if (phase < 1 || phase > 3) return;
    // Each phase has two ties: phase 1 has 1 and 2, phase 2 has 3 and 4, phase 3 has 5 and 6.
    for (int tie = 2 * phase - 1; tie <= 2 * phase; ++tie) {
        BuildOnly(ClubWorldCupTies[tie].TeamA);
        BuildOnly(ClubWorldCupTies[tie].TeamB);
    }
}

void SelectClubs(bool cupOnly) {
    for (int32_t club = 0; club < GameState.ClubCount; ++club) {
        const TTeam *t = TeamRecord(club);
        if (t && (cupOnly ? t->InNationalCup != 0 : t->Division > 0)) BuildAndPick(club);
    }
}
}  // namespace

int CandidateOrder(const TAiCandidate &a, const TAiCandidate &b) {
    // A negative result puts a first, so higher scores and energies lead the list.
    if (a.Score != b.Score) return a.Score > b.Score ? -1 : 1;
    if (a.Energy != b.Energy) return a.Energy > b.Energy ? -1 : 1;
    return 0;
}

int32_t PickCandidate(const TZoneRequirement &requirement, int32_t code) {
    return PickCandidateFrom(AiCandidates, requirement, code, GoalkeeperFallback::Defenders);
}

void BuildAiLineup(int32_t team) {
    // A negative result means no line-up was started; going on would fill whatever line-up is last
    // in the table.
    if (StartTodaysLineup(team) < 0) return;
    CountAvailablePlayers(team);
    GatherCandidates(team);
    FillFormation(team, Lineups.back());
    FillEmptySlots(team, Lineups.back());
    FillBench(Lineups.back());
    // The strengths come last, since they are worked out from the finished line-up.
    ComputeZoneStrengths(Lineups.back());
}

void PickAiTactics(int32_t team) {
    TTeam *t = TeamRecord(team);
    if (!t) return;
    const int32_t style = Random(100);
    // Style 0 has 70 chances in 100, style 1 has 10 and style 2 has 20. Marking below gives 65 for
    // 0, 30 for 1 and 5 for 2.
    t->PlayStyle = style <= 69 ? 0 : (style <= 79 ? 1 : 2);
    const int32_t marking = Random(100);
    t->Marking = marking <= 4 ? 2 : (marking <= 69 ? 0 : 1);
    t->CounterAttack = Random(100) <= 69 ? 0 : 1;
}

void SelectAiLineups() {
    TeamPlayersScope teamPlayers;
    switch (GameState.CurrentKind) {
        case 0: SelectFriendlies(); break;
        case 1: SelectClubs(false); break;
        case 2: SelectClubs(true); break;
        case 4:
        case 6: {
            const int cup = GameState.CurrentKind == 4 ? 1 : 2;
            SelectGroups(GameState.ContinentalGroupTable(cup, 1), 8);
            SelectGroups(GameState.ContinentalGroupTable(cup, 2), 8);
            break;
        }
        case 5: SelectClubWorldCup(); break;
        case 7: SelectGroups(GameState.NationalGroups, 8); break;
        case 8: SelectGroups(GameState.NationalGroups, 3); break;
        case 9: SelectGroups(GameState.NationalGroups, 4); break;
        default: break;
    }
    // The upkeep runs for every kind, even one without a selection. It must follow the line-ups,
    // or they would be built on suspension counts already reduced for today.
    DailyPlayerUpkeep();
}

namespace {
void ClampValues(TPlayer &p) {
    p.NewArrival = 0;
    p.Strength = std::clamp(p.Strength, 1, 100);
    p.Age = std::clamp(p.Age, 16, 70);
}

void CountDownSuspension(TPlayer &p, int32_t kind) {
    if (p.SuspensionGames[kind] > 0) --p.SuspensionGames[kind];
    if (p.YellowCards[kind] >= 3) p.YellowCards[kind] = 0;
}
}  // namespace

void ClampPlayerValues() {
    // Row 0 is skipped, as are players with a negative team.
    for (std::size_t i = 1; i < Players.size(); ++i)
        if (Players[i].Team >= 0) ClampValues(Players[i]);
}

void SuspensionUpkeep() {
    const int32_t kind = GameState.CurrentKind;
    // The counters are arrays per kind, so a kind outside their range must not be used as an
    // index.
    if (!PerKind<int32_t>::InRange(kind)) return;
    for (std::size_t i = 1; i < Players.size(); ++i)
        if (Players[i].Team >= 0) CountDownSuspension(Players[i], kind);
}

void DailyPlayerUpkeep() {
    // One pass instead of the two above: the Players table is far larger than the cache, so every
    // walk over it is a miss per row. Both touch only the player's own fields, so the result is the same.
    const int32_t kind = GameState.CurrentKind;
    // Only the suspension part depends on the kind; the values are clamped either way.
    const bool suspensions = PerKind<int32_t>::InRange(kind);
    for (std::size_t i = 1; i < Players.size(); ++i) {
        TPlayer &p = Players[i];
        if (p.Team < 0) continue;
        ClampValues(p);
        if (suspensions) CountDownSuspension(p, kind);
    }
}
