/*
 * Each prompt builds its form on the stack, runs it through RunModal and reads the answer while
 * the form still exists. Choices come from the form's own accessor, Chosen or Committed, and
 * yes/no questions from comparing the dialog result with QDialog::Accepted, so closing in another
 * way counts as no. The notices return nothing to the caller.
 */
#include "club/screens/register_career_prompts.h"

#include <QApplication>

#include "club/screens/call_up_screen.h"
#include "club/screens/coach_change_notice.h"
#include "club/screens/dismissal_notice.h"
#include "club/screens/friendlies_question.h"
#include "club/screens/friendly_planner_screen.h"
#include "club/screens/job_offers_screen.h"
#include "club/screens/national_invitation.h"
#include "club/screens/resign_question.h"
#include "platform/modal_runner.h"
#include "state/tables.h"

namespace {
// QApplication::activeWindow() is null when no window of the application has the focus; the form
// is then built without a parent.
QWidget *Owner() { return QApplication::activeWindow(); }
}  // namespace

int QtCareerPrompts::ChooseJobOffer(const JobOfferPrompt &prompt) {
    TForm30 form(prompt, Owner());
    RunModal(form);
    return form.Chosen();
}

int32_t QtCareerPrompts::AnswerInvitation(const InvitationPrompt &prompt) {
    TForm76 form(prompt, Owner());
    RunModal(form);
    return form.Chosen();
}

bool QtCareerPrompts::PickCallUp(int32_t teamPosition) {
    // Positions run from 1 to 6, so 0 or 7 returns false before HumanNationalTeams is indexed, and
    // no dialog opens.
    if (teamPosition < 1 || teamPosition > 6) return false;
    TForm77 form(GameState.HumanNationalTeams[teamPosition], Owner());
    RunModal(form);
    return form.Committed();
}

bool QtCareerPrompts::WantFriendlies() {
    TForm85 form(Owner());
    return RunModal(form) == QDialog::Accepted;
}

void QtCareerPrompts::PlanFriendlies(int32_t club) {
    // Kind 1 selects the planner's pre-season mode, the same value the registry's Friendlies
    // request uses.
    TForm81 form({.Screen = ScreenId::Friendlies, .Team = club, .Kind = 1}, Owner());
    RunModal(form);
}

void QtCareerPrompts::ShowDismissal(const DismissalNotice &notice) {
    TForm31 form(notice, Owner());
    RunModal(form);
}

void QtCareerPrompts::ShowCoachChange(const CoachChangeNotice &notice) {
    TForm57 form(notice, Owner());
    RunModal(form);
}

bool QtCareerPrompts::ConfirmResignation() {
    TForm65 form(Owner());
    return RunModal(form) == QDialog::Accepted;
}
