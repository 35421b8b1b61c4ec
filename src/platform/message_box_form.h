#pragma once
// The game's one-text message box (TForm33): the caller puts the text into MessageText and shows
// the form modally.
#include "platform/game_form.h"

class GradientButton;
class QLabel;

class TForm33 : public GameForm {
    Q_OBJECT
public:
    // Shows MessageText as it stands when the form is made.
    explicit TForm33(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    GradientButton *bt3 = nullptr;  // OK
};

// Puts the text into MessageText and shows TForm33 modally.
void ShowMessageForm(const std::u16string &text, QWidget *parent = nullptr);
