#pragma once
// The coach sells the player selected in his squad (TForm44): at once in an auction of his own with
// a minimum price, or on the transfer list with an asking price, both typed in thousands; and the
// share of the price a sale keeps back while his contract runs.
#include "platform/game_form.h"
#include "state/screen_request.h"

class GradientButton;
class QLabel;
class QLineEdit;
class QRadioButton;

class TForm44 : public GameForm {
    Q_OBJECT
public:
    // Request: Player, Team (his club); RedrawOpener is told when the squad changed.
    explicit TForm44(const ScreenRequest &request, QWidget *parent = nullptr);

    QLabel *Label3 = nullptr;  // the player
    QRadioButton *ck1 = nullptr;  // auction
    QRadioButton *ck2 = nullptr;  // transfer list
    QLineEdit *Edit1 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QLabel *label6 = nullptr;
    QLabel *label19 = nullptr;
    QLabel *label11 = nullptr;
    QLabel *label12 = nullptr;
    QLabel *Label13 = nullptr;  // the share kept back
    GradientButton *bt1 = nullptr;
    GradientButton *XiButton1 = nullptr;

private:
    void ChooseOption();
    void PriceChanged(QLineEdit *field, QLabel *fullPrice);
    void Confirm();

    ScreenRequest request_;
};
