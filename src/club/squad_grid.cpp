#include "club/squad_grid.h"

std::vector<int32_t> SquadGridOrder(int32_t) { return {}; }
std::vector<SquadGridRow> FillSquadGrid(int32_t) { return {}; }
SquadGridRow BuildSquadGridRow(int32_t player, int32_t) {
    SquadGridRow row;
    row.Player = player;
    return row;
}
std::u16string SquadTotalText(int32_t) { return {}; }
int32_t ContractRemarkText(int64_t) { return 0; }
Colour ContractSalaryColour(int64_t, bool) { return NoColour; }
Colour SquadRowBackground(int32_t, int32_t) { return WindowsWhite; }
void BuildGoalAndGameLists(int32_t) {}
int32_t CountListedGoals(int32_t) { return 0; }
int32_t CountListedGames(int32_t) { return 0; }
