#pragma once
// The invitation to lead a national team (TForm76): the eight teams of one pot, those another
// human coach took disabled, empty places hidden; OK once a team is chosen, and at once when none
// can be chosen, so the coach is never held. No close button. Chosen() is the team, -1 for none.
#include "club/career_prompts.h"
#include "platform/game_form.h"

class GradientButton;
class QRadioButton;

class TForm76 : public GameForm {
    Q_OBJECT
public:
    TForm76(const InvitationPrompt &prompt, QWidget *parent = nullptr);
    int32_t Chosen() const { return chosen_; }

    QRadioButton *r[8] = {};
    GradientButton *btfechar = nullptr;

private:
    int32_t chosen_ = -1;
};
