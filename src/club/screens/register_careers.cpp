#include "club/career_notices.h"
#include "club/screens/call_up_screen.h"
#include "club/screens/coach_change_notice.h"
#include "club/screens/coach_name_entry.h"
#include "club/screens/dismissal_notice.h"
#include "club/screens/friendlies_question.h"
#include "club/screens/friendly_confirmation.h"
#include "club/screens/friendly_planner_screen.h"
#include "club/screens/human_coaches_screen.h"
#include "club/screens/job_offers_screen.h"
#include "club/screens/national_invitation.h"
#include "club/screens/national_team_window.h"
#include "club/screens/register_screens.h"
#include "club/screens/resign_question.h"
#include "club/sacking.h"
#include "platform/screen_registry.h"
#include "state/tables.h"

// The career screens that the game opens through the career port get their registry entries too,
// so that each can be looked at on its own request: the notices are written from the request as
// the core writes them before the coaches move.
namespace {
// JobOffers: Coach, and the clubs of JobOffers.
GameForm *BuildJobOffers(const ScreenRequest &request, QWidget *parent) {
    JobOfferPrompt prompt{.Coach = request.Coach};
    prompt.Clubs = JobOffers;
    return new TForm30(prompt, parent);
}

// DismissalNotice: Team (the club, whose coach leaves), Coach (the successor), Kind (the reason
// text; its reason today when -1).
GameForm *BuildDismissalNotice(const ScreenRequest &request, QWidget *parent) {
    DismissalNotice notice;
    notice.Club = request.Team;
    notice.OutgoingCoach = request.Team >= 0 && request.Team < static_cast<int>(Teams.size())
                               ? Teams[static_cast<std::size_t>(request.Team)].Coach
                               : -1;
    notice.SuccessorCoach = request.Coach;
    notice.ReasonText = request.Kind >= 0 || notice.Club < 0 ? request.Kind : DismissalReasonText(notice.Club, false);
    WriteDismissalTexts(notice);
    return new TForm31(notice, parent);
}

// CoachChangeNotice: Team (the club), Coach (the replacement), OtherTeam (the club he comes from,
// -1 for a free coach).
GameForm *BuildCoachChangeNotice(const ScreenRequest &request, QWidget *parent) {
    CoachChangeNotice notice;
    notice.Club = request.Team;
    notice.OutgoingCoach = request.Team >= 0 && request.Team < static_cast<int>(Teams.size())
                               ? Teams[static_cast<std::size_t>(request.Team)].Coach
                               : -1;
    notice.ReplacementCoach = request.Coach;
    notice.PoachedFromClub = request.OtherTeam;
    notice.ReasonText = notice.Club >= 0 && notice.Club < static_cast<int>(Teams.size()) ? CoachChangeReasonText(notice.Club) : 418;
    WriteCoachChangeTexts(notice);
    return new TForm57(notice, parent);
}

// NationalInvitation: Coach, Round (the pot), Kind (the tournament).
GameForm *BuildInvitation(const ScreenRequest &request, QWidget *parent) {
    return new TForm76({.Coach = request.Coach, .Pot = request.Round, .Kind = request.Kind}, parent);
}

// CallUp: Team (the national team).
GameForm *BuildCallUp(const ScreenRequest &request, QWidget *parent) { return new TForm77(request.Team, parent); }

// Friendlies: Team (the club), Kind 1 for the pre-season mode.
GameForm *BuildPlanner(const ScreenRequest &request, QWidget *parent) { return new TForm81(request, parent); }

// FriendlyConfirmation: OtherTeam (the opponent), Amount (the fee).
GameForm *BuildConfirmation(const ScreenRequest &request, QWidget *parent) { return new TForm84(request, parent); }
}  // namespace

void RegisterCareerScreens() {
    RegisterScreen({ScreenId::JobOffers, "TForm30", ScreenMode::Modal, BuildJobOffers});
    RegisterScreen({ScreenId::DismissalNotice, "TForm31", ScreenMode::Modal, BuildDismissalNotice});
    RegisterScreen({ScreenId::CoachChangeNotice, "TForm57", ScreenMode::Modal, BuildCoachChangeNotice});
    RegisterScreen({ScreenId::ResignQuestion, "TForm65", ScreenMode::Modal, BuildForm<TForm65>});
    RegisterScreen({ScreenId::AddCoach, "TForm50", ScreenMode::Modal, BuildForm<TForm50>});
    RegisterScreen({ScreenId::RemoveCoach, "TForm51", ScreenMode::Modal, BuildForm<TForm51>});
    RegisterScreen({ScreenId::NationalInvitation, "TForm76", ScreenMode::Modal, BuildInvitation});
    RegisterScreen({ScreenId::CallUp, "TForm77", ScreenMode::Modal, BuildCallUp});
    RegisterScreen({ScreenId::FriendliesQuestion, "TForm85", ScreenMode::Modal, BuildForm<TForm85>});
    RegisterScreen({ScreenId::Friendlies, "TForm81", ScreenMode::Modal, BuildPlanner});
    RegisterScreen({ScreenId::FriendlyConfirmation, "TForm84", ScreenMode::Modal, BuildConfirmation});
    RegisterScreen({ScreenId::NationalTeamWindow, "TForm75", ScreenMode::Modeless, BuildForm<TForm75>});
}
