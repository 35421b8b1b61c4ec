/*
 * Fills a small card from the referee table, using the number passed in the request's Kind.
 * Everything is set once in the constructor, and the card changes nothing in the game. Escape and
 * the X button both end it as rejected.
 */
#include "club/screens/referee_card.h"

#include <QLabel>

#include "platform/cylinder_gauge.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "state/codepage.h"
#include "state/fixed_tables.h"

namespace {
constexpr int FormWidth = 280, FormHeight = 130;

// The gauge runs up to 5 and shows no text of its own, which is why the constructor puts a label
// with the number beside each one.
CylinderGauge *AddGauge(QWidget *parent, const QString &name, const QRect &geometry, int value) {
    auto *gauge = new CylinderGauge(parent);
    gauge->setObjectName(name);
    gauge->setGeometry(geometry);
    gauge->SetMaximum(5);
    gauge->SetShowText(false);
    gauge->SetValue(value);
    return gauge;
}
}  // namespace

TForm80::TForm80(const ScreenRequest &request, QWidget *parent) : GameForm(parent) {
    StyleForm(*this, FormWidth, FormHeight, DialogGreen());
    SetFreeOnClose(true);
    SetEscapeAction([this] { reject(); });
    const int number = request.Kind;
    // Numbers count from 1 and the table from 0, so referee 1 is Referees[0]. The check comes
    // before the table is read: 0 or a number above Count gives a default record, and the card
    // still opens.
    const bool known = number >= 1 && number <= decltype(Referees)::Count;
    const arbitro_ referee = known ? Referees[number - 1] : arbitro_{};
    Label1 = AddLabel(this, "Label1", {0, 10, FormWidth, 24}, QString::fromStdU16String(Cp1252ToUtf16(referee.Name)),
                      {TitleYellow(), 11, true, Qt::AlignCenter});
    AddLabel(this, "label7", {16, 48, 90, 22}, LanguageString(682), {Qt::white, 9, true});
    gp1 = AddGauge(this, "gp1", {110, 50, 120, 18}, referee.Rating);
    Label4 = AddLabel(this, "Label4", {238, 48, 30, 22}, QString::number(referee.Rating));
    AddLabel(this, "TntLabel1", {16, 82, 90, 22}, LanguageString(683), {Qt::white, 9, true});
    gp2 = AddGauge(this, "gp2", {110, 84, 120, 18}, referee.SecondRating);
    Label5 = AddLabel(this, "Label5", {238, 82, 30, 22}, QString::number(referee.SecondRating));
    // A borderless card needs its own way out.
    bt3 = AddButton(this, "bt3", {FormWidth - 30, 4, 24, 22}, "X");
    connect(bt3, &GradientButton::clicked, this, &QDialog::reject);
}
