/*
 * Walks the human coaches through their picks one at a time, on a single form that is reused for
 * each turn. The league in Combo1 decides which division combos are filled; picking a club in one
 * of them sets clubSelected_, and that flag together with the typed name enables the button. A
 * press passes coach, club and name to ChooseHumanClub, and only an accepted choice moves the turn
 * on or, after the last coach, opens the world build. The combos' entries and divisionClubOrder_
 * must be filled together, because a club is found by its entry's position.
 */
#include "season/screens/club_choice_screen.h"

#include <QLineEdit>

#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/html_combo_box.h"
#include "platform/html_label.h"
#include "platform/message_boxes.h"
#include "platform/screen_registry.h"
#include "platform/shared_pictures.h"
#include "season/new_game.h"
#include "platform/html_captions.h"
#include "platform/large_screen.h"
#include "state/codepage.h"
#include "state/crest_paths.h"
#include "state/tables.h"

namespace {
// Laid out for a screen 800 pixels wide, like every large screen.
constexpr int FormWidth = 800, FormHeight = 600;
constexpr int CentreLeft = 250, CentreWidth = 300;
constexpr int MiniCrestSize = 18;
// The league the choice opens on when its country was chosen: the home country's.
constexpr int32_t HomeCountry = 29;
// The heading entry of each division combo.
constexpr int DivisionHeadings[4] = {35, 36, 37, 38};
const QRect DivisionPlaces[4] = {{60, 200, 320, 26}, {420, 200, 320, 26}, {60, 256, 320, 26}, {420, 256, 320, 26}};

// An index outside Teams gives an empty name. Names are stored in code page 1252 and need
// converting before Qt can show them.
QString TeamName(int32_t club) {
    if (club < 0 || club >= int32_t(Teams.size())) return {};
    return QString::fromStdU16String(Cp1252ToUtf16(Teams[club].Name.view()));
}

// The country number doubles as the index into CountryFlags. The name is escaped because the combo
// reads its items as markup.
QString CountryItem(int32_t country) {
    return "<img src=\"idx:" + QString::number(country) + "\"> " + CountryNameString(country).toHtmlEscaped();
}
}  // namespace

TForm56::TForm56(QWidget *parent) : GameForm(parent) {
    StyleForm(*this, FormWidth, FormHeight, DialogGreen());
    // The start menu is hidden while the coaches choose: this screen closes only by its button.
    SetSwallowAltF4(true);
    CreateControls();
    coachTurn_ = 1;
    ScaleLargeScreen(this);
    if (PrimaryScreenSize().width() > 800)
        Edit1->setGeometry(Edit1->x() - 4, Edit1->y(), Edit1->width() - 63, Edit1->height() - 5);
    ShowCoachTurn();
    int chosen = 0;
    for (std::size_t league = 0; league < Leagues.size(); ++league) {
        Combo1->AddHtmlItem(CountryItem(Leagues[league].Country));
        if (Leagues[league].Country == HomeCountry) chosen = int(league);
    }
    Combo1->setCurrentIndex(Leagues.empty() ? -1 : chosen);
    // setCurrentIndex does not emit activated, so the first filling has to be called by hand. With
    // no leagues the index is -1, SelectedLeague turns it into 0, and all four division combos
    // stay hidden.
    FillDivisionCombos(SelectedLeague());
}

void TForm56::CreateControls() {
    lab1 = AddHtmlLabel(this, "lab1", {0, 24, FormWidth, 36}, CentredShadowed(LanguageString(32)), 16, TitleYellow());
    label10 = AddHtmlLabel(this, "label10", {CentreLeft, 64, CentreWidth, 24}, {}, 11, TitleYellow());
    lab12 = AddHtmlLabel(this, "lab12", {CentreLeft, 110, CentreWidth, 22}, CentredShadowed(LanguageString(33)));
    Combo1 = AddComboBox<HtmlComboBox>(this, "Combo1", {CentreLeft, 136, CentreWidth, 26});
    Combo1->SetPictures(&CountryFlags());
    connect(Combo1, &QComboBox::activated, this, &TForm56::Combo11Change);
    for (int d = 0; d < 4; ++d) {
        combod[d] = AddComboBox<HtmlComboBox>(this, "combod" + QString::number(d + 1), DivisionPlaces[d]);
        combod[d]->SetPictures(&ImageList1);
        combod[d]->setMaxVisibleItems(21);
        connect(combod[d], &QComboBox::activated, this, [this, d] { combod11Change(d + 1); });
    }
    lab13 = AddHtmlLabel(this, "lab13", {CentreLeft, 336, CentreWidth, 22}, CentredShadowed(LanguageString(34)));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(CentreLeft, 362, CentreWidth, 26);
    Edit1->setFont(GameFont(10));
    Edit1->setMaxLength(25);
    connect(Edit1, &QLineEdit::textChanged, this, &TForm56::Edit1Change);
    button1 = AddButton(this, "button1", {CentreLeft + 40, 430, CentreWidth - 80, 34}, {});
    button1->setEnabled(false);
    connect(button1, &GradientButton::clicked, this, &TForm56::button11Click);
}

int TForm56::SelectedLeague() const { return std::max(0, Combo1->currentIndex()); }

// Entry 0 is the heading, so entry 3 is element 2 of the list. A division outside 1 to 4 or an
// entry past the end gives -1.
int32_t TForm56::ClubOfEntry(int division, int entry) const {
    if (division < 1 || division > 4) return -1;
    const std::vector<int32_t> &clubs = divisionClubOrder_[division - 1];
    return entry >= 1 && entry <= int(clubs.size()) ? clubs[entry - 1] : -1;
}

void TForm56::ShowCoachTurn() {
    label10->SetHtml(CentredShadowed(LanguageString(39) + " " + QString::number(coachTurn_)));
    label10->setVisible(GameState.HumanCount > 1);
    button1->setText(LanguageString(coachTurn_ == GameState.HumanCount ? 41 : 40));
}

// Items refer to their crests by index in ImageList1, so pictures, items and club lists are
// emptied together before refilling. A league with two divisions shows combos 1 and 2 and hides 3
// and 4, empty.
void TForm56::FillDivisionCombos(int league) {
    league = std::max(0, league);
    ImageList1.Clear();
    for (HtmlComboBox *combo : combod) combo->clear();
    for (auto &clubs : divisionClubOrder_) clubs.clear();
    int divisions = league < int(Leagues.size()) ? Leagues[league].DivisionCount : 0;
    for (int d = 1; d <= 4; ++d) {
        if (d <= divisions) FillDivisionCombo(d, league);
        combod[d - 1]->setVisible(d <= divisions);
        combod[d - 1]->setEnabled(true);
    }
}

void TForm56::FillDivisionCombo(int division, int league) {
    HtmlComboBox *combo = combod[division - 1];
    combo->AddHtmlItem("<b>" + LanguageString(DivisionHeadings[division - 1]) + "</b>");
    divisionClubOrder_[division - 1] = DivisionClubsByName(league, division);
    for (int32_t club : divisionClubOrder_[division - 1]) combo->AddHtmlItem(ClubItem(club));
    combo->setCurrentIndex(0);
}

// A crest that is missing or not exactly 18 x 18 is left out and the name stands alone. The four
// combos share one picture list, so the index comes from Add and not from the entry's position.
QString TForm56::ClubItem(int32_t club) {
    QString name = TeamName(club).toHtmlEscaped();
    QPixmap crest(QString::fromStdString(GetMiniCrestPath(club)));
    if (crest.isNull() || crest.size() != QSize(MiniCrestSize, MiniCrestSize)) return name;
    return "<img src=\"idx:" + QString::number(ImageList1.Add(crest)) + "\"> " + name;
}

void TForm56::Combo11Change(int index) {
    FillDivisionCombos(index);
    clubSelected_ = false;
    button1->setEnabled(false);
}

void TForm56::combod11Change(int division) {
    clubSelected_ = false;
    button1->setEnabled(false);
    // These resets emit no activated, so this method is not entered again for the other combos. A
    // combo without entries gets -1, as it has no heading to return to.
    for (int d = 1; d <= 4; ++d)
        if (d != division) combod[d - 1]->setCurrentIndex(combod[d - 1]->count() > 0 ? 0 : -1);
    if (combod[division - 1]->currentIndex() > 0) {
        clubSelected_ = true;
        UpdateButton();
    }
}

void TForm56::Edit1Change() { UpdateButton(); }

void TForm56::UpdateButton() {
    button1->setEnabled(clubSelected_ && IsAcceptableCoachName(Edit1->text().toStdU16String()));
}

void TForm56::button11Click() {
    int division = 1;
    while (division <= 4 && combod[division - 1]->currentIndex() <= 0) ++division;
    if (division > 4) return;
    int32_t club = ClubOfEntry(division, combod[division - 1]->currentIndex());
    ClubChoiceOutcome outcome = ChooseHumanClub(coachTurn_, club, Edit1->text().toStdU16String());
    // A taken club ends the press here with the turn, name and entry unchanged, so the same coach
    // can pick again.
    if (outcome == ClubChoiceOutcome::AlreadyTaken) {
        ShowMessageBox(LanguageString(42), MessageIcon::None, this);
        return;
    }
    // The button is enabled only for a club and a name the choice accepts.
    if (outcome != ClubChoiceOutcome::Chosen) return;
    combod[division - 1]->setCurrentIndex(0);
    if (coachTurn_ >= GameState.HumanCount) {
        // The build window belongs to the start menu, as this screen does: it opens what follows
        // the build, and this screen goes once the build is over.
        OpenScreen({.Screen = ScreenId::WorldBuild}, parentWidget());
        close();
        return;
    }
    ++coachTurn_;
    ShowCoachTurn();
    label10->setVisible(true);
    // Clearing a typed name emits textChanged, which runs UpdateButton while clubSelected_ is
    // still true; the flag and the button are therefore reset after it.
    Edit1->clear();
    clubSelected_ = false;
    button1->setEnabled(false);
}
