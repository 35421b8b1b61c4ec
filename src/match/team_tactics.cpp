/*
 * Reads and writes a coach's choices straight in the team record, with one enum-to-field lookup
 * behind both reading and setting, and drops a write whose value is out of range or whose player
 * belongs to another team.
 */
#include "match/team_tactics.h"

#include "match/engine_access.h"

namespace {
int32_t *OptionField(TTeam &team, TacticOption option) {
    switch (option) {
        case TacticOption::PlayStyle: return &team.PlayStyle;
        case TacticOption::Marking: return &team.Marking;
        case TacticOption::CounterAttack: return &team.CounterAttack;
    }
    return nullptr;
}

// A negative team is refused outright, so it cannot match a player whose own Team is negative.
bool OfTeam(int32_t team, int32_t player) {
    const TPlayer *p = PlayerRecord(player);
    return p && team >= 0 && p->Team == team;
}
}  // namespace

int32_t TacticValueCount(TacticOption option) { return option == TacticOption::CounterAttack ? 2 : 3; }

// The ranges touch, so value must already be in range: Marking 1 gives 294, but PlayStyle 3 would
// give 293, Marking's first text.
int32_t TacticOptionText(TacticOption option, int32_t value) {
    switch (option) {
        case TacticOption::PlayStyle: return 290 + value;
        case TacticOption::Marking: return 293 + value;
        case TacticOption::CounterAttack: return 296 + value;
    }
    return 0;
}

int32_t TacticValue(int32_t team, TacticOption option) {
    TTeam *t = TeamRecord(team);
    return t ? *OptionField(*t, option) : 0;
}

void ChooseTactic(int32_t team, TacticOption option, int32_t value) {
    TTeam *t = TeamRecord(team);
    if (!t || value < 0 || value >= TacticValueCount(option)) return;
    *OptionField(*t, option) = value;
}

void ChooseSetPieceTaker(int32_t team, int32_t player) {
    if (OfTeam(team, player)) TeamRecord(team)->SetPieceTaker = player;
}

void ChooseDesignatedPlayer(int32_t team, int32_t player) {
    if (OfTeam(team, player)) TeamRecord(team)->DesignatedPlayer = player;
}
