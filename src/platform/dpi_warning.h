#pragma once
// The warning that the screen is not set to 96 pixels per inch (TForm17), shown once per run
// when the start menu becomes active.
#include "platform/game_form.h"

class GradientButton;

class TForm17 : public GameForm {
    Q_OBJECT
public:
    explicit TForm17(QWidget *parent = nullptr);

    GradientButton *Button1 = nullptr;  // OK
};

// The warning was shown in this run.
extern bool DpiWarningShown;

// Shows the warning (not modally, freed on close) when the screen is not at 96 pixels per inch and
// it was not shown in this run yet; the form shown, or nullptr.
TForm17 *ShowDpiWarningOnce(QWidget *parent, int pixelsPerInch);
