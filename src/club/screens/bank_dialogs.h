#pragma once
// The bank (TForm28), where the coach borrows or repays in steps, and the finance report
// (TForm22), the season statement of his club. Both read the request's Team (the current club
// when it is -1).
#include <cstdint>

#include "platform/game_form.h"
#include "state/screen_request.h"

class GradientButton;
class QLabel;

class TForm28 : public GameForm {
    Q_OBJECT
public:
    TForm28(const ScreenRequest &request, QWidget *parent);

    void bt1Click();
    void bt2Click();

    QLabel *label32 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label7 = nullptr;
    GradientButton *bt1 = nullptr;
    GradientButton *bt2 = nullptr;
    GradientButton *bt3 = nullptr;

private:
    void ShowLoan();
    int32_t club_;
};

class TForm22 : public GameForm {
    Q_OBJECT
public:
    TForm22(const ScreenRequest &request, QWidget *parent);

    QLabel *label32 = nullptr;
    GradientButton *XiButton2 = nullptr;
};
