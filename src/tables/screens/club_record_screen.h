#pragma once
// The club record (TForm55): one row per season with its totals and coaches, under it one row per
// competition with the club's placing, newest season first; the titles line below.
#include "platform/game_form.h"

class GradientButton;
class HtmlLabel;
class NxGrid;
class QLabel;

class TForm55 : public GameForm {
    Q_OBJECT
public:
    // club: the club shown; -1 shows the captions alone.
    explicit TForm55(int club, QWidget *parent = nullptr);

    HtmlLabel *label32 = nullptr;
    QLabel *escudo = nullptr, *Label5 = nullptr, *label1 = nullptr, *Label2 = nullptr;
    NxGrid *Grid = nullptr;
    GradientButton *XiButton2 = nullptr;

private:
    void FillClubRecord(int club);
};
