#pragma once
// The selling club's human coach answers another coach's bid at the same machine (TForm49):
// accepted for yes, rejected for no. Alt+F4 does nothing. Reads the request's Player, OtherTeam
// (the bidding club) and Amount (the bid, fixed point).
#include "platform/game_form.h"
#include "state/screen_request.h"

class GradientButton;
class QLabel;

class TForm49 : public GameForm {
    Q_OBJECT
public:
    TForm49(const ScreenRequest &request, QWidget *parent = nullptr);

    QLabel *escudo = nullptr;
    QLabel *Label2 = nullptr;     // the selling coach
    QLabel *TntLabel2 = nullptr;  // who bids for whom
    QLabel *Label5 = nullptr;     // the bid
    GradientButton *bt1 = nullptr;  // accept
    GradientButton *bt2 = nullptr;  // refuse
};
