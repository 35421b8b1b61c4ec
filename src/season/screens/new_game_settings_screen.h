#pragma once
// The new-game settings (TForm9): the countries that have enough club files for a league, ticked in
// a list, the league format, the competition switches and the number of human coaches. Start
// creates the leagues and clubs (season/new_game.h) and hands over to the club choice; Back returns
// to the start menu, its parent.
#include "platform/game_form.h"
#include "platform/large_screen.h"
#include "season/new_game.h"

class GradientButton;
class HtmlLabel;
class NxGrid;
class QCheckBox;
class QComboBox;

class TForm9 : public GameForm {
    Q_OBJECT
public:
    explicit TForm9(QWidget *parent = nullptr);

    // A click in the tick column flips the row's tick; the other columns change nothing.
    void list1CellClick(const QString &column, int row);
    // Ticks every country.
    void XiButton3Click();
    // The first continental cup was switched: without it there is no second one.
    void ckinter1Click();
    // The second continental cup cannot be on without the first.
    void ckinter2Click();
    void ComboBox2Select(int index);
    // Start: the ticked countries in the list's order, the format and the switches.
    void XiButton2Click();
    // Back to the start menu.
    void XiButton1Click();

    // What the screen would confirm now.
    NewGameSettings CurrentSettings() const;

    HtmlLabel *tntl1 = nullptr;  // title
    HtmlLabel *lab2 = nullptr;   // the competitions
    HtmlLabel *lab3 = nullptr;   // countries and coaches
    QComboBox *ComboBox1 = nullptr;  // divisions of 10 or of 20 clubs
    QCheckBox *ckcopa = nullptr;
    QCheckBox *ckinter1 = nullptr;
    QCheckBox *ckinter2 = nullptr;
    QCheckBox *ckcopamundo = nullptr;
    QCheckBox *ckcopa2 = nullptr;
    QCheckBox *ckeurocopa = nullptr;
    QCheckBox *ckcopaamerica = nullptr;
    NxGrid *list1 = nullptr;          // the offered countries
    GradientButton *bt1 = nullptr;    // tick all
    QComboBox *ComboBox2 = nullptr;   // human coaches, 1 to 6
    GradientButton *xibutton1 = nullptr;  // back
    GradientButton *xibutton2 = nullptr;  // start

private:
    void CreateTexts();
    void CreateCompetitionSwitches();
    void CreateCountryList();
    void SizeCountryList(ScaleRatio ratio);
    void CreateCoachesAndButtons();
    QCheckBox *AddSwitch(const QString &name, int top, int text);
    void FillCountryList(const ClubFileScan &scan);
};
