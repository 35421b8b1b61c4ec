#pragma once
// The friendly planner of a club (TForm81): a free day, an opponent and the venue, then Arrange,
// which asks the confirmation with its fee (TForm84) and books the friendly. The request's Team is
// the club; Kind 1 opens the pre-season mode (days only up to the first league day).
#include <cstdint>
#include <vector>

#include "platform/game_form.h"
#include "state/screen_request.h"

class GradientButton;
class QComboBox;
class QLabel;

class TForm81 : public GameForm {
    Q_OBJECT
public:
    TForm81(const ScreenRequest &request, QWidget *parent = nullptr);

    QComboBox *combo1 = nullptr, *ComboBox1 = nullptr, *combo3 = nullptr;
    QLabel *Label4 = nullptr, *Label7 = nullptr;
    GradientButton *bt1 = nullptr, *XiButton1 = nullptr;

private:
    void FillFreeDates();
    void Arrange();

    int32_t club_;
    bool preseason_;
    std::vector<int32_t> days_, opponents_;
};
