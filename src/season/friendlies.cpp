/*
 * Answers each question by counting the friendlies that are not done, share the calendar day's
 * date and pass the caller's test. A day outside the calendar counts zero, so nothing is arranged
 * there.
 */
#include "season/friendlies.h"

#include "state/tables.h"

namespace {
template <typename Test>
int CountOpenOn(int day, Test test) {
    if (!Calendar.InRange(day)) return 0;
    const double date = Calendar[day].Date;
    int count = 0;
    for (const TFriendly &friendly : Friendlies)
        if (!friendly.Done && friendly.Date == date && test(friendly)) ++count;
    return count;
}

// An index outside Teams, such as -1 for no team, counts as not human.
bool IsHumanTeam(int team) {
    return team >= 0 && team < static_cast<int>(Teams.size()) && Teams[team].Human != 0;
}

bool Any(const TFriendly &) { return true; }
}  // namespace

bool HasFriendliesOn(int day) { return CountOpenOn(day, Any) > 0; }

int CountFriendliesToday() { return CountOpenOn(GameState.CurrentDay, Any); }

bool HasHumanFriendlyOn(int day) {
    return CountOpenOn(day, [](const TFriendly &f) {
               return IsHumanTeam(f.HomeTeam) || IsHumanTeam(f.AwayTeam);
           }) > 0;
}

bool HasTeamFriendlyOn(int day, int team) {
    return CountOpenOn(day, [team](const TFriendly &f) { return f.HomeTeam == team || f.AwayTeam == team; }) >
           0;
}
