/*
 * Makes a season world playable and walks its calendar. StartMatchDaySeason builds teams,
 * competitions and equipment; PlayRestOfSeason then asks for the next match day and hands it to
 * PlaySeasonDay, which prepares, plays and settles it. The current day, kind and phase are shared
 * through GameState, and one process-wide function pointer decides how a day is played.
 */
#include "support/match_day_world.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "match/match_day.h"
#include "match/referee_draw.h"
#include "match/stage_transitions.h"
#include "season/calendar.h"
#include "season/club_world_draw.h"
#include "season/fixtures.h"
#include "season/friendlies.h"
#include "season/season_competitions.h"
#include "state/competition_registry.h"
#include "state/fixed_tables.h"
#include "state/tables.h"
#include "support/season_world.h"
#include "support/small_world.h"

namespace {
// Null means play at once. The setting outlives a season, so a test that changes it must put
// nullptr back, or later days use its player.
void (*dayPlayer)() = nullptr;

void EquipClub(int team) {
    TTeam &club = Teams[static_cast<std::size_t>(team)];
    club.StadiumName.assign("Ground " + std::to_string(team));
    // Cleared first so that entries not set below are zero. At level 10 the first two sections
    // hold 9,000 and 25,000.
    club.Capacity = {};
    club.Capacity[1] = 8000 + 100 * club.Level;
    club.Capacity[2] = 20000 + 500 * club.Level;
    club.Capacity[3] = 3000;
    club.Capacity[4] = 400;
    club.TicketPrice[1] = 10;
    club.TicketPrice[2] = 15;
    club.TicketPrice[3] = 25;
    club.TicketPrice[4] = 80;
    club.BoardConfidence = 50;
    club.FansConfidence = 50;
}

// A friendly of two clubs on the first free day, with its fixture row.
void ArrangeFriendly(int home, int away) {
    for (int day = 1; day <= CalendarDays; ++day)
        if (Calendar[day].Kind == 0) {
            // Both records carry the same date. PlayRestOfSeason plays a day of kind 0 only when
            // HasFriendliesOn finds a friendly. If the calendar has no such day, nothing is added.
            AddFixture(home, away, -1, 0, -1, -1, -1, Calendar[day].Date);
            TFriendly friendly;
            friendly.HomeTeam = home;
            friendly.AwayTeam = away;
            friendly.Date = Calendar[day].Date;
            Friendlies.push_back(friendly);
            return;
        }
}

void MoveStagesOn(int kind) {
    if (kind == 4 || kind == 6) UpdateContinentalGroups(kind);
    if (kind == 7) UpdateWorldTournamentGroups();
    if (kind == 8 || kind == 9) UpdateNationalGroups(kind);
}
}  // namespace

void EquipSeasonWorld() {
    if (Players.empty()) Players.resize(1);
    // Indexes below this are clubs; the teams after them get a squad but no coach, finances or
    // stadium.
    const int clubs = GameState.ClubCount + GameState.ForeignClubCount;
    Coaches.resize(static_cast<std::size_t>(clubs));
    Finances.resize(static_cast<std::size_t>(clubs));
    for (int team = 0; team < static_cast<int>(Teams.size()); ++team) {
        TTeam &t = Teams[static_cast<std::size_t>(team)];
        if (t.Name.empty()) t.Name.assign("Nation " + std::to_string(team));
        // The clamp keeps strength between 32 and 80: level 0 counts as 1 and gives 32, level 30
        // counts as 25 and gives 80.
        AddStandardSquad(team, 30 + 2 * std::clamp(t.Level, 1, 25));
        if (team < clubs) {
            Coaches[static_cast<std::size_t>(team)].Team = team;
            EquipClub(team);
        }
    }
    GameState.MatchSpeed = 600;
    GameState.OtherMatchSpeed = 100;
    InitFixedTables();
}

void StartMatchDaySeason(uint64_t seed, int season) {
    StartSeasonWorld(2, season, seed);
    SwitchAllCompetitionsOn();
    AddLeagueCountry(29, 2);
    AddLeagueCountry(97, 2, 5);
    AddLeagueCountry(3, 1, 3);
    AddZoneForeignClubs();
    AddAllNationalTeams();
    BuildCompetitionRegistry();
    StartSeasonCompetitions();
    // Has to follow every call that adds teams, since it sizes tables from the club counts and
    // walks Teams once.
    EquipSeasonWorld();
    ArrangeFriendly(0, 25);
    // Calendar days count from 1, so 0 stands before the first.
    GameState.CurrentDay = 0;
    GameState.LeagueRound = GameState.LeagueTurn = GameState.CupPhase = GameState.CupLeg = 1;
    GameState.CupRound = 1;
}

void PlaySeasonDay(int day) {
    GameState.CurrentDay = day;
    const int kind = Calendar[day].Kind;
    GameState.CurrentKind = kind;
    // The clubs must be known before referees and line-ups are prepared; when the pick returns
    // false, the day ends without a match.
    if (kind == 5 && GameState.ClubWorldCupPhase == 1 && !PickClubWorldCupClubs()) return;
    DrawReferees();
    BuildTodaysComputerLineups();
    if (dayPlayer)
        dayPlayer();
    else
        PlayMatchDayAtOnce();
    // Comes after play, because the group tables need the day's results.
    MoveStagesOn(kind);
}

void SetRoundDayPlayer(void (*player)()) { dayPlayer = player; }

void PlayRestOfSeason(const std::function<void(int day)> &afterDay) {
    for (;;) {
        const int before = GameState.CurrentDay;
        AdvanceToNextMatchDay();
        const int day = GameState.CurrentDay;
        // A day that did not move means nothing is left to play; without this check the loop would
        // not end.
        if (day == before) return;
        const int kind = Calendar[day].Kind;
        // Negative kinds are passed over, and kind 0 counts only with a friendly.
        if (kind > 0 || (kind == 0 && HasFriendliesOn(day))) {
            PlaySeasonDay(day);
            if (afterDay) afterDay(day);
        }
        if (day == CalendarDays) return;
    }
}

TKnockoutTie KnockoutTie(int32_t teamA, int32_t teamB) {
    TKnockoutTie tie;
    tie.TeamA = teamA;
    tie.TeamB = teamB;
    return tie;
}
