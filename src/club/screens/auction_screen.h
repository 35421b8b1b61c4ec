#pragma once
// The auction screen (TForm23): one player at a time, his card and asking price, the human clubs'
// bids in hot-seat order, then the result page for a pause of 2,500 ms before the next auction or
// the end. The rules are the core's AuctionSeries; the screen shows it, types the bids in and
// waits its two pauses on one-shot game timers. A series run by the computer ends on the main
// window; the coach's own auction is modal over his main window and tells it to redraw at its end.
#include <memory>

#include "club/auction.h"
#include "platform/game_form.h"
#include "state/screen_request.h"

class GameTimer;
class GradientButton;
class HtmlLabel;
class QLabel;
class QLineEdit;
class QStackedWidget;

class TForm23 : public GameForm {
    Q_OBJECT
public:
    // Request: with Player the coach's own auction (Team his club, Amount the minimum price),
    // else a series of AuctionsLeft auctions.
    explicit TForm23(const ScreenRequest &request, QWidget *parent = nullptr);
    ~TForm23() override;

    const AuctionSeries &Series() const { return *series_; }

    HtmlLabel *label32 = nullptr;
    QLabel *l1 = nullptr;  // the seller
    QLabel *escudo = nullptr;
    QLabel *jlnome = nullptr, *jlpos = nullptr, *jlforca = nullptr, *jlage = nullptr, *label6 = nullptr;
    QLabel *jlsalario = nullptr, *jlj = nullptr, *jlg = nullptr, *jlca = nullptr, *jlenergia = nullptr;
    QLabel *jlpais = nullptr, *Image1 = nullptr, *jlpasse = nullptr, *jlstatus = nullptr;
    QStackedWidget *Notebook1 = nullptr;
    QLabel *label15 = nullptr;  // the bidder
    QLineEdit *Edit1 = nullptr;
    QLabel *Label18 = nullptr;
    GradientButton *chbutton1 = nullptr;
    QLabel *label7 = nullptr, *label17 = nullptr;  // the bid errors
    QLabel *label16 = nullptr;  // the result
    QLabel *escudo2 = nullptr;
    GameTimer *Timer1 = nullptr;  // the pause before the end
    GameTimer *Timer2 = nullptr;  // the pause before the next auction

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void CreateControls();
    void ShowAuction();
    void ShowBidder();
    void PlaceBid();
    void ShowResult();
    void NextAuction();
    void EndAuctions();

    ScreenRequest request_;
    std::unique_ptr<AuctionSeries> series_;
    bool ended_ = false;
};
