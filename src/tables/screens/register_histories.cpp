#include "platform/screen_registry.h"
#include "tables/screens/champions_screen.h"
#include "tables/screens/club_rankings_screen.h"
#include "tables/screens/club_record_screen.h"
#include "tables/screens/coach_rankings_screen.h"
#include "tables/screens/coach_titles_screen.h"
#include "tables/screens/fixture_list_screen.h"
#include "tables/screens/head_to_head_screen.h"
#include "tables/screens/player_history_screen.h"
#include "tables/screens/register_screens.h"
#include "tables/screens/top_scorers_screen.h"
#include "tables/screens/transfer_log_screen.h"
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

    // Club record, head-to-head, fixtures, player history, scorers and logs.
    // Team: the club whose seasons are shown.
    RegisterScreen({ScreenId::ClubRecord, "TForm55", ScreenMode::Modal,
                    [](const ScreenRequest &r, QWidget *parent) { return new TForm55(r.Team, parent); }});
    // Team and OtherTeam: the two clubs compared at once (-1: the player picks).
    RegisterScreen({ScreenId::HeadToHead, "TForm15", ScreenMode::Modal,
                    [](const ScreenRequest &r, QWidget *parent) { return new TForm15(r.Team, r.OtherTeam, parent); }});
    // Team: the club whose fixtures are listed.
    RegisterScreen({ScreenId::FixtureList, "TForm18", ScreenMode::Modal,
                    [](const ScreenRequest &r, QWidget *parent) { return new TForm18(r.Team, parent); }});
    // Player: the player whose career and matches are shown.
    RegisterScreen({ScreenId::PlayerHistory, "TForm16", ScreenMode::Modal,
                    [](const ScreenRequest &r, QWidget *parent) { return new TForm16(r.Player, parent); }});
    // Reads nothing of its request.
    RegisterScreen({ScreenId::TopScorers, "TForm20", ScreenMode::Modal, BuildForm<TForm20>});
    // Kind: 1 the whole transfer log, 2 the coach appointments, 3 the transfers of Team.
    RegisterScreen({ScreenId::TransferLog, "TForm58", ScreenMode::Modal,
                    [](const ScreenRequest &r, QWidget *parent) { return new TForm58(r.Kind, r.Team, parent); }});
    // End of club record, head-to-head, fixtures, player history, scorers and logs.
}
