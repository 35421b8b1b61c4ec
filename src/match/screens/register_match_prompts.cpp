/*
 * Runs the match's questions to the coach as modal dialogs and returns their answers. A penalty
 * takes two calls: the first runs the dialog and keeps it alive with a function that can show a
 * result, and ShowPenaltyOutcome later calls that function. At most one dialog is kept, and each
 * new prompt first drops one whose outcome was not shown.
 */
#include "match/screens/register_match_prompts.h"

#include <QApplication>
#include <memory>

#include "match/screens/injury_dialog.h"
#include "match/screens/penalty_against_dialog.h"
#include "match/screens/penalty_kicker_dialog.h"
#include "match/screens/shootout_dialog.h"
#include "match/screens/shootout_order_dialog.h"
#include "platform/modal_runner.h"

namespace {
QWidget *Owner() { return QApplication::activeWindow(); }
}  // namespace

QtMatchPrompts::~QtMatchPrompts() { DropUnshownOutcome(); }

void QtMatchPrompts::KeepForOutcome(GameForm *form, std::function<void(int32_t)> show) {
    awaitingOutcome_ = form;
    showOutcome_ = std::move(show);
}

void QtMatchPrompts::DropUnshownOutcome() {
    // The QPointer turns null when the dialog is destroyed elsewhere, for example with its parent
    // window, and deleting null does nothing.
    delete awaitingOutcome_.data();
    awaitingOutcome_ = nullptr;
    showOutcome_ = nullptr;
}

int32_t QtMatchPrompts::ChoosePenaltyKicker(const PenaltyDialogRequest &request) {
    DropUnshownOutcome();
    auto form = std::make_unique<TForm34>(request, Owner());
    // On this path the unique_ptr frees the dialog, so no outcome will be shown for it.
    if (RunModal(*form) != QDialog::Accepted || form->ChosenTaker() < 0) return ComputerDecides;
    const int32_t taker = form->ChosenTaker();
    TForm34 *kept = form.release();
    KeepForOutcome(kept, [kept](int32_t text) { kept->ShowOutcome(text); });
    return taker;
}

bool QtMatchPrompts::ShowPenaltyKick(const PenaltyDialogRequest &request) {
    DropUnshownOutcome();
    auto form = std::make_unique<TForm54>(request, Owner());
    if (RunModal(*form) != QDialog::Accepted) return false;
    TForm54 *kept = form.release();
    KeepForOutcome(kept, [kept](int32_t text) { kept->ShowOutcome(text); });
    return true;
}

void QtMatchPrompts::ShowPenaltyOutcome(int32_t text) {
    if (!awaitingOutcome_ || !showOutcome_) return;
    // From here the dialog frees itself once the game goes on.
    std::function<void(int32_t)> show = std::move(showOutcome_);
    // Both members are emptied before the call, so a later DropUnshownOutcome cannot delete the
    // dialog while it shows the outcome.
    awaitingOutcome_ = nullptr;
    showOutcome_ = nullptr;
    show(text);
}

int32_t QtMatchPrompts::ChooseInjurySubstitute(const InjuryDialogRequest &request) {
    DropUnshownOutcome();
    TForm53 form(request, Owner());
    if (RunModal(form) != QDialog::Accepted) return ComputerDecides;
    return form.Choice();
}

ShootoutOutcome QtMatchPrompts::PlayShootout(const ShootoutRequest &request) {
    DropUnshownOutcome();
    auto playKicks = [&request](const KickOrder &home, const KickOrder &away) {
        TForm38 kicks(request, home, away, Owner());
        RunModal(kicks);
        return kicks.Outcome();
    };
    // With no human side there is no order to ask for: the kicks run at once with two empty
    // orders.
    if (!request.HomeHuman && !request.AwayHuman) return playKicks({}, {});
    TForm37 order(request, playKicks, Owner());
    RunModal(order);
    return order.Outcome();
}
