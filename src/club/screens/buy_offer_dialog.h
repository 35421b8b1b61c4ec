#pragma once
// A computer club offers for one of the coach's players (TForm68): the club, the player's card and
// the price the core drew. Accepting answers yes to the market port, which then sells him; refusing
// changes nothing.
#include "platform/game_form.h"
#include "state/screen_request.h"

class GradientButton;
class HtmlLabel;
class QLabel;

class TForm68 : public GameForm {
    Q_OBJECT
public:
    // Request: Player, Team (the buying club), Amount (the offered price).
    explicit TForm68(const ScreenRequest &request, QWidget *parent = nullptr);

    QLabel *escudo = nullptr;
    QLabel *Label2 = nullptr;   // the buying club
    QLabel *Label5 = nullptr;   // the offered price
    QLabel *Label7 = nullptr;   // the player
    QLabel *Label14 = nullptr;  // his market value
    GradientButton *bt3 = nullptr;
    GradientButton *TntBitBtn1 = nullptr;
};
