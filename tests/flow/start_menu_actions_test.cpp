/*
 * Pins the start menu's pixel areas and label numbers to their actions, and the web address to one
 * entry of the settings.
 */
#include <gtest/gtest.h>

#include "flow/start_menu_actions.h"
#include "state/settings_file.h"
#include "support/temp_data_root.h"

TEST(StartMenuActions, HotAreasHoldTheirLeftAndTopEdgesButNotTheOthers) {
    using A = StartMenuAction;
    // The cases sit on both sides of each edge: x 224 still hits New Game and 225 misses, so right
    // and bottom lie one past the last pixel that counts.
    struct Case { int x, y; A action; } cases[] = {
        {51, 154, A::NewGame},     {224, 180, A::NewGame},    {225, 170, A::None},     {100, 181, A::None},
        {50, 160, A::None},        {51, 187, A::LoadGame},    {224, 219, A::LoadGame}, {100, 220, A::None},
        {51, 225, A::TeamEditor},  {224, 257, A::TeamEditor}, {100, 258, A::None},
        {489, 347, A::Exit},       {547, 362, A::Exit},       {548, 350, A::None},     {500, 363, A::None},
        {64, 330, A::WebPage},     {202, 344, A::WebPage},    {203, 340, A::None},     {63, 340, A::None},
        {0, 0, A::None},           {560, 376, A::None},       {-1, 160, A::None},
    };
    for (auto c : cases) EXPECT_EQ(StartMenuHotArea(c.x, c.y), c.action) << c.x << "," << c.y;
    StartMenuArea web = HotAreaOf(A::WebPage);
    EXPECT_EQ(StartMenuHotArea(web.left, web.top), A::WebPage);
    EXPECT_EQ(StartMenuHotArea(web.right - 1, web.bottom - 1), A::WebPage);
    EXPECT_EQ(StartMenuHotArea(web.right, web.top), A::None);
    // An action without an area reports right edge 0, so under the exclusive right edge no x from
    // 0 up can fall inside it.
    EXPECT_EQ(HotAreaOf(A::None).right, 0);
    EXPECT_EQ(MenuLabelAction(1), A::NewGame);
    EXPECT_EQ(MenuLabelAction(2), A::LoadGame);
    EXPECT_EQ(MenuLabelAction(3), A::TeamEditor);
    EXPECT_EQ(MenuLabelAction(4), A::None);
}

TEST(StartMenuActions, TheWebAddressIsTheSiteSettingAndEmptyWithoutIt) {
    TempDataRoot root;
    // Has to come before the write below, which ends the state without a site entry.
    EXPECT_EQ(ProductWebAddress(), "");
    WriteSetting(SettingsSection, "site", "https://quorvanel.example");
    EXPECT_EQ(ProductWebAddress(), "https://quorvanel.example");
}
