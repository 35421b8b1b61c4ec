#pragma once
// The job offers to one human coach (TForm30): a button per offering club with its mini crest, the
// squad of the club chosen, accept, decline and the standings. The coach moves in the core once
// the screen hands back the slot he took (Chosen; -1 for none).
#include "club/career_prompts.h"
#include "platform/game_form.h"

class GradientButton;
class NxGrid;
class QLabel;
class QRadioButton;

class TForm30 : public GameForm {
    Q_OBJECT
public:
    TForm30(const JobOfferPrompt &prompt, QWidget *parent = nullptr);
    int Chosen() const { return chosen_; }

    QLabel *Label2 = nullptr;
    QRadioButton *r[4] = {};
    QLabel *crests[4] = {};
    NxGrid *ljog = nullptr;
    GradientButton *bt3 = nullptr, *XiButton1 = nullptr, *bt2 = nullptr;

private:
    void ShowOfferSquad(int club);
    JobOfferPrompt prompt_;
    int chosen_ = -1;
};
