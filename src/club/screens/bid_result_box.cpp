/*
 * Lays out one fixed dialog in one of two forms, chosen once in the constructor from the request's
 * Player and Kind, and lets the caller read the answer from the dialog's result.
 */
#include "club/screens/bid_result_box.h"

#include <QLabel>

#include "club/market_deals.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"

namespace {
constexpr int TextAcceptDemand = 564, TextDeclineDemand = 565;
}

TForm61::TForm61(const ScreenRequest &request, QWidget *parent) : GameForm(parent) {
    StyleForm(*this, 395, 241, DialogGreen());
    SetStayOnTop(true);
    // Kind 2 with a player set gives a demand; Kind 0 or 1 falls back to the plain text, even when
    // a player is named.
    const bool demand = request.Player > 0 && request.Kind > 1;
    const QString text = demand ? QString::fromStdU16String(SalaryDemandText(
                                      {request.Player, request.Amount, request.Kind}))
                                : QString::fromStdU16String(request.Text);
    label1 = AddLabel(this, "label1", {20, 24, 355, 140}, text, {Qt::white, 10, true, Qt::AlignCenter, true});
    bt2 = AddButton(this, "bt2", {demand ? 40 : 137, 184, 120, 32}, demand ? LanguageString(TextAcceptDemand) : "OK");
    btconf = AddButton(this, "btconf", {235, 184, 120, 32}, LanguageString(TextDeclineDemand));
    btconf->SetColours(QColor(180, 70, 55), QColor(110, 25, 20));
    btconf->setVisible(demand);
    // A plain OK rejects, so Accepted can mean nothing but an agreed demand.
    connect(bt2, &GradientButton::clicked, this, demand ? &QDialog::accept : &QDialog::reject);
    connect(btconf, &GradientButton::clicked, this, &QDialog::reject);
    SetEscapeAction([this] { reject(); });
}
