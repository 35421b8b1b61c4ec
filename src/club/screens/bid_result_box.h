#pragma once
// The answer to a bid or a purchase (TForm61): a refusal with OK, or the salary a player demands
// for moving down, with a button that accepts it (accepted) and one that declines (rejected). Esc
// declines: it never commits a deal. Reads the request's Text (the refusal shown), or its Player,
// Amount (his demanded salary, fixed point) and Kind (the multiple of his salary) for a demand.
#include "platform/game_form.h"
#include "state/screen_request.h"

class GradientButton;
class QLabel;

class TForm61 : public GameForm {
    Q_OBJECT
public:
    TForm61(const ScreenRequest &request, QWidget *parent = nullptr);

    QLabel *label1 = nullptr;
    GradientButton *bt2 = nullptr;     // OK, or accepts the demand
    GradientButton *btconf = nullptr;  // declines the demand
};
