/*
 * Shows a history of champions as one HTML label inside a scroll area. The constructor builds the
 * controls and makes the first fill; after that a choice in combo1 goes straight to ShowEntry,
 * while a choice in combopais goes through ChooseCountry, which rebuilds the competition list
 * first. entries_ runs parallel to the items of combo1, so the two must be refilled together.
 * ShowEntry finds the competition, fetches its lines and joins them into HTML with crests or
 * flags.
 */
#include "tables/screens/champions_screen.h"

#include <QLabel>
#include <QScrollArea>

#include "platform/country_combo.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/html_combo_box.h"
#include "platform/html_captions.h"
#include "platform/html_label.h"
#include "platform/shared_pictures.h"
#include "platform/wide_text.h"
#include "state/crest_paths.h"
#include "state/tables.h"
#include "tables/history_text.h"

namespace {
constexpr int FormWidth = 787, FormHeight = 530;
constexpr int DefaultCountry = 29;
constexpr int LineHeight = 20, PanelHeight = 400, PanelWidth = 800;


// These kinds show country flags in place of club crests.
bool IsNationalTournament(int kind) { return kind >= 7 && kind <= 9; }

// Falls back to DefaultCountry when CurrentClub is not an index into Teams.
int32_t StartCountry() {
    const int32_t club = GameState.CurrentClub;
    return club >= 0 && club < static_cast<int32_t>(Teams.size()) ? Teams[static_cast<std::size_t>(club)].Country
                                                                  : DefaultCountry;
}
}  // namespace

TForm29::TForm29(QWidget *parent) : GameForm(parent) {
    StyleTableScreen(*this, FormWidth, FormHeight, Qt::black);
    SetEnterAction([this] { close(); });
    label32 = AddHtmlLabel(this, "label32", {8, 6, 400, 20},
                           "<shad>" + LanguageString(390).toHtmlEscaped() + "</shad>", 10, TitleYellow());
    XiButton1 = AddCloseButton(*this, "XiButton1", FormWidth - 6, 6);
    Label2 = AddLabel(this, "Label2", {8, 36, 40, 20}, "Ver:", {Qt::white, 9, true});
    combo1 = AddComboBox<HtmlComboBox>(this, "combo1", {50, 34, 260, 22});
    combopais = AddComboBox<HtmlComboBox>(this, "combopais", {320, 34, 220, 22});

    const struct {
        QLabel **label;
        const char *name;
        int x, text;
    } headings[] = {{&label7, "label7", 0, 406},
                    {&TntLabel1, "TntLabel1", 40, 407},
                    {&TntLabel2, "TntLabel2", 184, 408},
                    {&TntLabel3, "TntLabel3", 328, 409},
                    {&TntLabel4, "TntLabel4", 584, 410}};
    for (const auto &h : headings)
        *h.label = AddLabel(this, h.name, {8 + h.x, 64, 140, 18}, LanguageString(h.text), {TitleYellow(), 8, true});

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName("ScrollBox1");
    ScrollBox1->setGeometry(8, 84, FormWidth - 16, FormHeight - 92);
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setStyleSheet("QScrollArea { background: transparent; }");
    p_camp = new HtmlLabel;
    p_camp->setObjectName("p_camp");
    p_camp->setFont(GameFont(7));
    p_camp->resize(PanelWidth, PanelHeight);
    // The list sits on a light panel: its dark green lines would vanish on the tiled background.
    p_camp->setAttribute(Qt::WA_StyledBackground, true);
    p_camp->setStyleSheet("background: #F4F8F0;");
    ScrollBox1->setWidget(p_camp);

    // With fewer than two leagues there is nothing to choose: the country list stays empty and
    // hidden, and countryChoice_ keeps its 0.
    const bool chooser = Leagues.size() >= 2;
    if (chooser) {
        FillLeagueCountryCombo(*combopais);
        // Set before the signal is connected below, so ChooseCountry does not run while the form
        // is still being built.
        combopais->setCurrentIndex(LeagueItemOfCountry(StartCountry()));
        countryChoice_ = combopais->currentIndex();
    }
    combopais->setVisible(chooser);
    connect(combopais, &QComboBox::currentIndexChanged, this, &TForm29::ChooseCountry);
    // activated is sent only for a choice by the user, so setting the index in code does not show
    // an entry. Code that rebuilds the chooser has to call ShowEntry itself.
    connect(combo1, &QComboBox::activated, this, [this](int item) {
        if (item >= 0 && item < static_cast<int>(entries_.size())) ShowEntry(entries_[static_cast<std::size_t>(item)].Entry);
    });
    updatecontrole();
    ShowEntry({0, 1, countryChoice_, 1});
}

void TForm29::updatecontrole() {
    // The kind on show must be read before entries_ is replaced, because the combo's index refers
    // to the old list.
    const int selected = combo1->currentIndex();
    rememberedKind_ = selected >= 0 && selected < static_cast<int>(entries_.size())
                          ? entries_[static_cast<std::size_t>(selected)].Entry.Kind
                          : -1;
    entries_ = ChampionsChooserItems(countryChoice_);
    // Until the refill ends, the items of combo1 and the new entries_ do not match, so no index
    // change may be reported in between.
    combo1->blockSignals(true);
    combo1->clear();
    int choose = 0;
    for (std::size_t k = 0; k < entries_.size(); ++k) {
        combo1->AddHtmlItem(Q(entries_[k].Text).toHtmlEscaped());
        // Only the national cup is carried over, at whatever position it has in the new list; with
        // any other kind the choice stays at item 0.
        if (rememberedKind_ == 2 && entries_[k].Entry.Kind == 2) choose = static_cast<int>(k);
    }
    combo1->setCurrentIndex(entries_.empty() ? -1 : choose);
    combo1->blockSignals(false);
}

// A change of country keeps the national cup when it was shown, else goes back to the first
// division.
void TForm29::ChooseCountry(int choice) {
    // Qt reports -1 when a combo has no current item; the last country is then kept.
    if (choice < 0) return;
    countryChoice_ = choice;
    // Must run before ShowEntry: it sets rememberedKind_, which the next line reads.
    updatecontrole();
    ShowEntry(rememberedKind_ == 2 ? TChooserEntry{0, 2, choice, -1} : TChooserEntry{0, 1, choice, 1});
}

// An index of 0 or less gives an empty source, so the line gets no picture for that team.
QString TForm29::CrestSource(int32_t team) {
    const int index = crests_.Index(GetMiniCrestPath(team));
    return index > 0 ? QString("idx:%1").arg(index) : QString();
}

void TForm29::ShowEntry(const TChooserEntry &entry) {
    const bool national = IsNationalTournament(entry.Kind);
    // Only divisions and national cups depend on a country, so the country chooser is hidden for
    // the other kinds.
    combopais->setVisible((entry.Kind == 1 || entry.Kind == 2) && Leagues.size() >= 2);
    // The "idx:" numbers written below count within this picture set, so both choices must follow
    // the same flag: the country number for flags, the crests_ index for crests.
    p_camp->SetPictures(national ? &CountryFlags() : &crests_.Pictures());
    const int competition = ChampionsCompetition(entry, countryChoice_);
    const std::vector<ChampionLine> lines = ShowChampions(competition);
    std::u16string html;
    for (const ChampionLine &line : lines) {
        auto picture = [&](int32_t team) -> std::u16string {
            if (!IsTeamIndex(team)) return {};
            if (national) return u"idx:" + NumberText(Teams[static_cast<std::size_t>(team)].Country);
            return CrestSource(team).toStdU16String();
        };
        html += ChampionLineHtml(line, picture(line.Champion), picture(line.RunnerUp));
    }
    const int total = static_cast<int>(lines.size()) * LineHeight;
    // The panel never gets shorter than PanelHeight. Twenty lines make exactly 400 and leave it
    // so; 21 lines make 420, and the extra 40 gives a height of 460.
    p_camp->resize(PanelWidth, total > PanelHeight ? total + 40 : PanelHeight);
    p_camp->SetHtml(Q(html));
}
