#pragma once
// The list of human coaches (TForm50): a coach without a club may leave, and while a slot of the
// six is free a new coach may join, named in TForm51. The commands are club/careers.h.
#include "platform/game_form.h"

class GradientButton;
class NxGrid;

class TForm50 : public GameForm {
    Q_OBJECT
public:
    explicit TForm50(QWidget *parent = nullptr);

    NxGrid *list1 = nullptr;
    GradientButton *bt1 = nullptr, *bt2 = nullptr, *XiButton2 = nullptr;

private:
    void Fill();
    void Remove();
    void Add();
};
