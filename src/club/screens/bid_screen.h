#pragma once
// The bid for a player of another club (TForm60): the offer typed in thousands, the bid made
// through the market's bid command. A refusal that says why is shown in the result box after the
// screen closes. Reads the request's Player and Team (the bidding club; the current club for -1).
#include <cstdint>

#include "platform/game_form.h"
#include "state/screen_request.h"

class GradientButton;
class QLabel;
class QLineEdit;

class TForm60 : public GameForm {
    Q_OBJECT
public:
    TForm60(const ScreenRequest &request, QWidget *parent = nullptr);

    // The bid in whole units that the button would make.
    int64_t BidAmount() const { return bidAmount_; }

    QLabel *Label1 = nullptr;  // the player
    QLabel *Label5 = nullptr;  // his market value
    QLineEdit *Edit1 = nullptr;
    QLabel *Label6 = nullptr;  // the offer in full
    GradientButton *bt1 = nullptr;
    GradientButton *bt2 = nullptr;

private:
    void Edit1Change(const QString &text);
    void bt1Click();

    int32_t player_ = -1;
    int32_t buyer_ = -1;
    int64_t bidAmount_ = 0;
};
