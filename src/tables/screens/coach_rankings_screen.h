#pragma once
// The coaches ranking (TForm47): the coaches of a country or of the world by prestige and titles,
// the career of the selected coach page by page, and the summary of his titles, from which his
// title list opens.
#include <cstdint>
#include <vector>

#include "platform/game_form.h"
#include "tables/coach_rankings.h"

class GradientButton;
class HtmlComboBox;
class HtmlLabel;
class NxGrid;
class QLabel;

class TForm47 : public GameForm {
    Q_OBJECT
public:
    // Opened on a coach to select (-1: none, the first row).
    explicit TForm47(int32_t viewedCoach, QWidget *parent = nullptr);

    // The list of a country (CoachWorld: the world), selecting the coach shown when he is in it.
    void FillCoachGrid(int32_t country);
    // The selected coach's career page from a first row, and his title summary.
    void ShowCoachInfo(int32_t start);
    int32_t SelectedCoach() const;

    HtmlLabel *label32 = nullptr, *label13 = nullptr, *labinfo = nullptr;
    QLabel *TntLabel1 = nullptr, *TntLabel2 = nullptr, *TntLabel3 = nullptr;
    HtmlComboBox *combopais = nullptr;
    NxGrid *gridview1 = nullptr;
    GradientButton *XiButton1 = nullptr, *XiButton3 = nullptr, *XiButton2 = nullptr;
    QLabel *label2 = nullptr, *label5 = nullptr, *Label4 = nullptr;

private:
    void ChooseCountry(int choice);
    void OpenTitleList();

    std::vector<CoachListRow> rows_;
    // The coach whose career a page button showed last: a change of country selects him again
    // when the new list holds him. Selecting a row forgets him.
    int32_t shownCoach_ = -1;
    int32_t pageStart_ = -1;
};
