/*
 * Drains the energy of the players on the pitch and settles whether a fouled player is hurt and
 * who comes on for him. An injury runs from choosing the player, through a draw weighted by his
 * energy, to taking him off and then asking either the computer or the human coach for a
 * substitute. The human path goes through the shared dialog variables and the match port, and its
 * answer is checked against the list that was offered. The line-up slot, the substitution count
 * and the OnPitch mark change together once a substitute is found.
 */
#include "match/fatigue_injuries.h"

#include <algorithm>

#include "match/engine_access.h"
#include "match/engine_state.h"
#include "match/incident_players.h"
#include "match/match_prompts.h"
#include "match/pitch.h"
#include "match/position_codes.h"
#include "match/set_pieces.h"
#include "state/interaction.h"
#include "state/random.h"

namespace {
constexpr int32_t SecondHalfTick = 90;  // the keeper tires only from here
constexpr int32_t VeteranAge = 34;      // a star this old wins one point back

// The bounds are inclusive and the band number is the loss: age 26 costs 1, 27 costs 2 and 34
// costs 4 minus nothing more than its own band, which is 3. Ages below 1 or above 1000 cost
// nothing.
int32_t EnergyLostAtAge(int32_t age) {
    constexpr int32_t upper[] = {26, 33, 36, 42, 55, 60, 70, 80, 90, 1000};
    if (age < 1) return 0;
    for (int band = 0; band < 10; ++band)
        if (age <= upper[band]) return band + 1;
    return 0;
}

// One in n is hurt; the fresher the player, the less likely.
int32_t InjuryOdds(int32_t energy) {
    // Energy outside 0 to 100 falls back to one in 550, so a damaged value makes an injury rare
    // instead of breaking the formula below.
    if (energy < 0 || energy > 100) return 550;
    if (energy <= 10) return 19;
    // Integer division steps the odds once per ten points: energy 11 gives 19 + 1 = 20, and energy
    // 60 gives 19 + 5 = 24.
    if (energy <= 60) return 19 + (energy - 1) / 10;
    return energy <= 80 ? 25 : 26;
}

void TireSlot(TPlayer &p, int32_t code, int32_t tick) {
    if (code != GoalkeeperPositionCode || tick > SecondHalfTick) p.Energy -= EnergyLostAtAge(p.Age);
    // The point is added after the loss, so a star of 34 in an outfield position drops 3 and
    // regains 1, a net loss of 2. A keeper spared the loss above still gains it.
    if (p.Star && p.Age >= VeteranAge) p.Energy += 1;
    // The floor is 1, not 0, so tiring alone cannot take a player out of the range InjuryOdds
    // works with.
    p.Energy = std::clamp(p.Energy, 1, 100);
}

void AppendBenchOfGroup(std::vector<int32_t> &list, const TLineup &lineup, int32_t group) {
    for (int place = 1; place <= BenchSize; ++place) {
        const TPlayer *p = PlayerRecord(lineup.Bench[place]);
        if (p && p->Position == group && p->OnPitch != 1) list.push_back(lineup.Bench[place]);
    }
}

bool BenchHoldsGoalkeeper(const TLineup &lineup) {
    for (int place = 1; place <= BenchSize; ++place) {
        const TPlayer *p = PlayerRecord(lineup.Bench[place]);
        if (p && p->Position == GroupGoalkeeper) return true;
    }
    return false;
}

// The human coach picks the substitute; a port that shows no dialog lets the computer choose.
int32_t HumanInjurySubstitute(TLineup &lineup, int32_t injured, int32_t slot, int32_t side) {
    jogos &match = RoundMatches.at(static_cast<std::size_t>(slot));
    // Cleared before the dialog opens, so a choice from an earlier injury does not survive when
    // this one ends without a valid pick.
    InjurySubstituteChoice = -1;
    InjuryTeam = SideTeam(match, side);
    InjuredPlayer = injured;
    CurrentMatchSlot = slot;
    InjuryDialogRequest request{InjuryTeam, injured, slot, InjurySubstituteCandidates(lineup, injured)};
    const TPlayer *p = PlayerRecord(injured);
    if (!(p && p->Position == GroupGoalkeeper && BenchHoldsGoalkeeper(lineup))) UserPort().PlaySound("contusao");
    const int32_t answer = MatchPort().ChooseInjurySubstitute(request);
    // This has to come before the list check, because the answer is a signal and not a player
    // number.
    if (answer == ComputerDecides) return AutoInjurySubstitute(lineup, injured);
    // With nobody to offer, the side's remaining substitutions are dropped, and InjuryCheck then
    // skips the search at its next injury.
    if (request.Candidates.empty()) SubsLeft(match, side) = 0;
    const auto &c = request.Candidates;
    // An answer that was not among the candidates counts as no substitution, and the side plays on
    // a man short.
    if (std::find(c.begin(), c.end(), answer) == c.end()) return -1;
    InjurySubstituteChoice = answer;
    // The bench place is emptied so the same player is not offered again.
    for (int place = 1; place <= BenchSize; ++place)
        if (lineup.Bench[place] == answer) lineup.Bench[place] = -1;
    return answer;
}
}  // namespace

void ApplyFatigue(int32_t team, int32_t tick) {
    const TTeam *t = TeamRecord(team);
    TLineup *lineup = t ? LineupRow(t->LineupIndex) : nullptr;
    if (!lineup) return;
    for (int slot = 1; slot <= StarterCount; ++slot) {
        TPlayer *p = PlayerRecord(lineup->Players[slot]);
        if (p && p->OnPitch == 1) TireSlot(*p, lineup->Positions[slot], tick);
    }
}

std::vector<int32_t> InjurySubstituteCandidates(const TLineup &lineup, int32_t injuredPlayer) {
    std::vector<int32_t> list;
    const TPlayer *p = PlayerRecord(injuredPlayer);
    // A hurt keeper is replaced by a keeper when the bench has one. Otherwise the list is built
    // from the outfield groups, ordered by group and then by bench place.
    if (p && p->Position == GroupGoalkeeper && BenchHoldsGoalkeeper(lineup)) {
        AppendBenchOfGroup(list, lineup, GroupGoalkeeper);
        return list;
    }
    for (int32_t group = GroupFullBack; group <= GroupForward; ++group) AppendBenchOfGroup(list, lineup, group);
    return list;
}

TSubstitution InjuryCheck(TLineup &lineup, int32_t zone, int32_t slot) {
    jogos &match = RoundMatches.at(static_cast<std::size_t>(slot));
    // The side is recognised by address, so the caller must pass the row in the line-up table
    // itself. A copy would be taken for the away side.
    const int32_t side = &lineup == LineupRow(match.HomeLineup) ? HomeSide : AwaySide;
    // The zone rows name the squares of a side's own half first, so the ball's zone is read as the
    // fouled side sees it: a foul near the home goal hurts an away forward, not an away full-back.
    const int32_t player = ChooseIncidentPlayer(lineup, MirrorZone(zone, side));
    const TPlayer *p = PlayerRecord(player);
    if (!p || Random(InjuryOdds(p->Energy)) != 1) return {};
    // He leaves before a substitute is sought, so he is off even when no substitutions remain or
    // nobody suitable is found.
    TakeOffPitch(lineup, player);
    int32_t substitute = -1;
    if (SubsLeft(match, side) > 0) {
        if (!IsHumanTeam(SideTeam(match, side)) || InstantSimulation)
            substitute = AutoInjurySubstitute(lineup, player);
        else
            substitute = HumanInjurySubstitute(lineup, player, slot, side);
    }
    // The count goes down only when someone really comes on. He inherits the injured player's slot
    // with its position code, and OnPitch makes ApplyFatigue tire him too.
    if (substitute > 0) {
        --SubsLeft(match, side);
        lineup.Players[SlotOfPlayer(lineup, player)] = substitute;
        if (TPlayer *on = PlayerRecord(substitute)) on->OnPitch = 1;
    }
    return {player, substitute};
}
