#pragma once
// The standings (TForm36): the league tables of one country at a time, chosen with the country
// chooser, and the group tables of the continental cups of either zone, each row in its zone colour.
// Today's kind decides the tab shown first; nothing in the game changes.
#include <array>
#include <memory>

#include "platform/game_form.h"
#include "platform/table_screen.h"

class GradientButton;
class HtmlComboBox;
class QLabel;
class QWidget;

class TForm36 : public GameForm {
    Q_OBJECT
public:
    explicit TForm36(QWidget *parent = nullptr);

    // The tab buttons by their tags 1..8 (2, 3 and 5 are never shown).
    std::array<GradientButton *, 9> but{};
    QWidget *panel1 = nullptr, *panel4 = nullptr;  // the league and the group panels
    QLabel *labtitulo1 = nullptr, *labtitulo4 = nullptr;
    HtmlComboBox *comboboxd1 = nullptr;
    GradientButton *labeltt = nullptr, *labeltt2 = nullptr, *labeltt3 = nullptr;
    GradientButton *Button1 = nullptr;
    std::array<std::unique_ptr<StandingsTable>, 4> divisions{};  // divisions 1..4 as 0..3
    std::array<std::unique_ptr<StandingsTable>, 8> groups{};     // groups 1..8 as 0..7

    int League() const { return league_; }
    int Tab() const { return tab_; }
    int Zone() const { return zone_; }

private:
    void BuildLeaguePanel();
    void BuildGroupPanel();
    void FillLeagueTables();
    void ShowRightDivision(int division);
    void FillContinentalGroups();
    void SwitchTab(int tag);

    SmallCrests crests_;
    int league_ = 0;
    int tab_ = 1;   // 1 league, 4 cup 1, 6 cup 2
    int zone_ = 0;  // 0 South America, 1 Europe
};
