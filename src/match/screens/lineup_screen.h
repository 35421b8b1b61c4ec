#pragma once
// The line-up screen (TForm87): the human coach sets his side for today's match by dragging players
// from the squad list onto eighteen shirts, or by picking a formation that the screen fills; he sets
// the tactics, the set-piece taker and the designated player, and presses Play. The rules are the
// core's (match/lineup_sheet.h and its neighbours); the screen shows the sheet and turns drags and
// clicks into their calls.
#include <cstdint>

#include "match/lineup_sheet.h"
#include "platform/game_form.h"
#include "state/screen_request.h"

class GradientButton;
class HtmlComboBox;
class HtmlLabel;
class NxGrid;
class PitchPanel;
class QCheckBox;
class QFrame;
class QLabel;
struct PitchDropTarget;

class TForm87 : public GameForm {
    Q_OBJECT
public:
    TForm87(int32_t team, bool nationalMode, QWidget *parent = nullptr);

    const LineupSheet &Sheet() const { return sheet_; }
    // After a successful Play: the next coach's turn or the round screen, which the screen opened as
    // it closed; None before.
    const ScreenRequest &HandOver() const { return handOver_; }

    // Back: the line-up is stored when the option says so, and the screen closes.
    void BackClick();
    // Play: today's line-up from the shirts (a message while a starter shirt is empty); then the
    // screen closes and opens the hand-over's screen.
    void PlayClick();

    PitchPanel *Panel1 = nullptr;
    QFrame *Panel2 = nullptr;
    NxGrid *gridview1 = nullptr;  // the squad list
    QCheckBox *ckescalacao = nullptr;
    HtmlLabel *label32 = nullptr;
    HtmlComboBox *combtat = nullptr;      // formation
    HtmlComboBox *comboej = nullptr;      // play style
    HtmlComboBox *combomarc = nullptr;    // marking
    HtmlComboBox *combo_cataq = nullptr;  // counter-attack
    HtmlComboBox *combo2 = nullptr;       // set-piece taker
    HtmlComboBox *combo1 = nullptr;       // designated player
    QLabel *lab1 = nullptr, *lab2 = nullptr, *lab3 = nullptr, *lab4 = nullptr, *lab5 = nullptr, *lab6 = nullptr;
    GradientButton *bt_voltar = nullptr;
    GradientButton *bt_jogar = nullptr;
    QLabel *Label2 = nullptr;  // the selected row's status hint

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateControls();
    void CreateSquadGrid();
    void CreateCombos();
    void FillSquadGrid();
    void FillPlayerCombos();
    void RefreshRow(int32_t player);
    void RefreshRows();
    void PlaceShirt(int shirt);
    void RedrawShirt(int shirt);
    void RedrawShirts();
    void ShirtDropped(int shirt, const PitchDropTarget &target);
    void SquadRowDropped(const QPoint &globalPosition);
    void FormationChosen(int index);
    bool SquadDragEvent(QEvent *event);

    LineupSheet sheet_;
    ScreenRequest handOver_;
    std::vector<int32_t> comboPlayers_;  // the players of combo1 and combo2, item by item
    QPoint pressPoint_;
    bool pressed_ = false;
    bool draggingRow_ = false;
};
