#pragma once
// The club screen (TForm14): any club of the game with its header, squad and a player's card, a
// tree of every club to pick another, and the deals for a player of another club: the purchase at
// the asking price, the bid and the loan. Reads the request's Team (the club shown first; the
// current club for -1); the deals are the current club's.
#include <cstdint>

#include "platform/game_form.h"
#include "platform/screen_metrics.h"
#include "state/screen_request.h"

class CylinderGauge;
class GradientButton;
class HtmlLabel;
class NxGrid;
class QLabel;

class TForm14 : public GameForm {
    Q_OBJECT
public:
    TForm14(const ScreenRequest &request, QWidget *parent = nullptr);

    int32_t ViewedClub() const { return viewedClub_; }

    HtmlLabel *label32 = nullptr;
    QLabel *escudo = nullptr;
    QLabel *Image7 = nullptr;  // the country's flag
    QLabel *Label4 = nullptr;  // the club
    HtmlLabel *label3 = nullptr;  // the coach, a link to his career
    QLabel *label5 = nullptr;  // division and table place
    CylinderGauge *gp1 = nullptr, *gp2 = nullptr;
    HtmlLabel *label11 = nullptr, *label12 = nullptr, *label26 = nullptr, *label28 = nullptr;
    NxGrid *NextGrid1 = nullptr;  // the tree of clubs
    NxGrid *joglist = nullptr;    // the squad
    QLabel *Image1 = nullptr;     // the player's flag
    HtmlLabel *labinfo = nullptr;
    GradientButton *Image13 = nullptr;  // the panel shows the career
    GradientButton *Image4 = nullptr;   // the panel shows the card
    GradientButton *XiButton2 = nullptr;  // the player's match history
    QLabel *Label22 = nullptr;  // the coach's cash
    QLabel *Label27 = nullptr;  // what the last deal said
    GradientButton *bt4 = nullptr, *bt1 = nullptr, *bt2 = nullptr, *bt3 = nullptr;

private:
    void BuildHeader();
    void BuildGrids();
    void BuildBottom();
    void SizeGrids(ScaleRatio ratio);
    void FillClubTree();
    void FillClubScreen();
    void ShowHeader();
    void ShowPlayerCard(int32_t player);
    void ShowPlayerPanel(int32_t player);
    void SetPanelMode(bool card);
    void TreeRowSelected(int row);
    void SquadRowSelected(int row);
    int32_t SelectedPlayer() const;
    void ShowCash();
    void ShowMessage(const QString &text);
    void bt1Click();
    void bt2Click();
    void bt4Click();
    void OpenLink(ScreenId screen, int32_t kind = -1);
    void OpenPlayerHistory();

    int32_t viewedClub_ = -1;
    int32_t userClub_ = -1;
    bool leagueLinks_ = false;
    bool panelCard_ = true;
};
