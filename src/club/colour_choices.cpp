/*
 * Stores chosen colours in the shared game tables; position-group colours are also written to the
 * settings file at once, while a club's colours go only into its team row.
 */
#include "club/colour_choices.h"

#include <string>

#include "club/club_rows.h"
#include "state/colour_text.h"
#include "state/settings_file.h"
#include "state/tables.h"

void SetRowColour(int32_t group, Colour colour) {
    // Checked first because the group then indexes PositionColours directly.
    if (group < 0 || group > 4) return;
    GameState.PositionColours[group] = colour;
    WriteSetting(SettingsSection, "cor" + std::to_string(group), ColourToText(colour));
}

void RestoreDefaultRowColours() {
    for (int32_t group = 0; group < 5; ++group) SetRowColour(group, DefaultRowColours[static_cast<std::size_t>(group)]);
}

bool SetClubColours(int32_t club, Colour background, Colour text) {
    if (!IsClub(club)) return false;
    TTeam &team = Teams[static_cast<std::size_t>(club)];
    if (team.BackColour == background && team.TextColour == text) return false;
    team.BackColour = background;
    team.TextColour = text;
    return true;
}
