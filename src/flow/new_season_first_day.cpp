#include "flow/new_season_first_day.h"

#include "club/career_prompts.h"
#include "match/ai_lineups.h"
#include "match/referee_draw.h"
#include "state/tables.h"

namespace {
// The pre-season question, once, and on yes the planner of each human club in turn.
void OfferPreseasonFriendlies() {
    if (!CareerPort().WantFriendlies()) return;
    for (int k = 1; k <= GameState.HumanCount && k <= 6; ++k)
        if (GameState.HumanTeams[k] >= 0) CareerPort().PlanFriendlies(GameState.HumanTeams[k]);
}
}  // namespace

ScreenRequest OpenFirstDayOfNewSeason() {
    NewSeasonStartHooks hooks;
    hooks.OfferFriendlies = OfferPreseasonFriendlies;
    hooks.DrawDayReferees = DrawReferees;
    hooks.SelectComputerLineups = SelectAiLineups;
    return StartFirstDayOfNewSeason(hooks);
}
