#pragma once
// The transfer market's player search (TForm27): the filters, the players found, and a double
// click that opens the club screen of the player's club. Reads nothing of its request.
#include "platform/game_form.h"
#include "state/screen_request.h"

class GradientButton;
class HtmlComboBox;
class NxGrid;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
struct PlayerSearchFilter;

class TForm27 : public GameForm {
    Q_OBJECT
public:
    explicit TForm27(QWidget *parent = nullptr);

    QLineEdit *Edit1 = nullptr;
    QComboBox *c1 = nullptr, *c2 = nullptr, *c3 = nullptr, *c4 = nullptr, *c5 = nullptr, *c6 = nullptr;
    HtmlComboBox *c7 = nullptr;
    QCheckBox *ckavenda = nullptr, *ckpais = nullptr, *ckestrela = nullptr, *ckemp = nullptr;
    HtmlComboBox *combopais = nullptr;
    GradientButton *button2 = nullptr, *bt3 = nullptr;
    QLabel *label9 = nullptr;
    NxGrid *gfind = nullptr;

private:
    void BuildFilters();
    void BuildGrid();
    PlayerSearchFilter ChosenFilter() const;
    void button2Click();
    void gfindDblClick(int row);
};
