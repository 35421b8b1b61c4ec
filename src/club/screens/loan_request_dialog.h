#pragma once
// A computer club asks to borrow a player the coach offered for loan (TForm59). Accepting answers
// yes to the market port, which then lends him for the loan's length; refusing changes nothing.
#include "platform/game_form.h"
#include "state/screen_request.h"

class GradientButton;
class QLabel;

class TForm59 : public GameForm {
    Q_OBJECT
public:
    // Request: Player, Team (the borrowing club).
    explicit TForm59(const ScreenRequest &request, QWidget *parent = nullptr);

    QLabel *Label7 = nullptr;  // the player
    QLabel *label2 = nullptr;  // the borrowing club and its division
    QLabel *escudo = nullptr;
    GradientButton *bt3 = nullptr;
    GradientButton *xibutton1 = nullptr;
};
