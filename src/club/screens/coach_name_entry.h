#pragma once
// The name of a coach who joins the game (TForm51): OK only while a name a record can hold is
// typed; the name goes back as the outcome's text (UTF-8), empty when the window was closed.
#include "platform/game_form.h"

class GradientButton;
class QLineEdit;

class TForm51 : public GameForm {
    Q_OBJECT
public:
    explicit TForm51(QWidget *parent = nullptr);
    std::string OutcomeText() const override;

    QLineEdit *Edit1 = nullptr;
    GradientButton *bt2 = nullptr;
};
