#pragma once
// The season summary (TForm26): opening it runs the season rollover; it then shows the champions,
// runners-up and top scorers of the season just ended, and Continue opens the new season's first day.
#include "platform/game_form.h"

class GradientButton;
class HtmlLabel;
class NxGrid;
class QComboBox;

class TForm26 : public GameForm {
    Q_OBJECT
public:
    explicit TForm26(QWidget *parent = nullptr);

    // Continue (and Enter): the new season's first day opens and this screen closes.
    void bt3Click();

    HtmlLabel *label32 = nullptr;
    QComboBox *combopais = nullptr;
    NxGrid *gridc = nullptr;  // the chosen country's divisions and cup
    NxGrid *gridi = nullptr;  // the international competitions
    GradientButton *bt3 = nullptr;

    int SummarySeason() const { return summarySeason_; }

private:
    void FillNationalSummary(int league);

    int summarySeason_ = 0;
    bool continued_ = false;
};
