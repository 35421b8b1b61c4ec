#pragma once
// The national-team window (TForm75), the hot seat of the national-team days: the team whose turn
// it is, its squad, today's opponent and stage; Play opens the line-up screen in national mode,
// which hands the turn to the next human national team still in or starts the round. F2 saves, F3
// opens the options. Opened on the request's day; the team is the first one still in.
#include "platform/game_form.h"

class GradientButton;
class NxGrid;
class QLabel;
class QMenu;
class QWidget;

class TForm75 : public GameForm {
    Q_OBJECT
public:
    explicit TForm75(QWidget *parent = nullptr);
    void RefreshNationalWindow();

    QWidget *Panel1 = nullptr;
    QLabel *label5 = nullptr, *label6 = nullptr, *label21 = nullptr, *label22 = nullptr, *Label1 = nullptr,
           *Label3 = nullptr, *escudo = nullptr, *Image2 = nullptr;
    NxGrid *gridview1 = nullptr;
    GradientButton *btjogar = nullptr, *thumb1 = nullptr, *thumb2 = nullptr;
    QMenu *PopupMenu2 = nullptr;

protected:
    bool FormKeyDown(QKeyEvent *event) override;

private:
    void PlayClick();
    void Save();
};
