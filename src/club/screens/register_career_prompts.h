#pragma once
// The career port on Qt: the job offers (TForm30), the dismissal and coach-change notices (TForm31,
// TForm57), the resignation question (TForm65), the national-team invitation (TForm76) and call-up
// (TForm77), and the pre-season friendlies (TForm85, then TForm81 for each club), each run through
// RunModal over the active window.
#include "club/career_prompts.h"

class QtCareerPrompts : public CareerPrompts {
public:
    int ChooseJobOffer(const JobOfferPrompt &prompt) override;
    int32_t AnswerInvitation(const InvitationPrompt &prompt) override;
    bool PickCallUp(int32_t teamPosition) override;
    bool WantFriendlies() override;
    void PlanFriendlies(int32_t club) override;
    void ShowDismissal(const DismissalNotice &notice) override;
    void ShowCoachChange(const CoachChangeNotice &notice) override;
    bool ConfirmResignation() override;
};
