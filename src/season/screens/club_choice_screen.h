#pragma once
// Each human coach's club and name (TForm56): coach after coach picks a country among the chosen
// ones, one club of one of its divisions and types a name; after the last coach the world build
// runs. The rules of the choice are the core's (season/new_game.h); the screen lists and asks.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/game_form.h"
#include "platform/picture_list.h"

class GradientButton;
class HtmlComboBox;
class HtmlLabel;
class QLineEdit;

class TForm56 : public GameForm {
    Q_OBJECT
public:
    explicit TForm56(QWidget *parent = nullptr);

    // The number (1..6) of the coach who is choosing now.
    int CoachTurn() const { return coachTurn_; }
    // The club of the entry chosen in a division combo (1..4), -1 for its heading.
    int32_t ClubOfEntry(int division, int entry) const;

    // Another country: its divisions are listed and no club is chosen.
    void Combo11Change(int index);
    // A club was picked in one division: the other divisions go back to their headings.
    void combod11Change(int division);
    void Edit1Change();
    // Confirms this coach's club and name.
    void button11Click();

    HtmlLabel *lab1 = nullptr;    // title
    HtmlLabel *lab12 = nullptr;   // "Country"
    HtmlLabel *lab13 = nullptr;   // "Your name"
    HtmlLabel *label10 = nullptr; // the coach's number, with more than one coach
    HtmlComboBox *Combo1 = nullptr;           // the chosen countries, league by league
    std::array<HtmlComboBox *, 4> combod{};   // combod1..combod4: the clubs of each division
    QLineEdit *Edit1 = nullptr;               // the coach's name
    GradientButton *button1 = nullptr;        // next coach / start the game

private:
    void CreateControls();
    void FillDivisionCombos(int league);
    void FillDivisionCombo(int division, int league);
    QString ClubItem(int32_t club);
    int SelectedLeague() const;
    void ShowCoachTurn();
    void UpdateButton();

    int coachTurn_ = 1;
    bool clubSelected_ = false;
    // The club behind each entry of each division combo; entry 1 is element 0.
    std::array<std::vector<int32_t>, 4> divisionClubOrder_;
    PictureList ImageList1;  // the 18 x 18 mini crests of the clubs listed
};
