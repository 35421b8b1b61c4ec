#pragma once
// The shirt number of a player of the coach's club (TForm82): 1..28 or none, the number taken from
// the team-mate who wore it. Reads the request's Player.
#include <cstdint>

#include "platform/game_form.h"
#include "state/screen_request.h"

class GradientButton;
class QComboBox;
class QLabel;

class TForm82 : public GameForm {
    Q_OBJECT
public:
    TForm82(const ScreenRequest &request, QWidget *parent);

    void button1Click();

    QLabel *label3 = nullptr;
    QComboBox *combo1 = nullptr;
    GradientButton *button1 = nullptr;
    GradientButton *XiButton1 = nullptr;

private:
    int32_t player_;
};
