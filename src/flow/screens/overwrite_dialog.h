#pragma once
// The question before a new save takes a name that begins an existing save's name (TForm41):
// accepted for yes, rejected for no.
#include "platform/game_form.h"

class GradientButton;
class QLabel;

class TForm41 : public GameForm {
    Q_OBJECT
public:
    explicit TForm41(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;              // the question
    GradientButton *bt1 = nullptr;         // yes
    GradientButton *TntBitBtn1 = nullptr;  // no
};
