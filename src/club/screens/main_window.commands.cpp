// What the main window's buttons, clickable labels and pictures, keys and menu items do: each gives
// a command to the core and acts on its answer, opening the command's screen through the registry.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>

#include "club/screens/main_window.h"
#include "flow/main_window_commands.h"
#include "flow/start_menu_actions.h"
#include "platform/gradient_button.h"
#include "platform/html_label.h"
#include "platform/message_box_form.h"
#include "platform/nx_grid.h"
#include "platform/picture_label.h"
#include "platform/screen_registry.h"
#include "platform/web_page.h"
#include "state/language.h"
#include "state/tables.h"

namespace {
// A key as the core reads it: F1..F12, a letter, and the modifiers held.
MainKey KeyOf(const QKeyEvent &event) {
    // F5 gives FunctionKey 5 and the C key gives Letter u'C'. Qt reports the same code for a
    // letter with or without Shift, so the letter is a capital and Shift is told by its own flag.
    // Other keys leave both fields at their defaults.
    MainKey key;
    const int code = event.key();
    if (code >= Qt::Key_F1 && code <= Qt::Key_F12) key.FunctionKey = code - Qt::Key_F1 + 1;
    if (code >= Qt::Key_A && code <= Qt::Key_Z) key.Letter = static_cast<char16_t>(u'A' + (code - Qt::Key_A));
    const Qt::KeyboardModifiers held = event.modifiers();
    key.Ctrl = held & Qt::ControlModifier;
    key.Alt = held & Qt::AltModifier;
    key.Shift = held & Qt::ShiftModifier;
    return key;
}
}  // namespace

// Wires the widgets to Run, so they must exist before this is called. The handlers capture the
// window alone and read clubLink_ and opponentLink_ at the moment of the click, so they follow
// later changes to those members.
void TForm13::ConnectCommands() {
    connect(btjogar, &GradientButton::clicked, this, [this] { Run(MainCommand::Play); });
    connect(btvender, &GradientButton::clicked, this, [this] { Run(MainCommand::SellPlayer); });
    connect(btalterasal, &GradientButton::clicked, this, [this] { Run(MainCommand::ContractOffer); });
    connect(btaposenta, &GradientButton::clicked, this, [this] { Run(MainCommand::RetirePlayer); });
    connect(Button4, &GradientButton::clicked, this, [this] { Run(MainCommand::TakeOffTransferList); });
    for (PictureLabel *mail : {imgj}) connect(mail, &PictureLabel::clicked, this, [this] { Run(MainCommand::Inbox); });
    connect(label32, &HtmlLabel::clicked, this, [this] { Run(MainCommand::Inbox); });
    connect(Image9, &PictureLabel::clicked, this, [this] { Run(MainCommand::FinanceReport); });
    connect(labmoney, &HtmlLabel::clicked, this, [this] { Run(MainCommand::FinanceReport); });
    connect(Image10, &PictureLabel::clicked, this, [this] { Run(MainCommand::ClubColours); });
    connect(lb_cores, &HtmlLabel::clicked, this, [this] { Run(MainCommand::ClubColours); });
    connect(lb_tec, &HtmlLabel::clicked, this, [this] { Run(MainCommand::CoachCareer); });
    connect(Image4, &PictureLabel::clicked, this, [this] { Run(MainCommand::PlayerHistory); });
    connect(lb_conft1, &HtmlLabel::clicked, this, [this] { Run(MainCommand::ClubRecord, clubLink_); });
    connect(lb_conft2, &HtmlLabel::clicked, this, [this] { Run(MainCommand::ClubRecord, opponentLink_); });
    connect(lb_conf3, &HtmlLabel::clicked, this, [this] { Run(MainCommand::HeadToHead); });
    connect(Image13, &PictureLabel::clicked, this, [this] { Run(MainCommand::HeadToHeadPanel); });
    connect(icon_arbitro, &PictureLabel::clicked, this, [this] { Run(MainCommand::RefereeCard); });
    connect(Label23, &HtmlLabel::clicked, this, [this] { Run(MainCommand::WebLink); });
    Label23->SetHtml(QString::fromStdU16String(WebLinkText()));
    Label23->setEnabled(WebLinkEnabled());
    // The row number is ignored in favour of SelectedPlayer, so the info shown goes by the same
    // player that Run hands to the core.
    connect(gridview1, &NxGrid::rowSelected, this, [this](int) {
        ShowPlayerInfo(SelectedPlayer());
        UpdatePlayerButtons();
    });
    connect(gridview1, &NxGrid::rowDoubleClicked, this, [this](int) {
        if (SelectedPlayer() > 0) Run(MainCommand::PlayerHistory);
    });
    connect(gridview1, &NxGrid::headerClicked, this, &TForm13::gridview1HeaderClick);
    connect(gridview1, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        const int row = gridview1->rowAt(at.y());
        // The row under the pointer is selected first, because Run works on the selected player. A
        // click below the last row keeps the earlier selection.
        if (row >= 0) gridview1->SelectRow(row);
        if (SelectedPlayer() > 0) PopupMenu1->popup(gridview1->viewport()->mapToGlobal(at));
    });
}

void TForm13::PopUp(MainMenu menu, QPoint at) {
    QMenu *popup = menu == MainMenu::Game      ? Popupmenu2
                   : menu == MainMenu::Coaches ? PopupMenu3
                   : menu == MainMenu::Clubs   ? PopupMenu4
                   : menu == MainMenu::Matches ? PopupMenu7
                   : menu == MainMenu::Money   ? PopupMenu6
                                               : PopupMenu1;
    // The point is in window coordinates and has to be turned into screen ones. popup returns at
    // once without waiting for a choice.
    popup->popup(mapToGlobal(at));
}

// The common way in for buttons, keys and bar zones. Commands the window handles itself return
// from the switch; the rest go to RunMainCommand and its answer to ActOn. clickedClub matters only
// to the core's commands, menuAt only to those that open a menu.
void TForm13::Run(MainCommand command, int32_t clickedClub, QPoint menuAt) {
    switch (command) {
    case MainCommand::GameMenu: PopUp(MainMenu::Game, menuAt); return;
    case MainCommand::CoachesMenu: PopUp(MainMenu::Coaches, menuAt); return;
    case MainCommand::ClubsMenu: PopUp(MainMenu::Clubs, menuAt); return;
    case MainCommand::MoneyMenu: PopUp(MainMenu::Money, menuAt); return;
    case MainCommand::MatchesMenu:
        // The zone names the coach's club for the fixture list before its menu opens.
        RunMainCommand(command);
        PopUp(MainMenu::Matches, menuAt);
        return;
    case MainCommand::HeadToHeadPanel: Image13Click(); return;
    case MainCommand::Play: btjogarClick(); return;
    case MainCommand::WebLink:
        // Only an address that may be opened; the label is greyed otherwise.
        if (WebLinkEnabled()) OpenWebPage(QString::fromStdString(ProductWebAddress()));
        return;
    default: break;
    }
    // The selected player is read before the command runs, since acting on the answer may refill
    // the grid.
    const MainCommandContext context{SelectedPlayer(), clickedClub, refereeNumber_};
    ActOn(command, RunMainCommand(command, context));
}

// Carries out an answer in a fixed order: quit, message, screen, hand-over, then the small
// repaints. Quitting and handing over to another screen return early, so flags set beside them are
// not acted on.
void TForm13::ActOn(MainCommand command, const MainCommandAnswer &answer) {
    if (answer.QuitProgram) {
        QApplication::exit(0);
        return;
    }
    if (answer.Result.Text) ShowMessageForm(GetLanguageText(answer.Result.Text), this);
    if (answer.Open.Screen != ScreenId::None) {
        const int32_t selected = SelectedPlayer();
        ScreenRequest open = answer.Open;
        // The coach's own auction ends after the sell dialog has gone: it tells the window then.
        if (command == MainCommand::SellPlayer)
            open.RedrawOpener = [window = QPointer<TForm13>(this)](bool cash, bool squad) {
                // The QPointer turns null once the window is destroyed, so a late call does
                // nothing.
                if (window) window->Redraw(cash, squad);
            };
        OpenScreen(open, this);
        // The window may have begun closing while the screen was open; then nothing more of it is
        // repainted.
        if (closing_) return;
        // Passing None keeps this second call out of the sell branch, so the nesting ends after
        // one level.
        if (command == MainCommand::SellPlayer) ActOn(MainCommand::None, AfterSellDialog());
        // The screen may have changed the squad, the cash, the mail or the colours: the window shows
        // them again, on the same player while he is still at the club.
        RefreshHeader();
        FillSquadGrid();
        // The player is looked up by id because rows can shift: one at row 7 moves to 6 when a
        // player above him leaves. If he has gone himself, no row matches and nothing is selected
        // here.
        for (int r = 0; r < gridview1->RowCount(); ++r)
            if (gridview1->CellInt("id", r) == selected) gridview1->SelectRow(r);
    }
    // A hand-over to the main window only calls ShowTurn on this same form, so the flags below
    // still apply. With any other screen they are skipped.
    if (answer.HandOver.Screen == ScreenId::MainWindow) ShowTurn();
    else if (answer.HandOver.Screen != ScreenId::None) {
        HandOver(answer.HandOver);
        return;
    }
    if (answer.RefillSquad) FillSquadGrid();
    if (answer.RefreshCash) ShowCash();
    if (answer.HideTakeOffListButton) Button4->hide();
    if (answer.DisableSellButton) btvender->setEnabled(false);
    // The loan and list commands change one player: his row shows it at once.
    if (command == MainCommand::TakeOffTransferList || command == MainCommand::OfferForLoan ||
        command == MainCommand::TakeOffLoanList)
        PaintSquadRow(gridview1->SelectedRow());
}

// Can be called through RedrawOpener after ActOn has finished, so it has to check closing_ for
// itself.
void TForm13::Redraw(bool cash, bool squad) {
    if (closing_) return;
    if (squad) FillSquadGrid();
    if (cash) ShowCash();
}

bool TForm13::FormKeyDown(QKeyEvent *event) {
    const MainKey key = KeyOf(*event);
    // Checked first, so that a swallowed key cannot start a command. True reports the key as
    // handled, false leaves it to the caller.
    if (SwallowsKey(key)) return true;
    const MainCommand command = CommandForKey(key);
    if (command == MainCommand::None) return false;
    Run(command);
    return true;
}

bool TForm13::eventFilter(QObject *watched, QEvent *event) {
    // A true result keeps the event from the bar, as for presses and tool tips; mouse moves give
    // false and still reach it.
    if (watched == nova_barra) return BarEvent(event);
    return GameForm::eventFilter(watched, event);
}
