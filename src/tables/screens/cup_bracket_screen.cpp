/*
 * Draws knock-out brackets from lists of ties, with the champion in a coloured label under the
 * final. Both screens work alike: the chooser's handler turns its item into a league, or into a
 * cup and zone, finds the fixture, and passes the resulting ties to ShowTies and the winner to
 * ShowChampion. Each screen keeps its own crests_, which supplies the picture numbers for its
 * bracket.
 */
#include "tables/screens/cup_bracket_screen.h"

#include <QComboBox>
#include <QLabel>

#include "platform/bracket_panel.h"
#include "platform/colours.h"
#include "platform/country_combo.h"
#include "platform/form_style.h"
#include "platform/html_combo_box.h"
#include "platform/record_display.h"
#include "platform/wide_text.h"
#include "season/fixtures.h"
#include "state/crest_paths.h"
#include "state/tables.h"
#include "state/text_lookups.h"
#include "tables/bracket_view.h"

namespace {
// The country whose cup is shown first.
constexpr int DefaultCountry = 29;
const QColor Silver(0xC0, 0xC0, 0xC0);


// Neither Back nor Fore checks its index, so callers must pass a valid team; ShowTies tests the
// second side and ShowChampion tests the range first.
QColor Back(int32_t team) { return ToQColor(Teams[static_cast<std::size_t>(team)].BackColour); }
QColor Fore(int32_t team) { return ToQColor(Teams[static_cast<std::size_t>(team)].TextColour); }

// Clears the bracket first, because the same panel is reused for each choice and slots without a
// tie must not keep the former clubs.
void ShowTies(BracketPanel &bracket, SmallCrests &crests, const std::vector<BracketTie> &ties) {
    bracket.Clear();
    for (const BracketTie &tie : ties) {
        bracket.SetSide(tie.Slot, 1, TeamName(tie.First), Back(tie.First), Fore(tie.First));
        // A negative Second means the tie has no second club, so that side is hidden and its crest
        // skipped.
        if (tie.Second >= 0)
            bracket.SetSide(tie.Slot, 2, TeamName(tie.Second), Back(tie.Second), Fore(tie.Second));
        else
            bracket.HideSide(tie.Slot, 2);
        bracket.SetScore(tie.Slot, Q(tie.Score));
        if (!tie.Crests) continue;
        // Slots count from 1 and each owns two crest places: slot 1 has 1 and 2, slot 3 has 5 and
        // 6.
        bracket.SetCrest(2 * tie.Slot - 1, crests.Picture(GetMiniCrestPath(tie.First)));
        if (tie.Second >= 0) bracket.SetCrest(2 * tie.Slot, crests.Picture(GetMiniCrestPath(tie.Second)));
    }
}

// An index outside Teams, such as -1, gives an empty silver label, which also wipes the champion
// of the choice shown before.
void ShowChampion(QLabel &label, int32_t champion) {
    const bool known = champion >= 0 && champion < static_cast<int32_t>(Teams.size());
    label.setText(known ? " " + TeamName(champion) : QString());
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, known ? Back(champion) : Silver);
    palette.setColor(QPalette::WindowText, known ? Fore(champion) : QColor(Qt::black));
    label.setPalette(palette);
}

QLabel *ChampionLabel(QWidget *parent, const QRect &at) {
    auto *label = new QLabel(parent);
    label->setObjectName("Label62");
    label->setGeometry(at);
    label->setFont(GameFont(9, true));
    label->setAlignment(Qt::AlignCenter);
    // Without this the label would not paint the Window colour that ShowChampion puts in its
    // palette.
    label->setAutoFillBackground(true);
    return label;
}
}  // namespace

TForm35::TForm35(int country, QWidget *parent) : GameForm(parent) {
    StyleTableScreen(*this, 809, 561, QColor(0x47, 0x91, 0x33));
    XiButton1 = AddCloseButton(*this, "XiButton1", 809 - 6, 6);
    Label1 = AddLabel(this, "Label1", {10, 6, 400, 22}, {}, {TitleYellow(), 12, true});
    combopais = AddComboBox<HtmlComboBox>(this, "combopais", {560, 6, 210, 22});
    FillLeagueCountryCombo(*combopais);
    combopais->setVisible(Leagues.size() >= 2);
    // league_ is both the chooser's item and the index into Leagues. A negative country falls back
    // to the default one, and with fewer than two leagues the index is simply 0.
    league_ = Leagues.size() >= 2 ? LeagueItemOfCountry(country >= 0 ? country : DefaultCountry) : 0;
    combopais->setCurrentIndex(Leagues.empty() ? -1 : league_);
    // Connected after the starting index is set, because the handler fills bracket and Label62,
    // which are created further down.
    connect(combopais, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0) return;
        league_ = index;
        FillCupBracket();
    });
    // Five rounds share 800 pixels, 160 each, so the final's column starts at 4 + 4 * 160 = 644.
    // The panel's middle is at 34 + 260 = 294, and the champion label sits 24 pixels below that.
    bracket = new BracketPanel(this, {16, 8, 4, 2, 1}, {4, 34, 800, 520});
    bracket->setObjectName("bracket");
    // The champion stands under the final.
    Label62 = ChampionLabel(this, {4 + 4 * 160, 34 + 260 + 24, 150, 18});
    FillCupBracket();
}

void TForm35::FillCupBracket() {
    const bool valid = league_ >= 0 && league_ < static_cast<int>(Leagues.size());
    Label1->setText(valid ? Q(GetCupName(Leagues[static_cast<std::size_t>(league_)].Country)) : QString());
    // The second search runs when the first finds nothing, so at most one of the two numbers
    // passed to CupBracket is 0 or more.
    const int first = valid ? FindFixture(league_, 2, 1) : -1;
    const int second = valid && first < 0 ? FindFixture(league_, 2, 2) : -1;
    ShowTies(*bracket, crests_, CupBracket(first, second));
    ShowChampion(*Label62, valid ? CupChampion(league_) : -1);
}

TForm69::TForm69(int kind, QWidget *parent) : GameForm(parent) {
    StyleTableScreen(*this, 773, 541, Qt::black);
    SetFrameColour(FormFrameColour());
    XiButton1 = AddCloseButton(*this, "XiButton1", 773 - 6, 6);
    combo1 = AddComboBox<QComboBox>(this, "combo1", {10, 6, 260, 22});
    for (int text : {220, 222}) combo1->addItem(LanguageString(text));
    // The second cup's entries come last, so items 0 and 1 mean the same to ShowItem whether or
    // not that cup is on.
    if (GameState.ContinentalCup2On)
        for (int text : {221, 223}) combo1->addItem(LanguageString(text));
    connect(combo1, &QComboBox::currentIndexChanged, this, [this](int item) { ShowItem(item); });
    bracket = new BracketPanel(this, {8, 4, 2, 1}, {4, 34, 764, 500});
    bracket->setObjectName("bracket");
    Label62 = ChampionLabel(this, {4 + 3 * 191, 34 + 250 + 24, 180, 18});
    // The chooser names the bracket it opens on: the European zone of the cup asked for.
    const int item = kind == 6 && GameState.ContinentalCup2On ? 2 : 0;
    combo1->setCurrentIndex(item);
    // Item 0 is already current once the first entry is added, so setting it again emits no signal
    // and the bracket must be filled by hand. Item 2 is a real change and fills it through the
    // handler.
    if (item == 0) ShowItem(0);
}

void TForm69::ShowItem(int item) {
    if (item < 0 || item > 3) return;
    // The upper half of the items picks the cup and the parity picks the zone: item 0 gives kind 4
    // and zone 2, item 3 gives kind 6 and zone 1.
    kind_ = item <= 1 ? 4 : 6;
    zone_ = item % 2 == 0 ? 2 : 1;
    ShowTies(*bracket, crests_, ContinentalBracket(FindFixture(zone_, kind_, 4)));
    ShowChampion(*Label62, ContinentalChampion(kind_, zone_));
}
