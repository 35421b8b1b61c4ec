/*
 * Applies a human coach's changes directly to the line-up row of a running match. Each change
 * first fetches the row and asks whether the coach may touch that side, then checks the slots,
 * writes, and recomputes the zone strengths from the new line-up. A substitution also has to keep
 * the pitch flags, the bench, the remaining count, the event list and the screen's record in step.
 */
#include "match/match_substitutions_by_coach.h"

#include <utility>

#include "match/engine_access.h"
#include "match/match_events.h"
#include "match/position_codes.h"
#include "match/zone_strengths.h"

namespace {
// The slots of the outfield starters; slot 11 is the goalkeeper's.
constexpr int LastOutfieldSlot = 10;

bool OnPitchAt(const TLineup &lineup, int lineupSlot) {
    // The range test must come first, as it keeps a bad slot from indexing Players.
    return lineupSlot >= 1 && lineupSlot <= StarterCount && IsOnPitch(lineup.Players[lineupSlot]);
}

// The in-match screen's own record of its first three substitutions: who went off, and when.
void NoteScreenSubstitution(jogos &match, int32_t side, int32_t off) {
    auto &made = side == HomeSide ? match.HomeSubsMade : match.AwaySubsMade;
    auto &subs = side == HomeSide ? match.HomeSubs : match.AwaySubs;
    // The count is raised before it serves as the index, so the rows start at 1: with made at 2,
    // the next substitution goes into row 3. Beyond the limit a substitution still happens but is
    // not noted here.
    if (made < 0 || made >= ScreenSubstitutionsKept) return;
    ++made;
    subs[made][1] = off;
    subs[made][2] = GetMatchMinute(match.Tick);
}
}  // namespace

bool CoachMayChange(int32_t slot, int32_t side) {
    const jogos *match = MatchSlot(slot);
    return match && (side == HomeSide || side == AwaySide) && IsHumanTeam(SideTeam(*match, side));
}

TLineup *SideLineupRow(int32_t slot, int32_t side) {
    const jogos *match = MatchSlot(slot);
    if (!match || (side != HomeSide && side != AwaySide)) return nullptr;
    return LineupRow(SideLineup(*match, side));
}

bool MoveStarterInMatch(int32_t slot, int32_t side, int lineupSlot, int32_t code) {
    TLineup *lineup = SideLineupRow(slot, side);
    if (!lineup || !CoachMayChange(slot, side)) return false;
    // OnPitchAt also accepts slot 11, so the tighter limit of 10 is what keeps the goalkeeper from
    // being moved.
    const bool moved = lineupSlot >= 1 && lineupSlot <= LastOutfieldSlot && OnPitchAt(*lineup, lineupSlot) &&
                       IsPositionCode(code) && code != GoalkeeperPositionCode;
    if (moved) lineup->Positions[lineupSlot] = code;
    ComputeZoneStrengths(*lineup);
    return moved;
}

bool SwapStartersInMatch(int32_t slot, int32_t side, int a, int b) {
    TLineup *lineup = SideLineupRow(slot, side);
    if (!lineup || !CoachMayChange(slot, side) || a == b) return false;
    if (!OnPitchAt(*lineup, a) || !OnPitchAt(*lineup, b)) return false;
    std::swap(lineup->Players[a], lineup->Players[b]);
    ComputeZoneStrengths(*lineup);
    return true;
}

CoachSubstitutionResult SubstituteInMatch(int32_t slot, int32_t side, int lineupSlot, int benchPlace) {
    TLineup *lineup = SideLineupRow(slot, side);
    if (!lineup || !CoachMayChange(slot, side)) return {};
    if (!OnPitchAt(*lineup, lineupSlot) || benchPlace < 1 || benchPlace > BenchSize) return {};
    TPlayer *on = PlayerRecord(lineup->Bench[benchPlace]);
    // A man already flagged as on the pitch is refused, so he cannot fill two slots.
    if (!on || on->OnPitch == 1) return {};
    jogos &match = *MatchSlot(slot);
    int32_t &left = SubsLeft(match, side);
    // Tested after the refusals, so a bad slot or bench place reports Refused even when no
    // substitution is left.
    if (left <= 0) return {CoachSubstitution::NoneLeft, -1};
    // Kept in a local because the slot is overwritten below, while the event and the screen's
    // record still need the man who went off.
    const int32_t off = lineup->Players[lineupSlot];
    const int32_t onIndex = lineup->Bench[benchPlace];
    PlayerRecord(off)->OnPitch = 0;
    lineup->Players[lineupSlot] = onIndex;
    on->OnPitch = 1;
    on->Reserved136 = 0;
    on->PlayedThisRound = 1;
    const int32_t event = AppendMatchEvent(side, off, slot, onIndex, EventSubstitution);
    lineup->Bench[benchPlace] = -1;
    --left;
    NoteScreenSubstitution(match, side, off);
    ComputeZoneStrengths(*lineup);
    return {CoachSubstitution::Made, event};
}
