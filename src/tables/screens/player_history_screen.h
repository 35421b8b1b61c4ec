#pragma once
// The match history of a player (TForm16): his career table by season and club, page by page, and
// the matches of this season he started or came on in with his rating; a double click on a match
// opens it in the match viewer.
#include "platform/game_form.h"

class GradientButton;
class HtmlLabel;
class NxGrid;

class TForm16 : public GameForm {
    Q_OBJECT
public:
    // player: the player shown; below 1 none (the captions alone).
    explicit TForm16(int player, QWidget *parent = nullptr);

    HtmlLabel *HTMLabel1 = nullptr, *label32 = nullptr, *UniHTMLabel1 = nullptr, *infojt = nullptr;
    GradientButton *XiButton1 = nullptr, *XiButton2 = nullptr, *XiButton3 = nullptr;
    NxGrid *gridview1 = nullptr;

    int FirstRowShown() const { return firstRow_; }

private:
    void ShowCareerPage(int first);
    void CollectPlayerMatches();
    void OpenSelectedMatch();

    int player_;
    int firstRow_ = 0, nextRow_ = -1;
};
