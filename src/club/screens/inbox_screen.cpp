/*
 * Lists a club's mails in a grid and shows the body of the one selected. The constructor fills the
 * grid once; grid1Select then loads the text, marks the mail read and shows the answer panel if it
 * is called for. selectedMail_ carries the choice over to AnswerClick. Rows are not rebuilt while
 * the form is open, so a change to a mail has to be painted on its row by hand.
 */
#include "club/screens/inbox_screen.h"

#include <QTextEdit>

#include "club/inbox.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/nx_grid.h"
#include "platform/shared_pictures.h"
#include "state/tables.h"

namespace {
constexpr int FormWidth = 620, FormHeight = 460;
// The columns whose weight tells read from unread; the constructor sets them bold and grid1Select
// clears the same set.
const char *const TextColumns[] = {"assunto", "from", "nxdata"};

QString Wide(const std::u16string &text) { return QString::fromStdU16String(text); }
}  // namespace

TForm62::TForm62(const ScreenRequest &request, QWidget *parent)
    : GameForm(parent), club_(request.Team >= 0 ? request.Team : GameState.CurrentClub) {
    StyleForm(*this, FormWidth, FormHeight, DialogGreen());
    SetFreeOnClose(true);
    SetEscapeAction([this] { reject(); });
    AddLabel(this, "label2", {0, 8, FormWidth, 24}, LanguageString(566), {TitleYellow(), 12, true, Qt::AlignCenter});
    bt1 = AddButton(this, "bt1", {FormWidth - 34, 6, 26, 24}, "X");
    connect(bt1, &GradientButton::clicked, this, &QDialog::reject);
    grid1 = new NxGrid(this);
    grid1->setObjectName("grid1");
    grid1->setGeometry(12, 40, FormWidth - 24, 220);
    grid1->AddColumn("id", GridColumnKind::Number);
    grid1->AddColumn("lido", GridColumnKind::Image);
    grid1->AddColumn("assunto", GridColumnKind::Text, LanguageString(566));
    grid1->AddColumn("from", GridColumnKind::Text);
    grid1->AddColumn("nxdata", GridColumnKind::Date);
    grid1->SetColumnVisible("id", false);
    grid1->SetPictures("lido", &TickPictures());
    grid1->SetColumnWidth("lido", 24);
    grid1->SetColumnWidth("assunto", 300);
    grid1->SetColumnWidth("from", 150);
    grid1->SetColumnWidth("nxdata", 96);
    grid1->SetHeaderVisible(false);
    for (int32_t mail : InboxMails(club_)) {
        const TMail &row = Mails[static_cast<std::size_t>(mail)];
        const int r = grid1->AddRow();
        // The hidden id is the mail's index in Mails, which later leads from a selected row back
        // to its record.
        grid1->SetNumber("id", r, mail);
        // The value picks a picture from TickPictures: 1 for read, 0 for unread.
        grid1->SetNumber("lido", r, row.Read ? 1 : 0);
        grid1->SetCell("assunto", r, Wide(MailSubjectLine(mail)));
        grid1->SetCell("from", r, Wide(MailSenderName(mail)));
        grid1->SetDate("nxdata", r, row.Date);
        for (const char *column : TextColumns) grid1->SetCellBold(column, r, row.Read == 0);
    }
    // Connected after the rows are in, since grid1Select uses memo1 and Panel1, which are still
    // null at this point.
    connect(grid1, &NxGrid::rowSelected, this, &TForm62::grid1Select);
    memo1 = new QTextEdit(this);
    memo1->setObjectName("memo1");
    memo1->setGeometry(12, 268, FormWidth - 24, 120);
    memo1->setReadOnly(true);
    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(12, 396, FormWidth - 24, 52);
    AddLabel(Panel1, "label7", {0, 0, FormWidth - 24, 20}, LanguageString(567), {Qt::white, 9, true});
    XiButton1 = AddButton(Panel1, "XiButton1", {0, 22, 100, 28}, LanguageString(491));
    XiButton2 = AddButton(Panel1, "XiButton2", {110, 22, 100, 28}, LanguageString(492));
    connect(XiButton1, &GradientButton::clicked, this, &TForm62::AnswerClick);
    connect(XiButton2, &GradientButton::clicked, this, &TForm62::AnswerClick);
    Panel1->hide();
}

void TForm62::grid1Select(int row) {
    // Losing the selection keeps the last mail on show and selectedMail_ as it was.
    if (row < 0) return;
    selectedMail_ = grid1->CellInt("id", row);
    memo1->setPlainText(Wide(MailBodyText(selectedMail_)));
    // The result of ReadMail decides the panel both ways, so a mail that wants no answer also
    // hides a panel left over from the previous selection.
    Panel1->setVisible(ReadMail(selectedMail_));
    // The grid holds its own copy of the read state, so tick and bold are brought into line here.
    grid1->SetNumber("lido", row, 1);
    for (const char *column : TextColumns) grid1->SetCellBold(column, row, false);
}

// Yes and no are one answer: the appeal is heard of no more.
void TForm62::AnswerClick() {
    // The panel stays hidden until grid1Select has stored a mail, so the starting value -1 does
    // not get here by a click.
    AnswerMail(selectedMail_);
    Panel1->hide();
}
