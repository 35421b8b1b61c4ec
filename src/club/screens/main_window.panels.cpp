// The main window's left side: the player panel with its four buttons, the head-to-head panel in its
// place, and the next-match block.
#include <QFrame>
#include <QLabel>

#include "club/player_panel.h"
#include "club/screens/main_window.h"
#include "match/main_window_panels.h"
#include "platform/gradient_button.h"
#include "platform/html_label.h"
#include "platform/nx_grid.h"
#include "platform/picture_label.h"
#include "platform/picture_list.h"
#include "platform/screen_metrics.h"
#include "platform/shared_pictures.h"
#include "state/tables.h"

namespace {
QString Text(const std::u16string &text) { return QString::fromStdU16String(text); }

// An empty path gives a null pixmap, which blanks the picture instead of leaving the previous
// team's crest there.
QPixmap Crest(const std::string &path) { return path.empty() ? QPixmap() : QPixmap(QString::fromStdString(path)); }
}  // namespace

// Undoes Image13Click for the texts and pictures only. The four buttons that Image13Click also
// hides come back through UpdatePlayerButtons, so returning from the head-to-head panel takes both
// calls.
void TForm13::ShowPlayerInfo(int32_t player) {
    p_conf->hide();
    for (QWidget *part : std::initializer_list<QWidget *>{lb_infojogn, lb_infojog, Image1, Image4, Shape1, Shape2})
        part->show();
    // The flag is true only above 600 pixels: a height of 600 gives false, 768 gives true.
    const PlayerPanel panel = BuildPlayerPanel(player, PrimaryScreenSize().height() > 600);
    lb_infojogn->SetHtml(Text(panel.NameLine));
    lb_infojog->SetHtml(Text(panel.Details));
    Image1->setPixmap(CountryFlags().Picture(panel.FlagPicture));
}

void TForm13::UpdatePlayerButtons() {
    // With no row selected SelectedPlayer() is -1, and that value goes into the rules as it is.
    const PlayerButtons buttons = PlayerPanelButtons(GameState.CurrentClub, SelectedPlayer());
    for (GradientButton *button : {btvender, btalterasal, btaposenta}) button->show();
    Button4->setVisible(buttons.TakeOffListVisible);
    btvender->setEnabled(buttons.SellEnabled);
    btalterasal->setEnabled(buttons.ContractEnabled);
    btaposenta->setEnabled(buttons.RetireEnabled);
}

void TForm13::Image13Click() {
    for (QWidget *part : std::initializer_list<QWidget *>{lb_infojogn, lb_infojog, Image1, Image4, Shape1, Shape2,
                                                          Button4, btvender, btalterasal, btaposenta})
        part->hide();
    // Only the height on the form changes: p_conf keeps its own x and takes the top of Shape2,
    // whose position stays readable while it is hidden.
    p_conf->move(p_conf->x(), Shape2->y());
    p_conf->show();
    p_conf->raise();
}

void TForm13::ShowHeadToHead(int32_t opponent) {
    const HeadToHeadPanel panel = BuildHeadToHeadPanel(GameState.CurrentClub, opponent);
    // The two ids are stored together with the link texts, so they match the teams on show.
    clubLink_ = panel.Club;
    opponentLink_ = panel.Opponent;
    lb_conft1->SetHtml(Text(panel.ClubLink));
    lb_conft2->SetHtml(Text(panel.OpponentLink));
    lb_conf1->SetHtml(Text(panel.Meetings));
    lb_conf2->SetHtml(Text(panel.Records));
    lb_conf3->SetHtml(Text(panel.LastMeeting));
    lb_conf4->SetHtml(Text(panel.Heading));
    pimg->setPixmap(Crest(panel.ClubCrest));
    pimg2->setPixmap(Crest(panel.OpponentCrest));
}

void TForm13::ShowNextMatch() {
    const NextMatchBlock block = BuildNextMatchBlock(GameState.CurrentClub);
    nextMatchOpponent_ = block.Opponent;
    lb_infonext->SetHtml(Text(block.Lines));
    esc1->setPixmap(Crest(block.OpponentCrest));
    // The head-to-head panel is filled here whether or not it is visible, so Image13Click only has
    // to place and show it.
    ShowHeadToHead(block.Opponent);
    // Twelve referees are drawn every day, so a coach always has his own; the icon keeps the one
    // shown before when the day has none.
    if (block.Referee > 0) {
        // Number and hint change together, so the tooltip describes the referee held in
        // refereeNumber_.
        refereeNumber_ = block.Referee;
        icon_arbitro->setToolTip(Text(block.RefereeHint));
    }
}
