/*
 * Shows a club's stadium with its ticket prices, and plans and orders an expansion. TForm8 redraws
 * from the team row after a price step and after the planner closes, so its labels follow the
 * tables. TForm10 works in two steps: a calculation quotes cost and date for the seats asked, and
 * only a successful quote reveals the build button. The quoted seats are kept in quoted_ and are
 * what the order uses.
 */
#include "club/screens/stadium_dialogs.h"

#include <QLabel>
#include <QLineEdit>

#include "club/club_rows.h"
#include "club/stadium.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/html_label.h"
#include "platform/money_text.h"
#include "platform/screen_registry.h"
#include "platform/short_date.h"
#include "platform/up_down.h"
#include "state/codepage.h"
#include "state/tables.h"
#include "state/text_format.h"

namespace {
constexpr int StadiumWidth = 520, StadiumHeight = 280;
constexpr int PlannerWidth = 460, PlannerHeight = 300;
// These name tables are indexed by s from 0 to 3, which stands for sector s + 1. The numbers
// inside the names do not follow that order, so an entry's place in the table is what counts.
const char *const CapacityNames[] = {"label14", "label12", "label13", "Label28"};
const char *const PriceNames[] = {"label18", "label16", "label17", "Label33"};
const char *const UpDownNames[] = {"upg", "upa", "upc", "upcm"};
const char *const ReferenceNames[] = {"Label22", "Label20", "Label21", "Label34"};
const char *const SeatBoxNames[] = {"Editg", "Edita", "Editc", "Editcm"};
const char *const RoomNames[] = {"Labelmg", "Labelma", "Labelmc", "Labelmcm"};
const LabelStyle Heading{TitleYellow(), 9, true};

// A negative Team in the request means the current club.
int32_t ClubOf(const ScreenRequest &request) { return request.Team >= 0 ? request.Team : GameState.CurrentClub; }
// Null for an id that is not a club; callers test it before reading the row.
const TTeam *TeamRow(int32_t club) { return IsClub(club) ? &Teams[static_cast<std::size_t>(club)] : nullptr; }
QString Plain(int64_t n) { return QString::fromStdString(FormatNumber(n)).trimmed(); }
QString Dollars(int64_t n) { return "$" + QString::number(n); }
}  // namespace

TForm8::TForm8(const ScreenRequest &request, QWidget *parent) : GameForm(parent), club_(ClubOf(request)) {
    StyleForm(*this, StadiumWidth, StadiumHeight, DialogGreen());
    SetFreeOnClose(true);
    SetEscapeAction([this] { reject(); });
    label1 = AddLabel(this, "label1", {0, 8, StadiumWidth, 24}, {}, {TitleYellow(), 11, true, Qt::AlignCenter});
    bt3 = AddButton(this, "bt3", {StadiumWidth - 34, 6, 26, 24}, "X");
    AddLabel(this, "TntLabel2", {16, 44, 180, 20}, LanguageString(718), Heading);
    AddLabel(this, "TntLabel1", {210, 44, 150, 20}, LanguageString(723), Heading);
    AddLabel(this, "TntLabel11", {380, 44, 130, 20}, LanguageString(724), Heading);
    const TTeam *team = TeamRow(club_);
    // The loop counts sectors from 0 while the team's arrays are read from 1. For s = 2 the row
    // sits at height 132, uses text 721 and shows sector 3.
    for (int s = 0; s < 4; ++s) {
        const int top = 72 + 30 * s;
        AddLabel(this, QString("TntLabel%1").arg(3 + s), {16, top, 90, 22}, LanguageString(719 + s));
        CapacityLabels[s] = AddLabel(this, CapacityNames[s], {106, top, 90, 22}, {});
        // These names count down from TntLabel10 to TntLabel7, so they do not collide with
        // TntLabel3 to TntLabel6 in the capacity column.
        AddLabel(this, QString("TntLabel%1").arg(10 - s), {210, top, 80, 22}, LanguageString(719 + s));
        PriceLabels[s] = AddLabel(this, PriceNames[s], {292, top, 50, 22}, {});
        PriceUpDowns[s] = new UpDown(this);
        PriceUpDowns[s]->setObjectName(UpDownNames[s]);
        PriceUpDowns[s]->setGeometry(344, top, 18, 22);
        // s is captured by value because the click comes long after the loop has ended; PriceClick
        // takes the sector from 1 to 4.
        connect(PriceUpDowns[s], &UpDown::stepped, this, [this, s](bool up) { PriceClick(s + 1, up); });
        // A missing club or a division outside 0 to 4 uses row 0, which keeps the index into
        // ReferenceTicketPrices in range.
        const int division = team && team->Division >= 0 && team->Division <= 4 ? team->Division : 0;
        ReferenceLabels[s] = AddLabel(this, ReferenceNames[s], {380, top, 100, 22},
                                      Dollars(ReferenceTicketPrices[division][s + 1]));
    }
    Label2 = AddLabel(this, "Label2", {16, 200, StadiumWidth - 32, 22}, {}, {TitleYellow(), 9, true});
    bt1 = AddButton(this, "bt1", {StadiumWidth / 2 - 100, 232, 200, 32}, LanguageString(726));
    connect(bt1, &GradientButton::clicked, this, &TForm8::bt1Click);
    connect(bt3, &GradientButton::clicked, this, &QDialog::reject);
    // Fills the labels created empty above, so it has to come after all of them exist.
    ShowStadium();
}

// Reads everything afresh from the tables, so it can be called after any change. Without a club
// row it returns and leaves the labels as they were.
void TForm8::ShowStadium() {
    const TTeam *team = TeamRow(club_);
    if (!team) return;
    int64_t seats = 0;
    for (int s = 0; s < 4; ++s) {
        // Adds up the heading's total: sectors of 10000, 5000, 3000 and 200 give 18200 seats.
        seats += team->Capacity[s + 1];
        CapacityLabels[s]->setText(Plain(team->Capacity[s + 1]));
        PriceLabels[s]->setText(Dollars(team->TicketPrice[s + 1]));
    }
    label1->setText(QString::fromStdU16String(Cp1252ToUtf16(team->StadiumName.view())) + " - " + Plain(seats) + " " +
                    LanguageString(725));
    // A club has at most one works under way: while it runs there is no planner.
    const int32_t pending = PendingExpansion(club_);
    // An index of 0 is a valid entry of StadiumExpansions, so the test is against negative values.
    // The date label and the planner button share this spot in the flow: one shows exactly when
    // the other is hidden.
    Label2->setVisible(pending >= 0);
    bt1->setVisible(pending < 0);
    if (pending >= 0)
        Label2->setText(LanguageString(727) + ":" + FormatShortDate(StadiumExpansions[static_cast<std::size_t>(pending)].ReadyDate));
}

void TForm8::PriceClick(int sector, bool up) {
    // The price moves by one step per click, and the form is redrawn only when StepTicketPrice
    // reports a change.
    if (StepTicketPrice(club_, sector, up ? 1 : -1)) ShowStadium();
}

void TForm8::bt1Click() {
    OpenScreen({.Screen = ScreenId::StadiumExpansion, .Team = club_}, this);
    // The planner is modal, so this runs after it has closed; an order placed there now swaps the
    // button for the completion date.
    ShowStadium();
}

TForm10::TForm10(const ScreenRequest &request, QWidget *parent) : GameForm(parent), club_(ClubOf(request)) {
    StyleForm(*this, PlannerWidth, PlannerHeight, DialogGreen());
    SetFreeOnClose(true);
    SetEscapeAction([this] { reject(); });
    AddLabel(this, "label32", {0, 8, PlannerWidth, 24}, LanguageString(726), {TitleYellow(), 11, true, Qt::AlignCenter});
    bt3 = AddButton(this, "bt3", {PlannerWidth - 34, 6, 26, 24}, "X");
    const TTeam *team = TeamRow(club_);
    // Takes the sector number from 1 to 4, unlike the loop variable below, and gives 0 without a
    // club.
    const auto capacity = [team](int s) { return QString::number(team ? team->Capacity[s] : 0); };
    label2 = new HtmlLabel(this);
    label2->setObjectName("label2");
    label2->setGeometry(16, 38, PlannerWidth - 32, 36);
    label2->SetTextColour(Qt::white);
    label2->SetHtml("<b>" + LanguageString(718) + ":</b> " + LanguageString(719) + " " + capacity(1) + " " +
                    LanguageString(720) + " " + capacity(2) + "<br>" + LanguageString(721) + " " + capacity(3) + " " +
                    LanguageString(722) + " " + capacity(4));
    AddLabel(this, "TntLabel1", {16, 80, PlannerWidth - 32, 20}, LanguageString(729), Heading);
    const int column = (PlannerWidth - 32) / 4;
    for (int s = 0; s < 4; ++s) {
        const int left = 16 + column * s;
        AddLabel(this, QString("TntLabel%1").arg(2 + s), {left, 104, column - 8, 20}, LanguageString(719 + s));
        SeatBoxes[s] = new QLineEdit(this);
        SeatBoxes[s]->setObjectName(SeatBoxNames[s]);
        SeatBoxes[s]->setGeometry(left, 126, column - 12, 22);
        // The fourth sector's box takes four characters, at most 9999 seats; the others take six.
        SeatBoxes[s]->setMaxLength(s == 3 ? 4 : 6);
        // The room left is the season's cap less the present capacity: a cap of 20000 with 15000
        // seats built shows 5000. It is only displayed; AskedSeats does not limit the input to it.
        const int32_t room = team ? SectorCapacityCap(GameState.Season, s + 1) - team->Capacity[s + 1] : 0;
        RoomLabels[s] = AddLabel(this, RoomNames[s], {left, 150, column - 4, 20},
                                 "(" + LanguageString(728) + " " + Plain(room) + ")", {Qt::white, 8});
    }
    xibutton1 = AddButton(this, "xibutton1", {16, 182, 130, 32}, LanguageString(730));
    label1 = AddLabel(this, "label1", {160, 178, PlannerWidth - 176, 48}, {}, {TitleYellow(), 9, true, Qt::AlignLeft | Qt::AlignVCenter, true});
    btconstruir = AddButton(this, "btconstruir", {PlannerWidth / 2 - 70, 244, 140, 34}, LanguageString(731));
    // Stays hidden until a calculation succeeds, so no order can be placed before quoted_ has been
    // filled.
    btconstruir->hide();
    connect(xibutton1, &GradientButton::clicked, this, &TForm10::xibutton1Click);
    connect(btconstruir, &GradientButton::clicked, this, &TForm10::btconstruirClick);
    connect(bt3, &GradientButton::clicked, this, &QDialog::reject);
}

// A box that holds no whole number above 0 asks for no seats.
std::array<int32_t, 4> TForm10::AskedSeats() const {
    std::array<int32_t, 4> seats{};
    for (int s = 0; s < 4; ++s) {
        bool number = false;
        // toInt clears number for text that is not a whole number. Boxes holding "500", "", "-3"
        // and "abc" therefore give 500, 0, 0 and 0.
        const int value = SeatBoxes[s]->text().toInt(&number);
        seats[s] = number && value > 0 ? value : 0;
    }
    return seats;
}

void TForm10::xibutton1Click() {
    // The previous quote is withdrawn first, so a failed calculation cannot leave an old price or
    // the build button on show.
    label1->clear();
    btconstruir->hide();
    const ExpansionQuote quote = QuoteExpansion(club_, AskedSeats());
    if (!quote.Ok) {
        // A text id of 0 means the refusal has no message, and the label stays empty.
        if (quote.Text) label1->setText(LanguageString(quote.Text));
        return;
    }
    // Keeps the seats that belong to the cost shown, so later typing in the boxes does not alter
    // the order.
    quoted_ = quote.Seats;
    label1->setText(LanguageString(732) + ": " + MoneyText(quote.Cost) + "\n" + LanguageString(733) + ":" +
                    FormatShortDate(quote.ReadyDate));
    btconstruir->show();
}

// The order is made from the seats of the last calculation, not from what the boxes hold now.
void TForm10::btconstruirClick() {
    const MoneyCommandResult result = OrderStadiumExpansion(club_, quoted_);
    if (result.Done) {
        accept();
        return;
    }
    // A refused order leaves the dialog and the build button in place; its message, if it has one,
    // replaces the quote.
    if (result.Text) label1->setText(LanguageString(result.Text));
}
