#pragma once
// A penalty kicked by a computer side at a side that a human coaches (TForm54): the taker is named
// and the kick announced in two steps of 2,000 ms; the game then decides it and the dialog shows the
// outcome through the pause that follows. Nothing to choose, so nothing can hold it up.
#include <cstdint>

#include "match/match_prompts.h"
#include "platform/game_form.h"

class GameTimer;
class HtmlLabel;
class QLabel;

class TForm54 : public GameForm {
    Q_OBJECT
public:
    explicit TForm54(const PenaltyDialogRequest &request, QWidget *parent = nullptr);

    // Language text `text` in place of the announcement, shown until the game goes on after its pause.
    void ShowOutcome(int32_t text);

    HtmlLabel *label32 = nullptr;  // title
    QLabel *escudo = nullptr;      // the kicking team's crest
    HtmlLabel *label2 = nullptr;   // the taker and the announcement, then the outcome

protected:
    bool FormKeyDown(QKeyEvent *event) override;

private:
    void Announce(const QString &text);

    GameTimer *Timer1 = nullptr;
    GameTimer *Timer2 = nullptr;
};
