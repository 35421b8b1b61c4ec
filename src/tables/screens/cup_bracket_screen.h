#pragma once
// The brackets: a country's national cup from 32 clubs to the final (TForm35, the country chosen
// with the country chooser) and a continental cup's knock-out stage of one zone from the round of
// 16 (TForm69, the cup and zone chosen with its chooser); clubs in their colours, the score texts,
// the first round's small crests and the season's champion once there is one.
#include "platform/game_form.h"
#include "platform/table_screen.h"

class BracketPanel;
class GradientButton;
class HtmlComboBox;
class QComboBox;
class QLabel;
struct BracketTie;

class TForm35 : public GameForm {
    Q_OBJECT
public:
    TForm35(int country, QWidget *parent = nullptr);

    void FillCupBracket();

    QLabel *Label1 = nullptr;   // the cup's name
    QLabel *Label62 = nullptr;  // the champion
    HtmlComboBox *combopais = nullptr;
    BracketPanel *bracket = nullptr;
    GradientButton *XiButton1 = nullptr;
    int League() const { return league_; }

private:
    SmallCrests crests_;
    int league_ = 0;
};

class TForm69 : public GameForm {
    Q_OBJECT
public:
    TForm69(int kind, QWidget *parent = nullptr);

    // Item 0 cup 1 Europe, 1 cup 1 South America, 2 cup 2 Europe, 3 cup 2 South America.
    void ShowItem(int item);

    QComboBox *combo1 = nullptr;
    QLabel *Label62 = nullptr;
    BracketPanel *bracket = nullptr;
    GradientButton *XiButton1 = nullptr;
    int Kind() const { return kind_; }
    int Zone() const { return zone_; }

private:
    SmallCrests crests_;
    int kind_ = 4;
    int zone_ = 1;
};
