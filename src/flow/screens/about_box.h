#pragma once
// The about box (TForm45): the game's title and the product's web address, which opens the web
// page when clicked; greyed while no address that can be opened is set.
#include "platform/game_form.h"

class GradientButton;
class HtmlLabel;
class QLabel;

class TForm45 : public GameForm {
    Q_OBJECT
public:
    explicit TForm45(QWidget *parent = nullptr);

    // Opens the product's web page, as the start menu's link does.
    void Label4Click();

    QLabel *Image1 = nullptr;
    QLabel *Label1 = nullptr;       // the title
    HtmlLabel *Label4 = nullptr;    // the web address
    GradientButton *XiButton2 = nullptr;  // close

private:
    void ShowWebAddress();
};
