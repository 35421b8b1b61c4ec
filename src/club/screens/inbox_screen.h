#pragma once
// The inbox (TForm62): the club's mails newest first, the text of the one selected, which is then
// read, and the answer panel of a mail that asks for one. Reads the request's Team (the current
// club when it is -1); the main window counts the unread mails again when it closes.
#include <cstdint>

#include "platform/game_form.h"
#include "state/screen_request.h"

class GradientButton;
class NxGrid;
class QTextEdit;
class QWidget;

class TForm62 : public GameForm {
    Q_OBJECT
public:
    TForm62(const ScreenRequest &request, QWidget *parent);

    void grid1Select(int row);
    void AnswerClick();

    NxGrid *grid1 = nullptr;
    QTextEdit *memo1 = nullptr;
    QWidget *Panel1 = nullptr;
    GradientButton *XiButton1 = nullptr;
    GradientButton *XiButton2 = nullptr;
    GradientButton *bt1 = nullptr;

private:
    int32_t club_;
    int32_t selectedMail_ = -1;
};
