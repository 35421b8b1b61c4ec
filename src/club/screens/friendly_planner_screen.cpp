/*
 * Arranges friendlies one at a time in guided steps: picking a day enables the opponents, and
 * picking an opponent enables the button. Arrange then asks for a proposal, has it confirmed in
 * another dialog and books it, and each outcome is written to Label4. The vectors days_ and
 * opponents_ run parallel to the rows of their lists, so a list and its vector must change
 * together. After a booking the free days are read again and the dialog stays open for the next
 * one.
 */
#include "club/screens/friendly_planner_screen.h"

#include <QComboBox>
#include <QLabel>

#include "club/friendly_planner.h"
#include "match/friendly_booking.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/record_display.h"
#include "platform/screen_registry.h"
#include "platform/short_date.h"
#include "state/money.h"
#include "state/tables.h"
#include "state/text_format.h"

TForm81::TForm81(const ScreenRequest &request, QWidget *parent)
    : GameForm(parent), club_(request.Team), preseason_(request.Kind == 1) {
    StyleForm(*this, 440, 300, DialogGreen());
    AddLabel(this, "Label1", {16, 8, 370, 24}, LanguageString(preseason_ ? 685 : 684), {TitleYellow(), 12, true});
    AddLabel(this, "Label6", {16, 34, 408, 20}, "(" + TeamName(club_) + ")", {Qt::white, 10, true});
    Label7 = AddLabel(this, "Label7", {16, 56, 408, 20}, {}, {TitleYellow(), 9, true});
    AddLabel(this, "TntLabel1", {16, 84, 120, 22}, LanguageString(687));
    AddLabel(this, "TntLabel2", {16, 116, 120, 22}, LanguageString(688));
    AddLabel(this, "TntLabel3", {16, 148, 120, 22}, LanguageString(689));
    combo1 = AddComboBox<QComboBox>(this, "combo1", {140, 84, 284, 24});
    ComboBox1 = AddComboBox<QComboBox>(this, "ComboBox1", {140, 116, 284, 24});
    combo3 = AddComboBox<QComboBox>(this, "combo3", {140, 148, 284, 24});
    // The order counts: Arrange reads row 1 as a home match. Row 0 is selected from the start.
    combo3->addItems({LanguageString(691), LanguageString(690)});
    opponents_ = FriendlyOpponents(club_);
    for (int32_t team : opponents_) ComboBox1->addItem(TeamName(team));
    // Qt selects the first item added to an empty list, so the selection is cleared to make the
    // player choose.
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEnabled(false);
    bt1 = AddButton(this, "bt1", {140, 186, 160, 34}, LanguageString(692));
    bt1->setEnabled(false);
    Label4 = AddLabel(this, "Label4", {16, 228, 408, 40}, {}, {Qt::white, 10, true, Qt::AlignLeft, true});
    XiButton1 = AddButton(this, "XiButton1", {390, 8, 34, 26}, "X");
    FillFreeDates();
    // The activated signal comes only from the player's own choice, so refilling the list in code
    // does not enable the opponents.
    connect(combo1, &QComboBox::activated, this, [this] {
        ComboBox1->setEnabled(true);
        Label4->hide();
    });
    connect(ComboBox1, &QComboBox::activated, this, [this] { bt1->setEnabled(true); });
    connect(bt1, &GradientButton::clicked, this, &TForm81::Arrange);
    connect(XiButton1, &GradientButton::clicked, this, &QDialog::reject);
    SetEscapeAction([this] { reject(); });
}

void TForm81::FillFreeDates() {
    // The leading colons call the free function; without them the name would mean this method.
    const FreeFriendlyDays free = ::FillFreeDates(club_, preseason_);
    days_ = free.Days;
    Label7->setText(free.HasNotice ? LanguageString(686) + " " + FormatShortDate(free.NoticeDate) : QString());
    combo1->clear();
    for (int32_t day : days_) combo1->addItem(FormatShortDate(Calendar[day].Date));
    combo1->setCurrentIndex(-1);
}

void TForm81::Arrange() {
    const int dayRow = combo1->currentIndex(), opponentRow = ComboBox1->currentIndex();
    // Either list may have nothing selected, which gives -1 and must not reach the vectors.
    if (dayRow < 0 || opponentRow < 0) return;
    const int32_t day = days_[static_cast<std::size_t>(dayRow)];
    const int32_t opponent = opponents_[static_cast<std::size_t>(opponentRow)];
    const bool home = combo3->currentIndex() == 1;
    Label4->show();
    const FriendlyProposal proposal = ProposeFriendly(club_, day, opponent, home);
    const QString fee = QString::fromStdString(GroupThousands(proposal.Fee));
    // The refusal number is also the number of its language text. Both refusals return with the
    // selections kept, so another opponent or day can be tried.
    if (proposal.RefusalText == 693) {
        Label4->setText(TeamName(opponent) + " " + LanguageString(693));
        return;
    }
    if (proposal.RefusalText == 695) {
        Label4->setText(LanguageString(695) + " :" + fee);
        return;
    }
    const ScreenOutcome answer = OpenScreen(
        {.Screen = ScreenId::FriendlyConfirmation, .OtherTeam = opponent, .Amount = UnitsToCurrency(proposal.Fee)}, this);
    // The booking is attempted only after the confirmation is accepted. A declined confirmation
    // and a failed booking show the same text.
    if (answer.Result != QDialog::Accepted || !BookFriendly(club_, day, opponent, home).Done) {
        Label4->setText(LanguageString(694));
        return;
    }
    Label4->setText(LanguageString(696));
    // The controls are reset by hand, as changing a selection in code does not fire activated; the
    // next friendly starts again from the day.
    bt1->setEnabled(false);
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEnabled(false);
    FillFreeDates();
}
