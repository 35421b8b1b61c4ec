#pragma once
// Players leaving the game: the retire dialog (TForm48), where the coach retires a player of his
// and names the youth who takes his place, and the notice (TForm72) that a veteran has left.
// Both read the request's Player.
#include <cstdint>

#include "platform/game_form.h"
#include "state/screen_request.h"

class GradientButton;
class QComboBox;
class QLabel;
class QLineEdit;

class TForm48 : public GameForm {
    Q_OBJECT
public:
    TForm48(const ScreenRequest &request, QWidget *parent);

    void XiButton1Click();
    // The youth who came in, -1 until then (the main window shows him).
    int32_t Youth() const { return youth_; }

    QLabel *Label2 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QComboBox *combopos = nullptr;
    GradientButton *XiButton1 = nullptr;
    GradientButton *CHButton1 = nullptr;

private:
    int32_t player_;
    int32_t youth_ = -1;
};

class TForm72 : public GameForm {
    Q_OBJECT
public:
    TForm72(const ScreenRequest &request, QWidget *parent);

    QLabel *Label3 = nullptr;
    GradientButton *bt3 = nullptr;
};
