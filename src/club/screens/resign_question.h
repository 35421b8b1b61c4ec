#pragma once
// The question whether the coach resigns from his club (TForm65): yes accepts, no rejects. The
// dismissal behind a yes is the core's (club/sacking.h ResignFromClub).
#include "platform/game_form.h"

class GradientButton;

class TForm65 : public GameForm {
    Q_OBJECT
public:
    explicit TForm65(QWidget *parent = nullptr);

    GradientButton *XiButton2 = nullptr;  // yes
    GradientButton *XiButton1 = nullptr;  // no
};
