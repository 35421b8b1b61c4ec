#pragma once
// The top scorers (TForm20): the scorers of one competition of this season, chosen by competition
// and country, or the career scorers of the whole game (the first 100, then all by the link). A
// double click on a scorer opens his match history.
#include <unordered_map>
#include <vector>

#include "platform/game_form.h"
#include "tables/scorers_view.h"

class GradientButton;
class HtmlComboBox;
class HtmlLabel;
class NxGrid;
class QComboBox;

class TForm20 : public GameForm {
    Q_OBJECT
public:
    explicit TForm20(QWidget *parent = nullptr);

    HtmlLabel *label32 = nullptr, *label4 = nullptr;
    QComboBox *combo1 = nullptr;
    HtmlComboBox *combopais = nullptr;
    GradientButton *XiButton1 = nullptr;
    NxGrid *t1 = nullptr;

    // The entry codes behind combo1.
    const std::vector<int> &Codes() const { return codes_; }

private:
    void FillCompetitionCombo();
    void ShowCode(int code);
    void FillCareerScorers(bool all);
    // The grid's columns a list fills: the career list has its own goal and game columns.
    struct ScorerColumns {
        int Place, Player, Club, Goals, Games, PlayerId, Id;
    };
    ScorerColumns ColumnsOfList(bool career) const;
    void AddScorerRow(int place, const ScorerRow &row, const ScorerColumns &columns);
    void ShowCareerColumns(bool career);
    void OpenSelectedPlayer();

    // Club names of the list being filled: thousands of rows share a few hundred clubs.
    std::unordered_map<int, QString> clubNames_;
    std::vector<ScorerRow> careerRows_;  // the whole career list, best first
    std::vector<int> codes_;
    int league_ = 0;
};
