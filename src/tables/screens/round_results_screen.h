#pragma once
// The results by round (TForm63): the matches of one round of a league (a country's divisions) or
// of a continental group stage (a zone's eight groups) with crests, score, crowd and gate, under
// their division or group headers. A double click on a played match opens the match viewer.
#include "platform/game_form.h"
#include "platform/table_screen.h"

class GradientButton;
class HtmlComboBox;
class HtmlLabel;
class NxGrid;
class QComboBox;
class QLabel;

class TForm63 : public GameForm {
    Q_OBJECT
public:
    explicit TForm63(QWidget *parent = nullptr);

    // The tabs: league (kind 1), continental cup 1 or 2 (kind 4, 6) of zone 1 or 2.
    void ShowLeagueTab();
    void ShowContinentalTab(int kind, int zone);
    void ShowRoundItem(int item);

    HtmlLabel *label32 = nullptr;
    GradientButton *btnac = nullptr, *btlib = nullptr, *btsul = nullptr, *bteuro = nullptr, *btuefa = nullptr;
    HtmlComboBox *combopais = nullptr;
    QComboBox *c1 = nullptr;
    NxGrid *t1 = nullptr;
    GradientButton *bt3 = nullptr, *XiButton3 = nullptr, *XiButton1 = nullptr;
    QLabel *label2 = nullptr;

    int Kind() const { return kind_; }
    int Region() const { return region_; }

private:
    void FillRoundChooser();
    void ShowRound(int round, int leg);
    void MarkTab(GradientButton *pressed);
    void OpenSelectedMatch();

    SmallCrests crests_;
    int kind_ = 1;
    int region_ = 0;
};
