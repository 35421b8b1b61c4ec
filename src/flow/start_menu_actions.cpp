/*
 * Translates points of the start picture and tags of menu labels into the same set of actions, and
 * finds the rectangle belonging to an action. It also reads the web address from the settings.
 */
#include "flow/start_menu_actions.h"

#include "state/settings_file.h"

namespace {
struct HotArea {
    StartMenuArea area;
    StartMenuAction action;
};

// The first three lie under the menu labels, so the label and its plate do the same.
constexpr HotArea HotAreas[] = {
    {{51, 154, 225, 181}, StartMenuAction::NewGame},  {{51, 187, 225, 220}, StartMenuAction::LoadGame},
    {{51, 225, 225, 258}, StartMenuAction::TeamEditor}, {{489, 347, 548, 363}, StartMenuAction::Exit},
    {{64, 330, 203, 345}, StartMenuAction::WebPage},
};
}  // namespace

StartMenuAction StartMenuHotArea(int x, int y) {
    // The rectangles do not overlap, so their order is free. At x 100, y 180 starts a new game,
    // while 181 to 186 hit nothing.
    for (const auto &[area, action] : HotAreas)
        if (x >= area.left && x < area.right && y >= area.top && y < area.bottom) return action;
    return StartMenuAction::None;
}

StartMenuArea HotAreaOf(StartMenuAction action) {
    for (const HotArea &hot : HotAreas)
        if (hot.action == action) return hot.area;
    return {};
}

StartMenuAction MenuLabelAction(int tag) {
    switch (tag) {
        case 1: return StartMenuAction::NewGame;
        case 2: return StartMenuAction::LoadGame;
        case 3: return StartMenuAction::TeamEditor;
        default: return StartMenuAction::None;
    }
}

std::string ProductWebAddress() {
    // The not-found marker becomes an empty string, so callers need only test for empty.
    std::string address = ReadSetting(SettingsSection, "site");
    return address == SettingNotFound ? std::string() : address;
}
