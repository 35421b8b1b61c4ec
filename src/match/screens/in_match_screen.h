#pragma once
// The in-match screen (TForm88): one match of the section on the round screen's stopped clock: the
// header (teams, score, clock, venue, attendance, income, coaches, a second leg's first leg), one
// side's line-up on the pitch with its substitutes and tactics, the match's events and, on request,
// its statistics. A human coach moves and swaps his starters, brings on substitutes while he has
// changes left and sets his tactics; every change goes straight into the match. Closing the screen
// gives the round screen its clock back, except during the half-time break.

#include <cstdint>

#include "platform/game_form.h"
#include "state/screen_request.h"

class GradientButton;
class HtmlComboBox;
class HtmlLabel;
class PitchPanel;
class QFrame;
class QLabel;
struct PitchDropTarget;

class TForm88 : public GameForm {
    Q_OBJECT
public:
    // The match slot, the side shown first, the half-time break, and the round screen's hooks.
    explicit TForm88(const ScreenRequest &request, QWidget *parent = nullptr);

    int32_t ShownSide() const { return side_; }
    // Shows a side of the match (1 home, 2 away) on the pitch.
    void ShowSide(int32_t side);

    PitchPanel *Panel1 = nullptr;
    QFrame *bck1 = nullptr, *bck2 = nullptr;  // the team blocks of the header; a click shows that side
    QFrame *sh1 = nullptr, *sh2 = nullptr;    // the frame of the shown side's block
    QLabel *esc1 = nullptr, *esc2 = nullptr;  // crests
    HtmlLabel *nometime1 = nullptr, *nometime2 = nullptr;
    HtmlLabel *p1 = nullptr, *p2 = nullptr;  // goals
    HtmlLabel *l_tec1 = nullptr, *l_tec2 = nullptr;
    HtmlLabel *lb_estadio = nullptr, *lb_pub = nullptr, *lb_renda = nullptr;
    HtmlLabel *lb_tempo = nullptr, *lb_tempo2 = nullptr;
    HtmlLabel *lb_jogo1 = nullptr;
    HtmlLabel *info1 = nullptr;
    HtmlLabel *lb_tat1 = nullptr, *lb_tat2 = nullptr, *lb_tat3 = nullptr;
    HtmlComboBox *comboej = nullptr, *combomarc = nullptr, *combo_cataq = nullptr;
    QFrame *teste = nullptr;     // the event list's panel
    HtmlLabel *events = nullptr;  // its caption: the event list
    GradientButton *bt_irprojogo = nullptr;
    QLabel *Image4 = nullptr;
    HtmlLabel *label7 = nullptr;
    QFrame *dlg_st = nullptr;  // the statistics box
    HtmlLabel *statistics = nullptr;

protected:
    bool FormKeyDown(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateHeader();
    void CreateSideBlock(int32_t side);
    void CreateTactics();
    void CreateEventPanel();
    void FillHeader();
    void ShowShirt(int shirt);
    void ShowBench();
    void ShowTactics();
    void ShowTitle();
    void ShowEvents();
    void ShirtDropped(int shirt, const PitchDropTarget &target);
    void Substitute(int starterSlot, int benchShirt);
    int32_t ShownTeam() const;

    ScreenRequest request_;
    int32_t slot_ = 0;
    int32_t side_ = 1;
    bool showingSide_ = false;  // the combos are being set to the shown team: no change to write
};
