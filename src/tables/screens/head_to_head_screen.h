#pragma once
// The head-to-head (TForm15): two lists of every team by name, the compare button, and every
// archived meeting of the two with each one's totals.
#include <vector>

#include "platform/game_form.h"

class GradientButton;
class NxGrid;
class QComboBox;
class QLabel;

class TForm15 : public GameForm {
    Q_OBJECT
public:
    // The two clubs compared at once; -1 leaves a list to the player.
    TForm15(int first, int second, QWidget *parent = nullptr);

    QComboBox *c1 = nullptr, *c2 = nullptr;
    GradientButton *bt3 = nullptr, *close = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr;
    NxGrid *Gridview1 = nullptr;

    void Compare();

private:
    void FillHeadToHead(int first, int second);
    std::vector<int> teams_;  // the team of each entry of both lists
};
