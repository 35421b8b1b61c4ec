#pragma once
// The confirmation of one friendly (TForm84): the opponent and its fee, or, against a human club,
// that the friendly costs nothing. Yes accepts, no rejects. The request's OtherTeam is the
// opponent and Amount the fee (fixed-point).
#include "platform/game_form.h"
#include "state/screen_request.h"

class GradientButton;
class QLabel;

class TForm84 : public GameForm {
    Q_OBJECT
public:
    TForm84(const ScreenRequest &request, QWidget *parent = nullptr);

    QLabel *label2 = nullptr, *label3 = nullptr;
    GradientButton *xibutton1 = nullptr, *xibutton2 = nullptr;
};
