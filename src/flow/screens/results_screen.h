#pragma once
// The results screen (TForm67): the day's matches of a section (a country's league or cup, a
// continental zone) in a grid, the details of the selected match, and Continue, which ends the day
// and opens the screen the day cycle answers.
#include <QString>
#include <string>

#include "platform/game_form.h"
#include "platform/picture_list.h"

class GradientButton;
class HtmlLabel;
class NxGrid;
class QComboBox;
class QLabel;

class TForm67 : public GameForm {
    Q_OBJECT
public:
    explicit TForm67(QWidget *parent = nullptr);

    // Continue (and Enter): the day cycle moves on, this screen closes, the next one opens.
    void bt3Click();

    QComboBox *combopais = nullptr;  // the countries, league and cup days
    QComboBox *combolib = nullptr;   // the two zones, continental days
    QLabel *lcamp = nullptr;         // the heading
    NxGrid *grid1 = nullptr;
    QLabel *escudo = nullptr, *escudo2 = nullptr;
    QLabel *Label30 = nullptr, *Label31 = nullptr;  // club names
    QLabel *Label5 = nullptr, *Label1 = nullptr;    // score, shoot-out
    QLabel *Label70 = nullptr;                      // stadium
    QLabel *Label8 = nullptr, *Label26 = nullptr;   // attendance, income
    QLabel *Label3 = nullptr, *Label4 = nullptr;    // possession
    QLabel *HomeStats[4] = {}, *AwayStats[4] = {};
    QLabel *HomeTactics[3] = {}, *AwayTactics[3] = {};
    HtmlLabel *escalacao1 = nullptr, *escalacao2 = nullptr;
    HtmlLabel *l_gols = nullptr, *card1 = nullptr, *card2 = nullptr;
    GradientButton *bt2 = nullptr;  // standings
    GradientButton *bt3 = nullptr;  // Continue

    int Section() const { return section_; }

private:
    void FillResultsGrid();
    void ShowMatchDetails(int report);
    void RowSelected(int row);

    // The grid's crest pictures (ImageList1): 0 and 1 the form's own (no crest, header row), then
    // the small crests of the rows listed.
    int CrestPicture(const std::string &path);

    int section_ = 0;
    bool continued_ = false;
    PictureList crests_;
};
