#pragma once
// The transfer and hiring logs (TForm58): the latest transfers of the game, the latest coach
// appointments, or every transfer into or out of one club; the picker switches between the whole
// transfer log and one club's.
#include "platform/game_form.h"

class GradientButton;
class HtmlLabel;
class NxGrid;
class QComboBox;
class QLabel;

class TForm58 : public GameForm {
    Q_OBJECT
public:
    // mode: 1 the whole transfer log, 2 the coach appointments, 3 the transfers of the club.
    TForm58(int mode, int club, QWidget *parent = nullptr);

    HtmlLabel *label4 = nullptr;
    QLabel *label5 = nullptr;
    QComboBox *combopais = nullptr;
    GradientButton *bt3 = nullptr;
    NxGrid *Gridview1 = nullptr;

    int Mode() const { return mode_; }
    int Club() const { return club_; }

private:
    void FillTransferLog();
    int mode_, club_;
};
