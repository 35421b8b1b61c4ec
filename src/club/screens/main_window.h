#pragma once
// The main window (TForm13): the screen on which the human club coaches work between two rounds,
// one after another at the same machine. It covers the whole screen in the colours of the club whose
// turn it is: the picture bar with its hot zones across the top, the header (crest, name, coach,
// division, confidence gauges, morale, date), the squad grid, the player, head-to-head and
// next-match panels on the left, and the counters at the foot. Play opens the line-up screen; the
// turns of the day share the window, which closes once the last coach has played.
//
// The rules are the core's; the window shows what they give and opens every other screen through
// the registry. Its code is split by job: the controls and their places (main_window.layout.cpp),
// the header (main_window.header.cpp), the squad grid (main_window.squad.cpp), the panels
// (main_window.panels.cpp), the picture bar (main_window.bar.cpp), the menus
// (main_window.menus.cpp) and the commands and keys (main_window.commands.cpp).
#include <cstdint>
#include <QPoint>
#include <functional>

#include "club/main_window_menus.h"
#include "platform/game_form.h"
#include "platform/screen_metrics.h"
#include "state/screen_request.h"

class CylinderGauge;
class GameTimer;
class GradientButton;
class GradientPanel;
class GradientTextLabel;
class HtmlLabel;
class NxGrid;
class PictureLabel;
class QAction;
class QFrame;
class QLabel;
class QMenu;
struct MainCommandAnswer;

class TForm13 : public GameForm {
    Q_OBJECT
public:
    // The window of today's first coach: the request's Team is his club (or, with -1, the first
    // human club that plays today).
    explicit TForm13(const ScreenRequest &request, QWidget *parent = nullptr);
    ~TForm13() override;

    // The window a coach is working in; nullptr while none is open. The other club screens refresh
    // it after they changed the squad, the cash or the colours.
    static TForm13 *Open();

    // Play: the autosave the setting asks for, then the line-up screen.
    void btjogarClick();

    // Header and counters of the current club.
    void RefreshHeader();
    // The squad grid in its default order; the first row selected.
    void FillSquadGrid();
    // The cash counter.
    void ShowCash();
    // The player panel for a player, in place of the head-to-head panel.
    void ShowPlayerInfo(int32_t player);
    // The four buttons under the player panel, for the selected row.
    void UpdatePlayerButtons();
    // The head-to-head panel of the current club against a club.
    void ShowHeadToHead(int32_t opponent);
    // The head-to-head panel in place of the player panel.
    void Image13Click();
    // The player of the selected squad row; -1 when no row is selected.
    int32_t SelectedPlayer() const;

    // Another coach's turn has begun in the window (the line-up screen's Play, a resignation): every
    // panel is filled again for him.
    void ShowTurn();

    // The picture bar.
    QLabel *nova_barra = nullptr;
    // The header.
    GradientPanel *Gradient1 = nullptr;  // the window's background
    QLabel *escudo = nullptr;            // the club's crest
    GradientTextLabel *nometime = nullptr;
    QLabel *imgmoral = nullptr;          // the club's morale
    HtmlLabel *lb_tec = nullptr;         // the coach; opens the coaches ranking on him
    HtmlLabel *lb_infot = nullptr;       // division and table place
    HtmlLabel *lab_data = nullptr;       // today's date
    HtmlLabel *lb_cd = nullptr, *lb_ct = nullptr;
    CylinderGauge *bar1 = nullptr;       // the board's confidence
    CylinderGauge *bar2 = nullptr;       // the fans' confidence
    // The squad.
    HtmlLabel *Label12 = nullptr;        // the squad grid's title
    NxGrid *gridview1 = nullptr;
    // The player panel.
    QFrame *Shape2 = nullptr;            // its frame
    QFrame *Shape1 = nullptr;            // the rule under the name line
    HtmlLabel *lb_infojogn = nullptr;
    HtmlLabel *lb_infojog = nullptr;
    QLabel *Image1 = nullptr;            // the player's flag
    PictureLabel *Image4 = nullptr;      // opens the player's match history
    GradientButton *btvender = nullptr, *btalterasal = nullptr, *btaposenta = nullptr, *Button4 = nullptr;
    // The head-to-head panel, in the player panel's place.
    QFrame *p_conf = nullptr;
    HtmlLabel *lb_conf1 = nullptr, *lb_conf2 = nullptr, *lb_conf3 = nullptr, *lb_conf4 = nullptr;
    HtmlLabel *lb_conft1 = nullptr, *lb_conft2 = nullptr;
    QLabel *pimg = nullptr, *pimg2 = nullptr;
    QFrame *Shape5 = nullptr;
    // The next match.
    QLabel *Image12 = nullptr;           // the strip under the title
    HtmlLabel *TntLabel1 = nullptr;
    QLabel *esc1 = nullptr;              // the opponent's crest
    HtmlLabel *lb_infonext = nullptr;
    PictureLabel *Image13 = nullptr;     // the head-to-head icon
    PictureLabel *icon_arbitro = nullptr;
    GradientButton *btjogar = nullptr;
    // The counters at the foot.
    PictureLabel *Image9 = nullptr;      // money
    HtmlLabel *labmoney = nullptr;
    PictureLabel *imgj = nullptr;        // mail
    HtmlLabel *label32 = nullptr;
    QLabel *Image5 = nullptr;            // players
    HtmlLabel *lb_total = nullptr;
    PictureLabel *Image10 = nullptr;     // colours
    HtmlLabel *lb_cores = nullptr;
    HtmlLabel *Label23 = nullptr;        // the product's name and web address
    // The menus.
    QMenu *Popupmenu2 = nullptr;  // game
    QMenu *PopupMenu3 = nullptr;  // coaches
    QMenu *PopupMenu4 = nullptr;  // clubs
    QMenu *PopupMenu6 = nullptr;  // money
    QMenu *PopupMenu7 = nullptr;  // matches
    QMenu *PopupMenu1 = nullptr;  // the squad grid's
    QAction *salvar = nullptr, *opcoes = nullptr, *sedemitir1 = nullptr, *sairdojogo1 = nullptr,
            *sobreojogo1 = nullptr;
    QAction *MenuItem3 = nullptr, *MenuItem5 = nullptr, *ltimascontrataesdetcnicos1 = nullptr;
    QAction *Rankingdeclubes1 = nullptr, *RansfernciasJogadores1 = nullptr, *Histricocompletodejogos1 = nullptr;
    QAction *mn_seutime = nullptr, *MenuItem7 = nullptr, *mn_copa = nullptr, *mn_lib = nullptr,
            *JogosAmistosos1 = nullptr;
    QAction *Finanas1 = nullptr, *Emprstimobancrio1 = nullptr;
    QAction *Alterarsalrio1 = nullptr, *Venderjogador1 = nullptr, *Aposentarjogador1 = nullptr,
            *Escolhernmero1 = nullptr, *HistricoJogos1 = nullptr, *CancelarEmprstimo1 = nullptr,
            *Comprarjogador1 = nullptr, *Disponibilizarparaemprstimo1 = nullptr, *Retirardoemprstimo1 = nullptr;
    // The event timer of the first coach's turn.
    GameTimer *Timer1 = nullptr;

protected:
    bool FormKeyDown(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // main_window.layout.cpp
    void CreateControls();
    void CreateHeader();
    void CreateSquadGrid();
    void CreatePlayerPanel();
    void CreateHeadToHeadPanel();
    void CreateNextMatchBlock();
    void CreateCounters();
    void ApplyLanguageTexts();
    void ScaleToScreen();
    void FitToScreen();
    // main_window.menus.cpp
    void CreateMenus();
    QMenu *AddMenu(MainMenu menu, const char *name);
    void PopupMenu1Popup();
    void PopupMenu7Popup();
    // main_window.bar.cpp
    bool BarEvent(QEvent *event);
    QPoint BarPicturePoint(QPoint widgetPoint) const;
    // main_window.panels.cpp
    void ShowNextMatch();
    // main_window.squad.cpp
    void PaintSquadRow(int row);
    void gridview1HeaderClick(const QString &column);
    // main_window.commands.cpp
    void ConnectCommands();
    // Runs a command as the window's menus, keys, zones and buttons give it.
    void Run(MainCommand command, int32_t clickedClub = -1, QPoint menuAt = {});
    void ActOn(MainCommand command, const MainCommandAnswer &answer);
    // What a screen opened by the window asks it to show again once it is done.
    void Redraw(bool cash, bool squad);
    void PopUp(MainMenu menu, QPoint at);
    // main_window.cpp
    void Timer1Timer();
    // The day's turns are over (the round screen is open, or about to open): the window closes.
    void HandOver(const ScreenRequest &next);

    ScaleRatio ratio_;
    int32_t openingMorale_ = 0;       // the morale picture until the turn's morale step
    int32_t nextMatchOpponent_ = -1;  // lb_infonext.Tag
    int32_t refereeNumber_ = 0;       // icon_arbitro.Tag: the referee, 0 for none
    int32_t clubLink_ = -1, opponentLink_ = -1;  // lb_conft1.Tag, lb_conft2.Tag
    MatchesMenuState matchesMenu_;
    GameTimer *handOverTimer_ = nullptr;
    ScreenRequest pendingHandOver_;
    // The turns shown since the line-up screen opened: none means the day's last coach played.
    int turnsShown_ = 0;
    bool closing_ = false;
};
