/*
 * Takes coaches away from clubs and puts successors in, working through the shared Teams records
 * and the hiring and search helpers. The pass over the clubs and the resignation command both end
 * in DismissHumanCoach for human clubs, while computer clubs go through ChangeComputerCoach. In
 * both routes the choice of coach and the reason come before any release, because the reason is
 * read from the club as the outgoing coach leaves it.
 */
#include "club/sacking.h"

#include <algorithm>

#include "club/career_notices.h"
#include "club/career_prompts.h"
#include "club/coach_hiring.h"
#include "club/coach_search.h"
#include "state/competition_registry.h"
#include "state/tables.h"

namespace {
bool IsTeam(int team) { return team >= 0 && team < static_cast<int>(Teams.size()); }

bool CountryHasHumanClub(int country) {
    const int league = FindLeagueOfCountry(country);
    return league >= 0 && Leagues[static_cast<std::size_t>(league)].HasHumanClub;
}

// Gives 0 when the current kind has no table slot, which reads as better than 6th, so no computer
// coach is changed then.
int TablePositionToday(const TTeam &team) {
    return PerKind<int32_t>::InRange(GameState.CurrentKind) ? team.TablePosition[GameState.CurrentKind] : 0;
}

}  // namespace

int CoachChangeReasonText(int club) {
    const TTeam &team = Teams.at(static_cast<std::size_t>(club));
    // The fans are tested before the money: confidence 14 with cash below zero gives 416,
    // confidence 15 with the same debt gives 417.
    if (team.FansConfidence < 15) return 416;
    return team.Cash < 0 ? 417 : 418;
}

int DismissalReasonText(int club, bool resigned) {
    if (resigned) return 420;
    if (Teams.at(static_cast<std::size_t>(club)).Division == 0) return 419;
    return CoachChangeReasonText(club);
}

DismissalNotice DismissHumanCoach(int club, bool resigned) {
    DismissalNotice notice;
    if (!IsTeam(club)) return notice;
    notice.Club = club;
    // Kept in the notice because the release below still needs him once the successor is chosen.
    notice.OutgoingCoach = Teams[static_cast<std::size_t>(club)].Coach;
    notice.ReasonText = DismissalReasonText(club, resigned);
    notice.SuccessorCoach = PickSuccessorCoach(club);
    WriteDismissalTexts(notice);
    ReleaseCoach(club, notice.OutgoingCoach);
    // A successor from a club without a division leaves it without a coach.
    ReleaseFromHeldClub(notice.SuccessorCoach);
    HireCoach(club, notice.SuccessorCoach);
    CareerPort().ShowDismissal(notice);
    return notice;
}

bool ResignFromClub(int club) {
    if (!IsTeam(club) || !Teams[static_cast<std::size_t>(club)].Human) return false;
    if (!CareerPort().ConfirmResignation()) return false;
    DismissHumanCoach(club, true);
    return true;
}

bool ChangeComputerCoach(int club) {
    if (!IsTeam(club)) return false;
    const CoachReplacement found = FindReplacementCoach(club);
    if (found.ReplacementCoach < 0 || found.OutgoingCoach < 0) return false;
    const TTeam &team = Teams[static_cast<std::size_t>(club)];
    // The notice is optional, but the change below happens either way.
    if (GameState.ShowCoachChanges && CountryHasHumanClub(team.Country)) {
        CoachChangeNotice notice;
        notice.Club = club;
        notice.OutgoingCoach = found.OutgoingCoach;
        notice.ReplacementCoach = found.ReplacementCoach;
        notice.PoachedFromClub = found.PoachedFromClub;
        notice.ReasonText = CoachChangeReasonText(club);
        WriteCoachChangeTexts(notice);
        CareerPort().ShowCoachChange(notice);
    }
    ReleaseCoach(club, found.OutgoingCoach);
    if (found.PoachedFromClub < 0) {
        ReleaseFromHeldClub(found.ReplacementCoach);
        HireCoach(club, found.ReplacementCoach);
    } else {
        // The two clubs swap coaches.
        ReleaseCoach(found.PoachedFromClub, found.ReplacementCoach);
        HireCoach(club, found.ReplacementCoach);
        HireCoach(found.PoachedFromClub, found.OutgoingCoach);
    }
    return true;
}

void SackFailingCoaches() {
    const int clubs = std::min<int>(GameState.ClubCount, static_cast<int>(Teams.size()));
    for (int i = 0; i < clubs; ++i) {
        const TTeam &team = Teams[static_cast<std::size_t>(i)];
        // Confidence 9 goes on to the sacking, 10 keeps the coach; a club with division 0 is
        // passed over.
        if (team.Division <= 0 || team.BoardConfidence >= 10) continue;
        if (team.Human)
            DismissHumanCoach(i);
        else if (TablePositionToday(team) >= 6)
            ChangeComputerCoach(i);
    }
}
