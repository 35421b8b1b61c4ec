#pragma once
// An injured player of a side that a human coaches (TForm53): the coach picks his substitute among
// the bench players the game offers. With nobody to offer the dialog shows only "OK", which takes
// the side's remaining substitutions away.
#include <cstdint>

#include "match/match_prompts.h"
#include "platform/game_form.h"

class GradientButton;
class HtmlLabel;
class NxGrid;
class QLabel;

class TForm53 : public GameForm {
    Q_OBJECT
public:
    explicit TForm53(const InjuryDialogRequest &request, QWidget *parent = nullptr);

    // The substitute chosen; -1 for none (nobody offered).
    int32_t Choice() const { return choice_; }

    HtmlLabel *label32 = nullptr;    // title
    HtmlLabel *TntLabel1 = nullptr;  // the coach's prompt
    QLabel *Label2 = nullptr;        // the injured player, his position letter and his team
    NxGrid *ListView1 = nullptr;     // the substitutes offered: estrela, nome, posicao, forca, energia, id
    GradientButton *bt1 = nullptr;

protected:
    bool FormKeyDown(QKeyEvent *event) override;

private:
    void FillList(const InjuryDialogRequest &request);
    void bt1Click();

    int32_t choice_ = -1;
};
