#pragma once
// The call-up of a human national team (TForm77): the filters and the search over the club players
// of its country, ">>" and "<<" between the found and the chosen, the two counters, and OK, which
// makes the call-up (club/national_teams.h CommitCallUp). No close button: OK is the way out, and
// it stays open to leave when the country cannot field a squad at all (Committed() is then false).
#include <cstdint>

#include "club/national_teams.h"
#include "platform/game_form.h"

class GradientButton;
class NxGrid;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

class TForm77 : public GameForm {
    Q_OBJECT
public:
    TForm77(int32_t nationalTeam, QWidget *parent = nullptr);
    bool Committed() const { return committed_; }

    QLineEdit *Edit1 = nullptr;
    QComboBox *c[6] = {};  // c1 strength, c2 position, c3 age, c4 value, c5 and c6 characteristics
    QCheckBox *ckestrela = nullptr;
    NxGrid *gfind = nullptr, *gsel = nullptr;
    QLabel *Label9 = nullptr, *Label10 = nullptr, *Label15 = nullptr;
    GradientButton *xibutton3 = nullptr, *XiButton1 = nullptr, *XiButton2 = nullptr, *bt2 = nullptr;

private:
    void Search();
    void AddSelected();
    void RemoveSelected();
    void ShowCounters();
    void AddPlayerRow(NxGrid *grid, int32_t player, bool withClub);

    int32_t team_;
    CallUpSelection selection_;
    bool squadPossible_ = true;
    bool committed_ = false;
};
