#pragma once
// The team editor's move dialog (TForm79): the player selected on the main screen into another club
// file. It keeps the club and slot it was opened on; the move button is enabled for a club with a
// free place. Not modal: the main screen stays usable and redraws when this dialog has moved him.
#include <cstdint>

#include "platform/game_form.h"
#include "platform/picture_list.h"
#include "state/screen_request.h"

class GradientButton;
class NxGrid;
class QLabel;

class TForm79 : public GameForm {
    Q_OBJECT
public:
    TForm79(const ScreenRequest &request, QWidget *parent);

    void grid1Select(int row);
    void XiButton1Click();

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    NxGrid *grid1 = nullptr;
    GradientButton *XiButton1 = nullptr;
    GradientButton *XiButton2 = nullptr;

private:
    int32_t fromClub_;
    int32_t slot_;
    int32_t target_ = -1;
};
