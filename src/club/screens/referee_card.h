#pragma once
// The card of the referee whose icon the coach clicked (TForm80): his name and two ratings. Reads
// the request's Kind, the referee's number 1..42.
#include "platform/game_form.h"
#include "state/screen_request.h"

class CylinderGauge;
class GradientButton;
class QLabel;

class TForm80 : public GameForm {
    Q_OBJECT
public:
    TForm80(const ScreenRequest &request, QWidget *parent);

    QLabel *Label1 = nullptr;
    CylinderGauge *gp1 = nullptr;
    CylinderGauge *gp2 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    GradientButton *bt3 = nullptr;
};
