#pragma once
// The save-name dialog (TForm40): asks for the name of a new saved game. Names that could leave
// the saves folder are refused, and a name that begins an existing save's name is only taken after
// the overwrite question (TForm41).
#include <string>

#include "platform/game_form.h"

class GradientButton;
class QLabel;
class QLineEdit;

class TForm40 : public GameForm {
    Q_OBJECT
public:
    explicit TForm40(QWidget *parent = nullptr);

    // The save name chosen (the typed name + ".s10"); empty while none was confirmed.
    const std::string &ChosenName() const { return chosenName_; }
    std::string OutcomeText() const override { return chosenName_; }
    // Confirms the typed name: refused with a message when it is not a plain file name or holds a
    // character the saved record cannot store, asked about when it begins an existing save's name,
    // else taken.
    void bt1Click();

    QLabel *TntLabel1 = nullptr;  // title
    QLabel *TntLabel2 = nullptr;  // prompt
    QLineEdit *Edit1 = nullptr;
    GradientButton *bt1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::string chosenName_;
};

