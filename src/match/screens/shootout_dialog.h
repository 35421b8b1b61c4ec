#pragma once
// The shoot-out (TForm38), kick by kick on timers: 1,000 ms before each kicker steps up, 1,500 ms
// before his kick. A side whose coach gave no order kicks in the computer's. The winner is named
// for 1,000 ms, then the dialog closes; it takes no key.
#include "match/match_prompts.h"
#include "match/shootout_kicks.h"
#include "platform/game_form.h"

class GameTimer;
class HtmlLabel;
class NxGrid;
class QLabel;

class TForm38 : public GameForm {
    Q_OBJECT
public:
    // A human side's order as its coach set it; a computer side's order is its own.
    TForm38(const ShootoutRequest &request, const KickOrder &homeOrder, const KickOrder &awayOrder,
            QWidget *parent = nullptr);

    // The winner and the goals of each side once the shoot-out is over; Winner ComputerDecides before.
    ShootoutOutcome Outcome() const { return outcome_; }

    HtmlLabel *label7 = nullptr;  // title
    QLabel *escudo1 = nullptr, *escudo2 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr;  // the two teams
    QLabel *pl1 = nullptr, *pl2 = nullptr;        // their goals
    NxGrid *l1 = nullptr, *l2 = nullptr;          // each kicker of a side and his kick: nome, resultado
    HtmlLabel *label6 = nullptr;                  // the winner

private:
    void StepUp(int32_t side);
    void TakeKick(int32_t side);
    void NameWinner();

    ShootoutRequest request_;
    ShootoutKicks kicks_;
    ShootoutOutcome outcome_;
    GameTimer *Timer1 = nullptr, *Timer2 = nullptr, *Timer3 = nullptr, *Timer4 = nullptr, *Timer5 = nullptr;
};
