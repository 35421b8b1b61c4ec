#pragma once
// The notice that a computer-managed club changes coach (TForm57), shown before anybody moves:
// a free coach comes, or two clubs swap coaches. Display only; OK, Enter and Esc close it.
#include "club/career_prompts.h"
#include "platform/game_form.h"

class GradientButton;
class QLabel;

class TForm57 : public GameForm {
    Q_OBJECT
public:
    TForm57(const CoachChangeNotice &notice, QWidget *parent = nullptr);

    QLabel *label2 = nullptr, *Label3 = nullptr, *label4 = nullptr, *label5 = nullptr;
    GradientButton *XiButton2 = nullptr;
};
