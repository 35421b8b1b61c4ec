#pragma once
// The game's one-text message box (TForm33), shown modally with the text of its request.
#include <string>

#include "platform/game_form.h"

class GradientButton;
class QLabel;

class TForm33 : public GameForm {
    Q_OBJECT
public:
    explicit TForm33(const std::u16string &text, QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    GradientButton *bt3 = nullptr;  // OK
};

// Shows TForm33 modally with the text.
void ShowMessageForm(const std::u16string &text, QWidget *parent = nullptr);
