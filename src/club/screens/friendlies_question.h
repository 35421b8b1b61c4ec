#pragma once
// The pre-season question (TForm85): arrange friendlies? Yes accepts, no rejects.
#include "platform/game_form.h"

class GradientButton;

class TForm85 : public GameForm {
    Q_OBJECT
public:
    explicit TForm85(QWidget *parent = nullptr);

    GradientButton *xibutton1 = nullptr;  // yes
    GradientButton *xibutton2 = nullptr;  // no
};
