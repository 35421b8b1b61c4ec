/*
 * Negotiates a contract across two dialogs. The first parses the typed salary, sends it with the
 * chosen length to OfferContract and acts on the answer: close, stay open for another try, or open
 * the second dialog with the player's demand. The second signs through ApplyContract, and its
 * accepted result closes the first as well. Salaries are whole units in the edit and in the
 * offer's result, but fixed point in player records and screen requests, so they are converted at
 * each crossing.
 */
#include "club/screens/contract_dialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "club/club_rows.h"
#include "club/contract_renewal.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/message_boxes.h"
#include "platform/money_text.h"
#include "platform/screen_registry.h"
#include "platform/short_date.h"
#include "platform/up_down.h"
#include "state/calendar_date.h"
#include "state/codepage.h"
#include "state/money.h"

namespace {
constexpr int OfferWidth = 380, OfferHeight = 250;
constexpr int DemandWidth = 320, DemandHeight = 130;
const LabelStyle Caption{Qt::white, 9, true};

// The index is the row in the length list, so the order of the list's items must match: 1 gives
// twelve months, 2 twenty-four, and any other value, including -1, six.
ContractLength LengthOf(int index) {
    return index == 1 ? ContractLength::TwelveMonths
                      : index == 2 ? ContractLength::TwentyFourMonths : ContractLength::SixMonths;
}
}  // namespace

TForm24::TForm24(const ScreenRequest &request, QWidget *parent) : GameForm(parent), player_(request.Player) {
    StyleForm(*this, OfferWidth, OfferHeight, DialogGreen());
    SetStayOnTop(true);
    SetFreeOnClose(true);
    SetEscapeAction([this] { reject(); });
    // May be null; the dialog then still opens, with an empty name and a salary of 0.
    const TPlayer *player = PlayerRow(player_);
    label32 = AddLabel(this, "label32", {0, 8, OfferWidth, 24}, LanguageString(378), {TitleYellow(), 11, true, Qt::AlignCenter});
    Label1 = AddLabel(this, "Label1", {16, 40, OfferWidth - 32, 20},
                      player ? QString::fromStdU16String(Cp1252ToUtf16(player->Name.view())) : QString(), Caption);
    QString contract = LanguageString(56);
    // A contract that ends today still shows its date; one that ended earlier keeps the text set
    // above.
    if (player && player->ContractEnd >= CurrentDate())
        contract = LanguageString(55) + ":" + FormatShortDate(player->ContractEnd);
    label7 = AddLabel(this, "label7", {16, 62, OfferWidth - 32, 20}, contract);
    AddLabel(this, "TntLabel1", {16, 88, 170, 20}, LanguageString(52) + ":", Caption);
    const int64_t salary = player ? CurrencyToUnits(player->Salary) : 0;
    Label3 = AddLabel(this, "Label3", {190, 88, 170, 20}, MoneyText(salary));
    AddLabel(this, "TntLabel2", {16, 116, 170, 22}, LanguageString(379), Caption);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(190, 116, 110, 22);
    // The limit counts characters, so the highest offer that can be typed is 9999999.
    Edit1->setMaxLength(7);
    UpDown1 = new UpDown(this);
    UpDown1->setObjectName("UpDown1");
    UpDown1->setGeometry(302, 116, 18, 22);
    AddLabel(this, "TntLabel3", {16, 146, 170, 22}, LanguageString(380), Caption);
    combom = AddComboBox<QComboBox>(this, "combom", {190, 146, 130, 22});
    for (int text : {381, 382, 383}) combom->addItem(LanguageString(text));
    combom->setCurrentIndex(0);
    bt3 = AddButton(this, "bt3", {OfferWidth / 2 + 10, 196, 140, 32}, LanguageString(385));
    CHButton1 = AddButton(this, "CHButton1", {OfferWidth / 2 - 150, 196, 140, 32}, LanguageString(384));
    CHButton1->setEnabled(false);
    connect(Edit1, &QLineEdit::textChanged, this, &TForm24::Edit1Change);
    connect(UpDown1, &UpDown::stepped, this, &TForm24::UpDown1Click);
    connect(CHButton1, &GradientButton::clicked, this, &TForm24::CHButton1Click);
    connect(bt3, &GradientButton::clicked, this, &QDialog::reject);
    // Comes after the connections so that the change signal runs Edit1Change and the offer button
    // matches the salary filled in.
    Edit1->setText(QString::number(salary));
}

void TForm24::Edit1Change() { CHButton1->setEnabled(ParseContractOffer(Edit1->text().toStdU16String()).has_value()); }

void TForm24::UpDown1Click(bool up) {
    bool number = false;
    const qlonglong offer = Edit1->text().toLongLong(&number);
    // Text that is no number, such as an empty edit, steps from 0. Setting the text also runs
    // Edit1Change, which updates the offer button.
    Edit1->setText(QString::number(StepContractOffer(number ? offer : 0, up)));
}

void TForm24::CHButton1Click() {
    const std::optional<int64_t> offer = ParseContractOffer(Edit1->text().toStdU16String());
    // Parsed again rather than relying on the button's state, since the value is dereferenced
    // below.
    if (!offer) return;
    const int length = combom->currentIndex();
    const ContractOfferResult result = OfferContract(player_, *offer, LengthOf(length));
    switch (result.Answer) {
        case OfferAnswer::Accepted: accept(); break;
        case OfferAnswer::FarTooHigh:
            // The amount shown is five times the demand: a demand of 2000 gives 10000. The dialog
            // stays open for a lower offer.
            ShowMessageBox(LanguageString(389) + " " + MoneyText(5 * result.Demand), MessageIcon::Warning, this);
            break;
        case OfferAnswer::CounterDemand: {
            // Kind carries the list row, not a ContractLength, because the demand dialog maps it
            // through LengthOf itself.
            const ScreenOutcome answer = OpenScreen(
                {.Screen = ScreenId::ContractDemand, .Player = player_, .Kind = length, .Amount = UnitsToCurrency(result.Demand)},
                this);
            // If the demand is declined, this dialog stays open with the last offer still in the
            // edit.
            if (answer.Result == QDialog::Accepted) accept();
            break;
        }
        // A refusal ends the talks by closing the dialog, unlike an offer that is far too high.
        case OfferAnswer::Refused: reject(); break;
    }
}

TForm25::TForm25(const ScreenRequest &request, QWidget *parent)
    : GameForm(parent), player_(request.Player), length_(request.Kind), demand_(CurrencyToUnits(request.Amount)) {
    StyleForm(*this, DemandWidth, DemandHeight, DialogGreen());
    SetStayOnTop(true);
    SetFreeOnClose(true);
    SetSwallowAltF4(true);
    // Esc never signs: it declines, as the decline button does.
    SetEscapeAction([this] { reject(); });
    label1 = AddLabel(this, "label1", {12, 12, DemandWidth - 24, 36}, LanguageString(386),
                      {Qt::white, 9, true, Qt::AlignCenter, true});
    Label2 = AddLabel(this, "Label2", {12, 50, DemandWidth - 24, 22}, MoneyText(demand_),
                      {TitleYellow(), 11, true, Qt::AlignCenter});
    button1 = AddButton(this, "button1", {DemandWidth / 2 - 130, 84, 120, 32}, LanguageString(387));
    button2 = AddButton(this, "button2", {DemandWidth / 2 + 10, 84, 120, 32}, LanguageString(388));
    connect(button1, &GradientButton::clicked, this, &TForm25::button1Click);
    connect(button2, &GradientButton::clicked, this, &QDialog::reject);
}

void TForm25::button1Click() {
    // Signs at the same demand_ the label shows. If the contract cannot be applied the dialog ends
    // as rejected, so the offer dialog stays open as after a decline.
    if (ApplyContract(player_, demand_, LengthOf(length_)).Done) accept();
    else reject();
}
