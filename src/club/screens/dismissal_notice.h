#pragma once
// The notice that a human coach lost his club (TForm31): the club's crest, the coach, why, and who
// follows him. The coaches have already moved in the core; OK, Enter and Esc close it.
#include "club/career_prompts.h"
#include "platform/game_form.h"

class GradientButton;
class QLabel;

class TForm31 : public GameForm {
    Q_OBJECT
public:
    TForm31(const DismissalNotice &notice, QWidget *parent = nullptr);

    QLabel *label3 = nullptr, *label4 = nullptr, *label5 = nullptr;
    GradientButton *XiButton2 = nullptr;
};
