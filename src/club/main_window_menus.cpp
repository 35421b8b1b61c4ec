#include "club/main_window_menus.h"

const std::vector<MenuItem> &MenuItems(MainMenu) {
    static const std::vector<MenuItem> none;
    return none;
}
const std::array<HotZone, 11> &TopBarZones() {
    static const std::array<HotZone, 11> zones{};
    return zones;
}
const HotZone *HotZoneAt(int32_t, int32_t, bool) { return nullptr; }
std::u16string HotZoneHint(const HotZone &) { return {}; }
SquadMenuState SquadMenu(int32_t, int32_t) { return {}; }
MatchesMenuState MatchesMenu() { return {}; }
MatchesMenuState MergeMatchesMenu(const MatchesMenuState &, const MatchesMenuState &now) { return now; }
int64_t LoanedPlayerPriceUnits(int32_t) { return 0; }
bool CanOfferAnotherForLoan(int32_t) { return false; }
MainCommand CommandForKey(const MainKey &) { return MainCommand::None; }
bool SwallowsKey(const MainKey &) { return false; }
