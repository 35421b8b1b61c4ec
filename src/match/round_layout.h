#pragma once
// How the round screen lays out the rows of a section, by competition kind and stage: panels, rows
// per panel, the captions of divisions, groups and the final, and the division tabs of the 20-club
// league layout. Pixels are the form's design pixels, before scaling.
#include <cstdint>
#include <string>
#include <vector>

// How the rows of a section are laid out, by competition kind and stage.
enum class RoundLayout {
    None,
    League20,     // divisions of 20: panel 1 and one of panels 2..4 chosen by the tabs
    League10,     // divisions of 10: up to four panels of five rows
    Single,       // one panel: national cup, friendlies, knock-out rounds
    Groups,       // one panel, a caption above the first row of each group of two matches
    Final,        // one panel of two rows: the final, then the third-place match
};

// A caption inside the row area: a division caption above a panel, or a group or final caption
// above a row.
struct RoundCaptionLabel {
    int32_t Panel = 1;    // 1..4
    int32_t Row = 0;      // the row (1..40) it introduces; 0 for a division caption above its panel
    std::u16string Text;
    bool Visible = true;
};

// A division tab of the 20-club league layout (labv2..labv4).
struct DivisionTab {
    int32_t Division = 0;  // 2, 3 or 4: the panel it shows
    std::u16string Text;   // "[" + division name + "]"
    bool Visible = false;
    bool Selected = false;  // the tab of the division shown: default cursor, plain font
};

struct RoundSectionLayout {
    RoundLayout Kind = RoundLayout::None;
    int32_t PanelCount = 0;
    int32_t RowsPerPanel = 0;
    int32_t PanelHeight = 0;            // design pixels, before scaling
    std::vector<bool> PanelVisible;     // panels 1..PanelCount, element 0 for panel 1
    std::vector<RoundCaptionLabel> Captions;
    std::vector<DivisionTab> Tabs;      // League20 only: divisions 2, 3, 4
    int32_t DivisionView = 2;           // the division in panel 2 of the League20 layout
};

// The layout of section `section` of a day of `kind` holding `matchCount` matches, from the stage
// counters of the game state.
RoundSectionLayout SectionLayout(int32_t kind, int32_t section, int32_t matchCount);
// The division tab clicked (2, 3 or 4): that division in the second place, its caption and tab.
void ShowDivision(RoundSectionLayout &layout, int32_t division);

// Where a match slot's row stands: its panel 1..4 and its line 1.. within the panel.
struct RowPlace {
    int32_t Panel = 1;
    int32_t Line = 1;
};
// The places of slots 1..matchCount (element 0 unused): on league days each division fills its
// own panel, so that a division with a bye never pushes the next one's matches into its panel.
std::vector<RowPlace> RowPlaces(const RoundSectionLayout &layout, int32_t matchCount);
