/*
 * Builds two small dialogs on a club's money. The bank dialog keeps its club number and, after
 * each borrow or repay, reads the loan again through ShowLoan, so labels and buttons follow the
 * stored finances. The report dialog reads its rows once in the constructor and sizes itself to
 * fit them, keeping no club afterwards.
 */
#include "club/screens/bank_dialogs.h"

#include <QLabel>

#include "club/bank.h"
#include "club/club_rows.h"
#include "club/finance_report.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/money_text.h"
#include "state/tables.h"

namespace {
constexpr int BankWidth = 340, BankHeight = 170;
constexpr int ReportWidth = 380, ReportRowHeight = 20, ReportTop = 40;

// Club 0 is a valid request; a negative number falls back to the current club.
int32_t ClubOf(const ScreenRequest &request) { return request.Team >= 0 ? request.Team : GameState.CurrentClub; }
}  // namespace

TForm28::TForm28(const ScreenRequest &request, QWidget *parent) : GameForm(parent), club_(ClubOf(request)) {
    StyleForm(*this, BankWidth, BankHeight, DialogGreen());
    SetStayOnTop(true);
    SetFreeOnClose(true);
    SetEscapeAction([this] { reject(); });
    label32 = AddLabel(this, "label32", {0, 8, BankWidth, 24}, LanguageString(110), {TitleYellow(), 11, true, Qt::AlignCenter});
    bt3 = AddButton(this, "bt3", {BankWidth - 34, 6, 26, 24}, "X");
    AddLabel(this, "TntLabel2", {20, 44, 150, 20}, LanguageString(402), {Qt::white, 9, true});
    Label6 = AddLabel(this, "Label6", {170, 44, 150, 20}, {});
    AddLabel(this, "TntLabel1", {20, 68, 150, 20}, LanguageString(403), {Qt::white, 9, true});
    Label7 = AddLabel(this, "Label7", {170, 68, 150, 20}, {});
    bt1 = AddButton(this, "bt1", {20, 110, 145, 34}, LanguageString(404));
    bt2 = AddButton(this, "bt2", {BankWidth - 165, 110, 145, 34}, LanguageString(405));
    connect(bt1, &GradientButton::clicked, this, &TForm28::bt1Click);
    connect(bt2, &GradientButton::clicked, this, &TForm28::bt2Click);
    connect(bt3, &GradientButton::clicked, this, &QDialog::reject);
    // Must come after the labels and buttons are made, as it writes to them.
    ShowLoan();
}

// Both figures keep their "$" after every step (the dialog used to drop it after the first).
void TForm28::ShowLoan() {
    const TFinance *finance = FinanceOf(club_);
    // A club without a finance record shows a loan of 0 and the interest worked out on 0.
    const int64_t loan = finance ? finance->Loan : 0;
    Label6->setText(MoneyText(loan));
    Label7->setText(MoneyText(LoanInterest(loan)));
    // Asked again after every step, so a button goes grey as soon as its limit is reached and
    // comes back when the other step makes room.
    bt1->setEnabled(CanBorrow(club_));
    bt2->setEnabled(CanRepay(club_));
}

void TForm28::bt1Click() {
    BorrowFromBank(club_);
    ShowLoan();
}

void TForm28::bt2Click() {
    RepayToBank(club_);
    ShowLoan();
}

TForm22::TForm22(const ScreenRequest &request, QWidget *parent) : GameForm(parent) {
    const std::vector<FinanceReportRow> rows = FinanceReportRows(ClubOf(request));
    // The rows are fetched before the form is styled because their number sets the height: 10 rows
    // give 40 + 200 + 16 = 256.
    const int height = ReportTop + static_cast<int>(rows.size()) * ReportRowHeight + 16;
    StyleForm(*this, ReportWidth, height, DialogGreen());
    SetFreeOnClose(true);
    SetEscapeAction([this] { reject(); });
    label32 = AddLabel(this, "label32", {0, 8, ReportWidth, 24}, LanguageString(109), {TitleYellow(), 11, true, Qt::AlignCenter});
    XiButton2 = AddButton(this, "XiButton2", {ReportWidth - 34, 6, 26, 24}, "X");
    connect(XiButton2, &GradientButton::clicked, this, &QDialog::reject);
    int top = ReportTop;
    int line = 0;
    for (const FinanceReportRow &row : rows) {
        // The running number keeps the object names distinct: the first row gives row0caption and,
        // unless it is a heading, row0value.
        const QString name = QString("row%1").arg(line++);
        // Headings are yellow and bold; the row with caption 357 is bold too but stays white.
        const LabelStyle style{row.Heading ? TitleYellow() : Qt::white, 9, row.Heading || row.Caption == 357};
        AddLabel(this, name + "caption", {16, top, 220, ReportRowHeight}, " " + LanguageString(row.Caption), style);
        // Headings carry no amount. The value column runs from 236 to 364, leaving the same margin
        // of 16 on the right as the captions have on the left.
        if (!row.Heading)
            AddLabel(this, name + "value", {236, top, ReportWidth - 252, ReportRowHeight}, MoneyText(row.Amount),
                     {style.colour, 9, style.bold, Qt::AlignRight | Qt::AlignVCenter});
        top += ReportRowHeight;
    }
}
