#pragma once
// Contract renewal: the offer dialog (TForm24) for a player of the coach's club, and the player's
// counter-demand (TForm25), which signs at the demand or goes back to the offer.
#include <cstdint>

#include "platform/game_form.h"
#include "state/screen_request.h"

class GradientButton;
class QComboBox;
class QLabel;
class QLineEdit;
class UpDown;

// Reads the request's Player.
class TForm24 : public GameForm {
    Q_OBJECT
public:
    TForm24(const ScreenRequest &request, QWidget *parent);

    void Edit1Change();
    void UpDown1Click(bool up);
    void CHButton1Click();

    QLabel *label32 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *label7 = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *Edit1 = nullptr;
    UpDown *UpDown1 = nullptr;
    QComboBox *combom = nullptr;
    GradientButton *bt3 = nullptr;
    GradientButton *CHButton1 = nullptr;

private:
    int32_t player_;
};

// Reads the request's Player, Kind (the contract length, 0..2 as the offer's list) and Amount (the
// demand, fixed point).
class TForm25 : public GameForm {
    Q_OBJECT
public:
    TForm25(const ScreenRequest &request, QWidget *parent);

    void button1Click();

    QLabel *label1 = nullptr;
    QLabel *Label2 = nullptr;
    GradientButton *button1 = nullptr;
    GradientButton *button2 = nullptr;

private:
    int32_t player_;
    int32_t length_;
    int64_t demand_;
};
