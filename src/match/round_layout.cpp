/*
 * Chooses the panels, row counts, heights and captions of a section from its competition kind and
 * the stage counters in GameState. SectionLayout picks a builder by kind; the builders share Panel
 * for one-panel layouts and DivisionPanels for leagues. ShowDivision sets the first view of a
 * 20-club layout and changes it again when a tab is clicked. RowPlaces reads the divisions from
 * RoundMatches, so on league days the slots must be set up before it is called.
 */
#include "match/round_layout.h"

#include <algorithm>
#include <array>

#include "state/language.h"
#include "state/table_rows.h"
#include "state/tables.h"

namespace {
constexpr int32_t FirstDivisionText = 35;  // 35..38 the four division names
constexpr int32_t GroupText = 477;
constexpr int32_t FinalText = 217;
constexpr int32_t ThirdPlaceText = 509;

std::u16string DivisionName(int32_t division) { return GetLanguageText(FirstDivisionText - 1 + division); }

RoundSectionLayout Panel(RoundLayout kind, int32_t rows, int32_t height) {
    RoundSectionLayout layout;
    layout.Kind = kind;
    layout.PanelCount = 1;
    layout.RowsPerPanel = rows;
    layout.PanelHeight = height;
    layout.PanelVisible = {true};
    return layout;
}

// One panel, one row per match of a knock-out stage of 8, 4, 2 or 1 matches.
RoundSectionLayout Knockout(int32_t matches) {
    // The heights follow 35 pixels plus 20 per row: 55 for one match, 115 for four, 195 for eight.
    const int32_t height = matches >= 8 ? 195 : matches == 4 ? 115 : matches == 2 ? 75 : 55;
    return Panel(RoundLayout::Single, matches, height);
}

// Group g starts at row 2g - 1, so group 3 is captioned above row 5; this fits only if the slots
// are filled group by group. The mark is a single character, which limits the digit form to nine
// groups.
RoundSectionLayout Groups(int32_t groups, int32_t height, bool letters) {
    RoundSectionLayout layout = Panel(RoundLayout::Groups, 2 * groups, height);
    for (int32_t g = 1; g <= groups; ++g) {
        const std::u16string mark = letters ? std::u16string(1, static_cast<char16_t>(u'A' + g - 1))
                                            : std::u16string(1, static_cast<char16_t>(u'0' + g));
        layout.Captions.push_back({1, 2 * g - 1, GetLanguageText(GroupText) + u" " + mark, true});
    }
    return layout;
}

RoundSectionLayout FinalLayout() {
    // The captions fix the order of the slots: the final must be slot 1 and the third-place match
    // slot 2.
    RoundSectionLayout layout = Panel(RoundLayout::Final, 2, 100);
    layout.Captions.push_back({1, 1, GetLanguageText(FinalText), true});
    layout.Captions.push_back({1, 2, GetLanguageText(ThirdPlaceText), true});
    return layout;
}

int32_t DivisionsOf(int32_t section) {
    const TLeague *league = RowAt(Leagues, section);
    // A missing league row counts as no divisions, and the clamp keeps a bad count within the four
    // panels.
    return league ? std::clamp(league->DivisionCount, 0, 4) : 0;
}

RoundSectionLayout DivisionPanels(RoundLayout kind, int32_t rows, int32_t height) {
    RoundSectionLayout layout;
    layout.Kind = kind;
    layout.PanelCount = 4;
    layout.RowsPerPanel = rows;
    layout.PanelHeight = height;
    layout.PanelVisible.assign(4, true);
    // Captions are added in panel order, so index panel - 1 belongs to that panel; the league
    // layouts and ShowDivision rely on this.
    for (int32_t panel = 1; panel <= 4; ++panel) layout.Captions.push_back({panel, 0, DivisionName(panel), true});
    return layout;
}

RoundSectionLayout TenClubLeague(int32_t section) {
    RoundSectionLayout layout = DivisionPanels(RoundLayout::League10, 5, 110);
    const int32_t divisions = DivisionsOf(section);
    for (int32_t panel = 3; panel <= 4; ++panel)
        if (divisions < panel) {
            layout.PanelVisible[static_cast<std::size_t>(panel - 1)] = false;
            layout.Captions[static_cast<std::size_t>(panel - 1)].Visible = false;
        }
    return layout;
}

// Panel 1 shows the first division; the second place shows division 2, or the division of the one
// human club when it plays in division 3 or 4, and the tabs switch between them.
RoundSectionLayout TwentyClubLeague(int32_t section) {
    RoundSectionLayout layout = DivisionPanels(RoundLayout::League20, 10, 210);
    // Panels 2 to 4 all start hidden and ShowDivision turns one of them on, so a league with a
    // single division keeps only panel 1.
    for (int32_t panel = 2; panel <= 4; ++panel) {
        layout.PanelVisible[static_cast<std::size_t>(panel - 1)] = false;
        layout.Captions[static_cast<std::size_t>(panel - 1)].Visible = false;
    }
    layout.Captions[1].Text = DivisionName(2);
    const int32_t divisions = DivisionsOf(section);
    for (int32_t division = 2; division <= 4; ++division)
        layout.Tabs.push_back({division, u"[" + DivisionName(division) + u"]", false, false});
    // With two divisions there is nothing to switch, so tabs appear from three on: those of 2 and
    // 3 first, that of 4 only with four divisions.
    if (divisions >= 3) layout.Tabs[0].Visible = layout.Tabs[1].Visible = true;
    if (divisions >= 4) layout.Tabs[2].Visible = true;
    int32_t view = 2;
    if (GameState.HumanCount == 1) {
        const TTeam *club = RowAt(Teams, GameState.CurrentClub);
        if (club && (club->Division == 3 || club->Division == 4)) view = club->Division;
    }
    // The human club may play in another league than this section's: if it is in division 4 and
    // this league has three, the view falls back to division 2.
    if (divisions > 1) ShowDivision(layout, view <= divisions ? view : 2);
    return layout;
}

RoundSectionLayout LeagueLayout(int32_t section) {
    return GameState.LeagueFormat == 2 ? TwentyClubLeague(section) : TenClubLeague(section);
}

RoundSectionLayout CupLayout() {
    switch (GameState.CupPhase) {
        case 1: return Panel(RoundLayout::Single, 16, 355);
        case 2: return Panel(RoundLayout::Single, 8, 195);
        case 3: return Panel(RoundLayout::Single, 4, 115);
        case 4: return Panel(RoundLayout::Single, 2, 75);
        default: return Panel(RoundLayout::Single, 1, 55);
    }
}

RoundSectionLayout FriendlyLayout(int32_t friendlies) {
    static constexpr int32_t heights[] = {55, 75, 95, 115, 140, 160};
    // Beyond the table each friendly takes 35 pixels, so seven give 245.
    const int32_t height = friendlies >= 1 && friendlies <= 6 ? heights[friendlies - 1] : 35 * friendlies;
    return Panel(RoundLayout::Single, friendlies, height);
}

RoundSectionLayout ContinentalLayout(int32_t kind) {
    const int32_t round = kind == 4 ? GameState.Cup1Round : GameState.Cup2Round;
    // Rounds 1 to 3 are the group stage; after it the matches halve, with 8 in round 4, 4 in round
    // 5, 2 in round 6 and one from round 7 on.
    if (round <= 3) return Groups(8, 500, false);
    return Knockout(round >= 7 ? 1 : 8 >> (round - 4));
}

RoundSectionLayout NationalLayout(int32_t kind) {
    const int32_t phase = GameState.NationalPhase;
    // Kind 7 enters its knock-out stage with eight matches in phase 4 and the other kinds with
    // four, so it reaches the final in phase 7 instead of 6.
    if (kind == 7) {
        if (phase <= 3) return Groups(8, 500, true);
        if (phase >= 7) return FinalLayout();
        return Knockout(8 >> (phase - 4));
    }
    if (phase <= 3) return kind == 8 ? Groups(3, 195, true) : Groups(4, 265, true);
    if (phase >= 6) return FinalLayout();
    return Knockout(4 >> (phase - 4));
}
}  // namespace

RoundSectionLayout SectionLayout(int32_t kind, int32_t section, int32_t matchCount) {
    switch (kind) {
        case 0: return FriendlyLayout(matchCount);
        case 1: return LeagueLayout(section);
        case 2: return CupLayout();
        case 4:
        case 6: return ContinentalLayout(kind);
        case 5: return GameState.ClubWorldCupPhase >= 3 ? FinalLayout() : Knockout(2);
        case 7:
        case 8:
        case 9: return NationalLayout(kind);
        default: return {};
    }
}

void ShowDivision(RoundSectionLayout &layout, int32_t division) {
    if (layout.Kind != RoundLayout::League20 || division < 2 || division > 4) return;
    layout.DivisionView = division;
    // Whichever of panels 2 to 4 is visible, its caption is always this second one; the captions
    // of panels 3 and 4 stay hidden. The caller must pass a division the league has.
    layout.Captions[1].Text = DivisionName(division);
    layout.Captions[1].Visible = true;
    for (int32_t panel = 2; panel <= 4; ++panel)
        layout.PanelVisible[static_cast<std::size_t>(panel - 1)] = panel == division;
    for (DivisionTab &tab : layout.Tabs) tab.Selected = tab.Division == division;
}

std::vector<RowPlace> RowPlaces(const RoundSectionLayout &layout, int32_t matchCount) {
    std::vector<RowPlace> places(static_cast<std::size_t>(std::max(matchCount, 0)) + 1);
    const bool byDivision = layout.Kind == RoundLayout::League20 || layout.Kind == RoundLayout::League10;
    // One line counter per division, with index 0 unused: slots of divisions 1, 1, 2, 1 get the
    // places (1,1), (1,2), (2,1), (1,3).
    std::array<int32_t, 5> lines{};
    for (int32_t slot = 1; slot <= matchCount; ++slot) {
        RowPlace &place = places[static_cast<std::size_t>(slot)];
        if (!byDivision) {
            place = {1, slot};
            continue;
        }
        const jogos *match = RowAt(RoundMatches, slot);
        // The clamp keeps the index into the counters valid, and a slot without a row goes to
        // panel 1.
        const int32_t division = match ? std::clamp(match->HomeDivision, 1, 4) : 1;
        place = {division, ++lines[static_cast<std::size_t>(division)]};
    }
    return places;
}
