/*
 * Runs the auction screen as a loop over one AuctionSeries, which holds the rules and the phase
 * while the form shows its state and passes bids in. StartAuction leads to ShowAuction, which
 * opens the bidding page or the result page by the phase. Each bid goes through PlaceBid, which
 * moves on to the next bidder or to ShowResult. The result page starts one of two single-shot
 * timers, leading to NextAuction or to EndAuctions, where the screen closes or hands over to the
 * main window.
 */
#include "club/screens/auction_screen.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>

#include "platform/dialog_parts.h"
#include "platform/form_style.h"
#include "platform/game_timers.h"
#include "platform/gradient_button.h"
#include "platform/html_captions.h"
#include "platform/html_label.h"
#include "platform/large_screen.h"
#include "platform/picture_list.h"
#include "platform/record_display.h"
#include "platform/screen_registry.h"
#include "platform/shared_pictures.h"
#include "platform/short_date.h"
#include "state/language.h"
#include "state/money.h"
#include "state/tables.h"
#include "state/text_format.h"

namespace {
constexpr int Width = 800, Height = 600;
constexpr int PauseMs = 2500;
constexpr int TextSold = 373, TextUnsold = 372;

QString Wide(int64_t n) { return QString::fromStdU16String(FormatNumberWide(n)); }

// Places a card label on a grid of two columns, 330 apart, and rows 26 apart: row 3, column 1
// lands at x 390, y 208.
QLabel *CardLabel(QWidget *parent, const QString &name, int row, int column = 0) {
    return AddLabel(parent, name, {60 + column * 330, 130 + row * 26, 320, 22}, {}, {.pointSize = 10, .bold = true});
}

QString Caption(int text, const QString &value) { return LanguageString(text) + " " + value; }
}  // namespace

TForm23::TForm23(const ScreenRequest &request, QWidget *parent) : GameForm(parent), request_(request) {
    StyleForm(*this, Width, Height, DarkGreen());
    SetSwallowAltF4(true);
    const bool own = request.Player >= 0;
    // A player number of 0 or more makes this the coach's own auction, with the requested amount
    // converted from currency to units as the minimum price. Otherwise the series takes its length
    // from the global AuctionsLeft.
    series_ = std::make_unique<AuctionSeries>(
        own ? AuctionSetup{.OwnPlayer = request.Player, .MinimumPrice = CurrencyToUnits(request.Amount)}
            : AuctionSetup{.AuctionsLeft = AuctionsLeft});
    // The coach's own auction holds his main window: nothing there may touch the player meanwhile.
    if (own) setWindowModality(Qt::ApplicationModal);
    // The controls and both timers must exist before StartAuction is tried below, since
    // ShowAuction fills the labels and can reach ShowResult, which starts a timer.
    CreateControls();
    ScaleLargeScreen(this);
    Timer1 = new GameTimer(this);
    Timer1->SetSingleShot(true);
    Timer1->OnTick([this] { EndAuctions(); });
    Timer2 = new GameTimer(this);
    Timer2->SetSingleShot(true);
    Timer2->OnTick([this] { NextAuction(); });
    if (series_->StartAuction())
        ShowAuction();
    else
        Timer1->Start(0);  // no player to offer: back to the main window as soon as the screen stands
}

TForm23::~TForm23() = default;

void TForm23::CreateControls() {
    label32 = AddHtmlLabel(this, "label32", {0, 16, Width, 34}, CentredShadowed(LanguageString(368)), 18, TitleYellow());
    escudo = AddPictureBox(this, "escudo", {60, 62, 56, 56}, {});
    l1 = AddLabel(this, "l1", {126, 76, 600, 24}, {}, {.pointSize = 12, .bold = true});
    jlnome = CardLabel(this, "jlnome", 0);
    jlpos = CardLabel(this, "jlpos", 1);
    jlforca = CardLabel(this, "jlforca", 2);
    jlage = CardLabel(this, "jlage", 3);
    label6 = CardLabel(this, "label6", 4);
    jlsalario = CardLabel(this, "jlsalario", 5);
    jlj = CardLabel(this, "jlj", 0, 1);
    jlg = CardLabel(this, "jlg", 1, 1);
    jlca = CardLabel(this, "jlca", 2, 1);
    jlenergia = CardLabel(this, "jlenergia", 3, 1);
    Image1 = AddPictureBox(this, "Image1", {390, 236, 24, 16}, {});
    jlpais = AddLabel(this, "jlpais", {420, 234, 300, 22}, {}, {.pointSize = 10, .bold = true});
    jlpasse = AddLabel(this, "jlpasse", {60, 296, 660, 26}, {}, {.colour = TitleYellow(), .pointSize = 13, .bold = true});
    jlstatus = AddLabel(this, "jlstatus", {60, 326, 660, 22}, {}, {.colour = QColor(255, 128, 128), .bold = true});

    Notebook1 = new QStackedWidget(this);
    Notebook1->setObjectName("Notebook1");
    Notebook1->setGeometry(40, 360, 720, 220);
    auto *bidding = new QWidget(Notebook1);
    AddLabel(bidding, "label2", {20, 4, 680, 22}, LanguageString(371), {.colour = TitleYellow(), .pointSize = 11, .bold = true});
    label15 = AddLabel(bidding, "label15", {20, 32, 680, 22}, {}, {.pointSize = 10, .bold = true});
    AddLabel(bidding, "TntLabel9", {20, 66, 200, 22}, LanguageString(374));
    Edit1 = new QLineEdit(bidding);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(230, 64, 100, 24);
    // Bids are typed in thousands, so five digits allow at most 99999, a bid of 99,999,000.
    Edit1->setMaxLength(5);
    Edit1->setFont(GameFont(10));
    Label18 = AddLabel(bidding, "Label18", {340, 66, 200, 22}, {}, {.colour = TitleYellow(), .bold = true});
    chbutton1 = AddButton(bidding, "chbutton1", {230, 100, 140, 30}, LanguageString(375));
    label7 = AddLabel(bidding, "label7", {20, 140, 680, 22}, LanguageString(376), {.colour = QColor(255, 128, 128), .bold = true});
    label17 = AddLabel(bidding, "label17", {20, 164, 680, 22}, LanguageString(377), {.colour = QColor(255, 128, 128), .bold = true});
    label7->hide();
    label17->hide();
    auto *result = new QWidget(Notebook1);
    result->setObjectName("resultado");
    escudo2 = AddPictureBox(result, "escudo2", {20, 20, 64, 64}, {});
    label16 = AddLabel(result, "label16", {100, 40, 600, 26}, {}, {.colour = TitleYellow(), .pointSize = 13, .bold = true});
    // The order of adding sets the page numbers used elsewhere: 0 for bidding, 1 for the result.
    Notebook1->addWidget(bidding);
    Notebook1->addWidget(result);

    // Echoes the full sum while the coach types: 250 shows as 250 thousand written out. An emptied
    // field clears the echo, and text that is not a number leaves it unchanged.
    connect(Edit1, &QLineEdit::textChanged, this, [this](const QString &text) {
        bool number = false;
        const qlonglong thousands = text.toLongLong(&number);
        if (text.isEmpty()) Label18->clear();
        else if (number) Label18->setText(Wide(thousands * 1000));
    });
    connect(chbutton1, &GradientButton::clicked, this, [this] { PlaceBid(); });
}

// Fills the whole card from the player and seller the series holds now, so it must follow a
// successful StartAuction.
void TForm23::ShowAuction() {
    Notebook1->setCurrentIndex(0);
    const int32_t player = series_->Player();
    const TPlayer &p = Players[static_cast<std::size_t>(player)];
    const int32_t seller = series_->Seller();
    l1->setText(TeamName(seller) + " " + LanguageString(370) + ":");
    escudo->setPixmap(TeamCrest(seller));
    jlnome->setText(PlayerName(player));
    // Positions outside 0 to 4 leave the label empty instead of reading past the names.
    jlpos->setText(p.Position >= 0 && p.Position < 5 ? QString::fromStdU16String(PositionNames[static_cast<std::size_t>(p.Position)]) : QString());
    jlforca->setText(Caption(49, QString::number(p.Strength)));
    jlage->setText(Caption(50, QString::number(p.Age)));
    const auto trait = [](int32_t t) {
        return t >= 0 && static_cast<std::size_t>(t) < TraitLongNames.size() ? QString::fromStdU16String(TraitLongNames[static_cast<std::size_t>(t)]) : QString();
    };
    label6->setText(Caption(54, trait(p.Characteristic1) + "/" + trait(p.Characteristic2)));
    jlsalario->setText(Caption(51, "$" + QString::fromStdString(FormatNumber(CurrencyToUnits(p.Salary)))));
    // Deliberate: the card's games and goals read 0 for every player.
    jlj->setText(Caption(53, "0"));
    jlg->setText("0");
    const int kind = GameState.CurrentKind;
    // Yellow cards are kept per competition kind; a current kind outside the range shows 0.
    jlca->setText(QString::number(PerKind<int32_t>::InRange(kind) ? p.YellowCards[kind] : 0));
    jlenergia->setText(Caption(132, QString::number(p.Energy) + "%"));
    jlpais->setText(CountryNameString(p.Nationality));
    Image1->setPixmap(CountryFlags().Picture(p.Nationality));
    jlpasse->setText(Caption(369, "$" + Wide(series_->AskingPrice())));
    // Text 0 means nothing to report and hides the line. Text 60 wraps the number of games between
    // two language texts, 62 is followed by a date, and any other text stands alone.
    const AuctionCardStatus status = AuctionCardStatusOf(player);
    jlstatus->setVisible(status.Text != 0);
    if (status.Text == 60) jlstatus->setText(LanguageString(60) + " " + QString::number(status.Games) + " " + LanguageString(61));
    else if (status.Text == 62) jlstatus->setText(LanguageString(62) + " " + FormatShortDate(status.InjuredUntil));
    else if (status.Text != 0) jlstatus->setText(LanguageString(status.Text));
    // The phase decides the page, so an auction that is already settled goes straight to its
    // result and pause.
    if (series_->Phase() == AuctionPhase::Bidding)
        ShowBidder();
    else
        ShowResult();
}

// Called again for each new bidder: it reads the club from the series, shows its coach and cash,
// and empties the field so that the last bidder's figure is not left for the next one. A coach
// index outside the table gives an empty name.
void TForm23::ShowBidder() {
    const int32_t club = series_->Bidder();
    const TTeam &team = Teams[static_cast<std::size_t>(club)];
    const QString coach = team.Coach >= 0 && static_cast<std::size_t>(team.Coach) < Coaches.size()
                              ? RecordText(Coaches[static_cast<std::size_t>(team.Coach)].Name)
                              : QString();
    label15->setText(coach + " (" + TeamName(club) + ") - " + LanguageString(307) + " $" + Wide(CurrencyToUnits(team.Cash)));
    Edit1->clear();
    Edit1->setFocus();
}

void TForm23::PlaceBid() {
    label7->hide();
    label17->hide();
    // Starts as true so that an empty field, which skips the conversion, counts as a valid bid of
    // 0.
    bool number = true;
    const QString text = Edit1->text();
    const qlonglong thousands = text.isEmpty() ? 0 : text.toLongLong(&number);
    // Text that is not a number is ignored and the same bidder stays; a bid after the decision is
    // ignored too.
    if (!number || series_->Phase() != AuctionPhase::Bidding) return;
    const BidAnswer answer = series_->PlaceBid(thousands * 1000);
    // A bid above the club's cash returns early, leaving the typed figure and the bidder in place
    // for another try.
    if (answer == BidAnswer::AboveCash) {
        label7->show();
        return;
    }
    // Unlike the case above, this message does not stop the flow: the screen goes on to whatever
    // bidder or result the series now holds.
    if (answer == BidAnswer::InDebt) label17->show();
    Label18->clear();
    if (series_->Phase() == AuctionPhase::Bidding)
        ShowBidder();
    else
        ShowResult();
}

// Shows the outcome and starts the pause that drives the next step. An unsold player has no buyer,
// so the crest is cleared instead of looked up.
void TForm23::ShowResult() {
    Notebook1->setCurrentIndex(1);
    const AuctionOutcome &o = series_->Outcome();
    if (o.Verdict == AuctionVerdict::Unsold) {
        escudo2->clear();
        label16->setText(LanguageString(TextUnsold));
    } else {
        escudo2->setPixmap(TeamCrest(o.Buyer));
        label16->setText(LanguageString(TextSold) + " " + TeamName(o.Buyer) + " ($" + Wide(o.Price) + ")");
    }
    // One pause after each decision, so the next step runs once.
    (series_->HasNextAuction() ? Timer2 : Timer1)->Start(PauseMs);
}

void TForm23::NextAuction() {
    Edit1->clear();
    escudo2->clear();
    // The series can fail to start another auction even after announcing one; the screen then ends
    // at once, without a second pause.
    if (series_->StartAuction())
        ShowAuction();
    else
        EndAuctions();
}

void TForm23::EndAuctions() {
    // Makes the ending run once, so the opener is not redrawn twice and the main window is not
    // requested twice.
    if (ended_) return;
    ended_ = true;
    if (series_->Own()) {
        // The own auction has its main window still open beneath it, so that window is told to
        // redraw and this one closes. A computer series has to request the main window instead.
        if (request_.RedrawOpener) request_.RedrawOpener(true, true);
        close();
        return;
    }
    ScreenRequest next{.Screen = ScreenId::MainWindow, .Team = GameState.CurrentClub, .Kind = GameState.CurrentKind};
    next.Cursor = ScreenCursor::HourglassWhileCreated;
    HandOverScreen(*this, next);
}

void TForm23::closeEvent(QCloseEvent *event) {
    // Resets the shared auction player on closing, before the base class handles the event.
    AuctionPlayer = -1;
    GameForm::closeEvent(event);
}
