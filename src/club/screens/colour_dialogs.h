#pragma once
// The colours the coach chooses: the row colour of each position group (TForm64), written to the
// settings as soon as one changes, and his club's background and text colours (TForm86), stored
// only by "OK". TForm64 reads no request field; TForm86 reads Team (the current club when -1).
#include <array>
#include <cstdint>

#include "platform/game_form.h"
#include "state/screen_request.h"

class ColourShape;
class GradientButton;

class TForm64 : public GameForm {
    Q_OBJECT
public:
    TForm64(const ScreenRequest &request, QWidget *parent);

    void bt3Click();

    std::array<ColourShape *, 5> Shapes{};  // Shape1..Shape5 for groups 0..4
    GradientButton *bt3 = nullptr;
    GradientButton *XiButton1 = nullptr;

private:
    void ShowColours();
};

class TForm86 : public GameForm {
    Q_OBJECT
public:
    TForm86(const ScreenRequest &request, QWidget *parent);

    void XiButton1Click();

    ColourShape *Shape1 = nullptr;
    ColourShape *Shape2 = nullptr;
    GradientButton *XiButton1 = nullptr;

private:
    int32_t club_;
};
