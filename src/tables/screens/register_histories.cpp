#include "platform/screen_registry.h"
#include "tables/screens/champions_screen.h"
#include "tables/screens/club_rankings_screen.h"
#include "tables/screens/coach_rankings_screen.h"
#include "tables/screens/coach_titles_screen.h"
#include "tables/screens/register_screens.h"
#include "tables/screens/trophy_room_screen.h"

void RegisterHistoryScreens() {
    // Rankings, champions and trophies.
    RegisterScreen({ScreenId::ClubRankings, "TForm71", ScreenMode::Modal, BuildForm<TForm71>});
    RegisterScreen({ScreenId::CoachRankings, "TForm47", ScreenMode::Modal,
                    [](const ScreenRequest &r, QWidget *parent) { return new TForm47(r.Coach, parent); }});
    RegisterScreen({ScreenId::CoachTitles, "TForm19", ScreenMode::Modal,
                    [](const ScreenRequest &r, QWidget *parent) { return new TForm19(r.Coach, parent); }});
    RegisterScreen({ScreenId::Champions, "TForm29", ScreenMode::Modal, BuildForm<TForm29>});
    RegisterScreen({ScreenId::TrophyRoom, "TForm74", ScreenMode::Modal,
                    [](const ScreenRequest &r, QWidget *parent) { return new TForm74(r.Team, parent); }});
    // End of rankings, champions and trophies.
}
