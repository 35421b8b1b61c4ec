#pragma once
// The kicking order of a shoot-out (TForm37): the coach of a human side moves his players on the
// pitch, one by one (">>") or all at once, into the order they kick in; with two human sides the
// home coach orders first, then the away coach. Confirming the last order plays the shoot-out
// (the shoot-out dialog, run by whoever opened this one), after which this dialog closes too.
#include <functional>
#include <vector>

#include "match/match_prompts.h"
#include "match/shootout_kicks.h"
#include "platform/game_form.h"

class GradientButton;
class HtmlLabel;
class NxGrid;
class QLabel;

class TForm37 : public GameForm {
    Q_OBJECT
public:
    // Plays the shoot-out from the two orders (a computer side's order empty) and gives its outcome.
    using PlayShootout = std::function<ShootoutOutcome(const KickOrder &home, const KickOrder &away)>;

    TForm37(const ShootoutRequest &request, PlayShootout play, QWidget *parent = nullptr);

    ShootoutOutcome Outcome() const { return outcome_; }
    // The team whose order the lists show now.
    int32_t OrderingTeam() const { return orderingTeam_; }

    HtmlLabel *label7 = nullptr;     // title
    QLabel *TntLabel1 = nullptr;     // above the players still to place
    QLabel *TntLabel2 = nullptr;     // above the kicking order
    QLabel *escudo1 = nullptr;       // the crest of the ordering team
    NxGrid *l1 = nullptr;            // players still to place: posicao, estrela, nome, forca, energia, id
    NxGrid *l2 = nullptr;            // the kicking order: grupo, estrela, nome, forca, energia, id
    GradientButton *XiButton2 = nullptr;  // ">>": the selected player kicks next
    GradientButton *bt1 = nullptr;        // every player left, in reverse
    GradientButton *btp = nullptr;        // confirm the order

private:
    void ShowTeam(int32_t team);
    void MoveToOrder(int row);
    void XiButton2Click();
    void bt1Click();
    void btpClick();
    std::vector<int32_t> OrderShown() const;

    ShootoutRequest request_;
    PlayShootout play_;
    bool bothHuman_ = false;
    int pass_ = 1;
    int32_t orderingTeam_ = -1;
    KickOrder homeOrder_{};
    ShootoutOutcome outcome_;
};
