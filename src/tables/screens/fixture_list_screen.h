#pragma once
// The fixture list of a club (TForm18): every scheduled match with date and weekday, home or away,
// score, crowd and gate once played; a picker narrows it to one competition. A double click on a
// played match opens it in the match viewer.
#include <vector>

#include "platform/game_form.h"

class GradientButton;
class HtmlLabel;
class NxGrid;
class QComboBox;
class QLabel;

class TForm18 : public GameForm {
    Q_OBJECT
public:
    TForm18(int club, QWidget *parent = nullptr);

    QLabel *escudo = nullptr, *Label1 = nullptr, *label5 = nullptr;
    HtmlLabel *label32 = nullptr;
    QComboBox *combo1 = nullptr;
    NxGrid *list1 = nullptr;
    GradientButton *bt3 = nullptr;

private:
    void FillFixtureList(int kind);
    void OpenSelectedMatch();
    int club_;
    std::vector<int> kinds_;  // the kind behind each picker entry; -1 all
};
