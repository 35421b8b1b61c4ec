#include "club/player_panel.h"

PlayerPanel BuildPlayerPanel(int32_t player, bool) {
    PlayerPanel panel;
    panel.Player = player;
    return panel;
}
PlayerButtons PlayerPanelButtons(int32_t, int32_t) { return {}; }
