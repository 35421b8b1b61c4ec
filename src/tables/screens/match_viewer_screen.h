#pragma once
// The finished-match viewer (TForm52): one archived match with both clubs, the score, the starting
// eleven of the side shown on the pitch with formation and tactics, the events, the ground, crowd
// and gate, and the statistics box. A click on the other club's block shows its eleven.
#include "platform/game_form.h"

class GradientButton;
class HtmlLabel;
class PitchPanel;
class QLabel;
class QWidget;

class TForm52 : public GameForm {
    Q_OBJECT
public:
    TForm52(int report, int side, QWidget *parent = nullptr);

    // Shows the eleven of a side (1 home, 2 away); the side already shown changes nothing.
    void ShowSide(int side);
    int Side() const { return side_; }

    PitchPanel *Panel1 = nullptr;
    HtmlLabel *info1 = nullptr, *lb_tat1 = nullptr, *lb_tat2 = nullptr, *lb_tat3 = nullptr;
    QLabel *nometime1 = nullptr, *nometime2 = nullptr, *esc1 = nullptr, *esc2 = nullptr;
    QWidget *bck1 = nullptr, *bck2 = nullptr, *sh1 = nullptr, *sh2 = nullptr;
    HtmlLabel *p1 = nullptr, *p2 = nullptr;
    HtmlLabel *lb_estadio = nullptr, *lb_renda = nullptr, *lb_pub = nullptr;
    HtmlLabel *label7 = nullptr, *teste = nullptr;
    QWidget *dlg_st = nullptr;
    HtmlLabel *statistics = nullptr;
    GradientButton *bt_irprojogo = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildBlocks();
    void FillEvents();
    void FillStatistics();
    void DrawSide();

    int report_;
    int side_;
};
