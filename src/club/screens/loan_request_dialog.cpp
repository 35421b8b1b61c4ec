/*
 * Asks the coach a yes or no question about lending a player, showing the borrowing club's crest,
 * name and division beside the player's name. The answer is just the dialog result, and no game
 * data is changed here.
 */
#include "club/screens/loan_request_dialog.h"

#include <QLabel>

#include "platform/dialog_parts.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/record_display.h"
#include "state/tables.h"

namespace {
constexpr int Width = 330, Height = 200;

// A club number outside Teams, such as -1, shows division 0 instead of reading past the table. No
// blank is added before the number, so any gap must come from text 34 itself.
QString ClubAndDivision(int32_t club) {
    const int32_t division =
        club >= 0 && static_cast<std::size_t>(club) < Teams.size() ? Teams[static_cast<std::size_t>(club)].Division : 0;
    return TeamName(club) + " (" + LanguageString(34) + QString::number(division) + ")";
}
}  // namespace

TForm59::TForm59(const ScreenRequest &request, QWidget *parent) : GameForm(parent) {
    StyleForm(*this, Width, Height, DialogGreen());
    SetSwallowAltF4(true);
    SetFrameColour(FormFrameColour());
    AddLabel(this, "TntLabel1", {12, 8, 306, 20}, LanguageString(704), {.colour = TitleYellow(), .pointSize = 10, .bold = true});
    escudo = AddPictureBox(this, "escudo", {14, 40, 56, 56}, TeamCrest(request.Team));
    label2 = AddLabel(this, "label2", {80, 44, 240, 20}, ClubAndDivision(request.Team), {.bold = true});
    AddLabel(this, "label4", {80, 68, 240, 36}, LanguageString(705), {.wordWrap = true});
    Label7 = AddLabel(this, "Label7", {80, 108, 240, 20}, PlayerName(request.Player), {.colour = TitleYellow(), .bold = true});
    bt3 = AddButton(this, "bt3", {50, 156, 110, 28}, LanguageString(491));
    xibutton1 = AddButton(this, "xibutton1", {172, 156, 110, 28}, LanguageString(492));
    connect(bt3, &GradientButton::clicked, this, &QDialog::accept);
    connect(xibutton1, &GradientButton::clicked, this, &QDialog::reject);
}
