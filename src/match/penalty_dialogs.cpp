/*
 * Plays out a penalty in a match with a human-managed side, from finding the line-ups to the
 * returned taker and result. The entry point stores both teams in shared penalty variables, which
 * the dialog requests then read, and branches on whether the kicking team is human. Each branch
 * picks a keeper, asks the match port for its dialog, draws the result and then the wording, and
 * finishes by showing the text and pausing. If the port gives no usable answer, ComputerPenalty
 * decides the kick instead.
 */
#include "match/penalty_dialogs.h"

#include <algorithm>

#include "match/engine_access.h"
#include "match/engine_state.h"
#include "match/match_prompts.h"
#include "match/pitch.h"
#include "match/position_codes.h"
#include "state/fixed_tables.h"
#include "state/interaction.h"
#include "state/random.h"

namespace {
constexpr int32_t PenaltyTrait = 9;   // the specialist kicker
constexpr int32_t KeeperTrait = 1;    // the penalty-saving keeper
constexpr int HumanKickPauseMs = 2500;
constexpr int ComputerKickPauseMs = 2000;

// A code missing from the display order ranks one past the last, so its player sorts to the end
// instead of dropping out.
int DisplayRank(int32_t code) {
    for (int k = 1; k <= PositionCodeCount; ++k)
        if (PositionDisplayOrder[k] == code) return k;
    return PositionCodeCount + 1;
}

// Searches in slot order and returns -1 when no slot qualifies.
int32_t FirstOnPitch(const TLineup &lineup, bool goalkeepersOnly) {
    for (int slot = 1; slot <= StarterCount; ++slot) {
        const TPlayer *p = PlayerRecord(lineup.Players[slot]);
        if (p && p->OnPitch == 1 && (!goalkeepersOnly || p->Position == GroupGoalkeeper))
            return lineup.Players[slot];
    }
    return -1;
}

int32_t FallbackKeeper(const TLineup &lineup) {
    const int32_t keeper = FirstOnPitch(lineup, true);
    return keeper > 0 ? keeper : FirstOnPitch(lineup, false);
}

// Text numbers of the outcome: scored 463..465, missed 466..468.
int32_t OutcomeText(bool scored, int variant) { return (scored ? 463 : 466) + variant; }

// The draw runs from 0 to 10, so a goal picks its three texts with weights 4, 3 and 4, and a miss
// with 3, 4 and 4.
int HumanKickVariant(bool scored) {
    const int32_t r = Random(11);
    if (scored) return r <= 3 ? 0 : (r <= 6 ? 1 : 2);
    return r <= 2 ? 0 : (r <= 6 ? 1 : 2);
}

// The text goes up before the pause so that it stays visible while the game waits. The shared
// taker and result are set here too, and the returned kick is read back from them.
TKick Finish(bool scored, int32_t taker, int32_t text, int pauseMs) {
    MatchPort().ShowPenaltyOutcome(text);
    PenaltyTaker = taker;
    PenaltyResult = scored ? KickScored : KickMissed;
    UserPort().Pause(pauseMs);
    return {PenaltyTaker, PenaltyResult};
}

// goalkeeperValue matters only when the computer takes over; the dialog's own chance uses the
// keeper's record instead.
TKick HumanKicks(TLineup &kicking, const TLineup &defending, int32_t goalkeeperValue) {
    PenaltyDialogRequest request{PenaltyTeam, PenaltyOpponent, KeeperFacingHumanKick(defending),
                                 PenaltyKickerCandidates(kicking), -1};
    // With nobody left to kick the dialog could never be confirmed: the penalty is not taken.
    if (request.Candidates.empty()) return {};
    const int32_t taker = MatchPort().ChoosePenaltyKicker(request);
    const auto &c = request.Candidates;
    // A taker who was not offered, such as a -1, counts as no choice and hands the kick to the
    // computer.
    if (std::find(c.begin(), c.end(), taker) == c.end()) return ComputerPenalty(kicking, goalkeeperValue, -1);
    const bool scored = DialogPenaltyScores(taker, request.Keeper);
    const int32_t text = OutcomeText(scored, HumanKickVariant(scored));
    UserPort().PlaySound(scored ? "gol" : "goladv");
    return Finish(scored, taker, text, HumanKickPauseMs);
}

// The kicker is settled before the dialog opens, because the human only watches this kick. With no
// kicker available, an empty kick is returned and nothing is shown.
TKick HumanDefends(TLineup &kicking, const TLineup &defending, int32_t goalkeeperValue) {
    PenaltyDialogRequest request{PenaltyTeam, PenaltyOpponent, KeeperFacingComputerKick(defending), {},
                                 ComputerKickerAgainstHuman(PenaltyTeam, kicking)};
    if (request.Taker <= 0) return {};
    if (!MatchPort().ShowPenaltyKick(request)) return ComputerPenalty(kicking, goalkeeperValue, -1);
    const bool scored = DialogPenaltyScores(request.Taker, request.Keeper);
    // Six draws folded by 3 give each of the three texts an equal share.
    const int32_t text = OutcomeText(scored, Random(6) % 3);
    return Finish(scored, request.Taker, text, ComputerKickPauseMs);
}
}  // namespace

std::vector<int32_t> PenaltyKickerCandidates(const TLineup &lineup) {
    std::vector<int32_t> candidates;
    // The extra rank past PositionCodeCount collects players whose square has no display rank.
    // Players of equal rank come out in slot order.
    for (int rank = 1; rank <= PositionCodeCount + 1; ++rank)
        for (int slot = 1; slot <= StarterCount; ++slot)
            if (DisplayRank(lineup.Positions[slot]) == rank && IsOnPitch(lineup.Players[slot]))
                candidates.push_back(lineup.Players[slot]);
    return candidates;
}

int32_t KeeperFacingHumanKick(const TLineup &defending) {
    const int32_t keeper = defending.Players[GoalkeeperSlot];
    return IsOnPitch(keeper) ? keeper : FallbackKeeper(defending);
}

int32_t KeeperFacingComputerKick(const TLineup &defending) {
    const int32_t keeper = defending.Players[GoalkeeperSlot];
    return PlayerRecord(keeper) ? keeper : FallbackKeeper(defending);
}

int32_t ComputerKickerAgainstHuman(int32_t team, const TLineup &lineup) {
    const TTeam *t = TeamRecord(team);
    if (t && IsOnPitchIn(lineup, t->SetPieceTaker)) return t->SetPieceTaker;
    return LastOutfieldOnPitch(lineup);
}

// A main trait sets the base 70 to 80, while a second trait and a star add 5 each, so the best
// taker has 90. Against a keeper with both traits and a star, which take off 15, 10 and 5, he
// drops to 60. An ordinary taker facing that keeper has 40, so the chance stays within 40..90 and
// needs no clamping. A player without a record leaves it unchanged.
bool DialogPenaltyScores(int32_t taker, int32_t keeper) {
    int32_t chance = 70;
    if (const TPlayer *t = PlayerRecord(taker)) {
        if (t->Characteristic1 == PenaltyTrait) chance = 80;
        if (t->Characteristic2 == PenaltyTrait) chance += 5;
        if (t->Star) chance += 5;
    }
    if (const TPlayer *k = PlayerRecord(keeper)) {
        if (k->Characteristic1 == KeeperTrait) chance -= 15;
        if (k->Characteristic2 == KeeperTrait) chance -= 10;
        if (k->Star) chance -= 5;
    }
    return chance >= Random(100) + 1;
}

TKick HumanPenalty(int32_t slot, int32_t side) {
    // An invalid slot throws here rather than reading outside the round's matches.
    jogos &match = RoundMatches.at(static_cast<std::size_t>(slot));
    TLineup *kicking = LineupRow(SideLineup(match, side));
    TLineup *defending = LineupRow(SideLineup(match, OtherSide(side)));
    // Leaves before the shared penalty variables change when either line-up is missing.
    if (!kicking || !defending) return {};
    PenaltyTeam = SideTeam(match, side);
    PenaltyOpponent = SideTeam(match, OtherSide(side));
    // Set to missed beforehand, so the paths that return without a kick do not leave an earlier
    // penalty's result behind.
    PenaltyResult = KickMissed;
    UserPort().PlaySound("penalty");
    // The kicking side is tested first, so when both teams are human the kicker's dialog is the
    // one used.
    if (IsHumanTeam(PenaltyTeam)) return HumanKicks(*kicking, *defending, defending->Goalkeeper);
    return HumanDefends(*kicking, *defending, defending->Goalkeeper);
}
