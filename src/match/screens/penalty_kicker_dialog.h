#pragma once
// The penalty of a side that a human coaches (TForm34): the coach picks the kicker among his
// players on the pitch and confirms; the kick is announced in two steps of 2,000 ms, after which
// the game decides it and the dialog shows the outcome through the pause that follows.
#include <cstdint>

#include "match/match_prompts.h"
#include "platform/game_form.h"

class GameTimer;
class GradientButton;
class HtmlLabel;
class NxGrid;
class QLabel;

class TForm34 : public GameForm {
    Q_OBJECT
public:
    explicit TForm34(const PenaltyDialogRequest &request, QWidget *parent = nullptr);

    // The kicker confirmed; -1 until the announcement has run.
    int32_t ChosenTaker() const { return taker_; }
    // Language text `text` (the goal or the miss) in the announcement's frame, shown until the
    // game goes on after its pause.
    void ShowOutcome(int32_t text);

    HtmlLabel *label32 = nullptr;       // title
    HtmlLabel *UniHTMLabel1 = nullptr;  // the coach's prompt
    QLabel *escudo = nullptr;           // the kicking team's crest
    NxGrid *gridview1 = nullptr;        // the players on the pitch: id (hidden), posicaojog, nome, forca, energia, habilidades
    GradientButton *bt1 = nullptr;      // confirm
    HtmlLabel *info1 = nullptr;         // the announcement, then the outcome

protected:
    bool FormKeyDown(QKeyEvent *event) override;

private:
    void FillGrid(const PenaltyDialogRequest &request);
    void bt1Click();
    void Announce(int32_t text);

    GameTimer *Timer1 = nullptr;
    GameTimer *Timer2 = nullptr;
    int32_t chosen_ = -1;
    int32_t taker_ = -1;
};
