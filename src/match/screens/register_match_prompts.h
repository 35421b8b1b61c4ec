#pragma once
// The match port on Qt: the penalty dialogs (TForm34, TForm54), the injury dialog (TForm53) and the
// shoot-out dialogs (TForm37 ordering the kickers, TForm38 the kicks), each run through RunModal
// over the active window. A dialog that ends without an answer leaves the choice to the computer.
#include <QPointer>
#include <functional>

#include "match/match_prompts.h"

class GameForm;
class QWidget;

class QtMatchPrompts : public MatchPrompts {
public:
    ~QtMatchPrompts() override;

    int32_t ChoosePenaltyKicker(const PenaltyDialogRequest &request) override;
    bool ShowPenaltyKick(const PenaltyDialogRequest &request) override;
    void ShowPenaltyOutcome(int32_t text) override;
    int32_t ChooseInjurySubstitute(const InjuryDialogRequest &request) override;
    ShootoutOutcome PlayShootout(const ShootoutRequest &request) override;

private:
    // A penalty dialog that has run and waits for the outcome of its kick.
    void KeepForOutcome(GameForm *form, std::function<void(int32_t)> show);
    void DropUnshownOutcome();

    QPointer<GameForm> awaitingOutcome_;
    std::function<void(int32_t)> showOutcome_;
};
