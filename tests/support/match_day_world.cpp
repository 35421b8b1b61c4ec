#include "support/match_day_world.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "match/match_day.h"
#include "match/referee_draw.h"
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
void (*dayPlayer)() = nullptr;

void EquipClub(int team) {
    TTeam &club = Teams[static_cast<std::size_t>(team)];
    club.StadiumName.assign("Ground " + std::to_string(team));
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

// The group tables as the results screen sorts them: points, wins, goal difference, goals for.
std::vector<int> SortedGroup(const OneBased<int32_t, 4> &group, int kind) {
    std::vector<int> teams;
    for (int32_t t : group)
        if (t >= 0) teams.push_back(t);
    std::stable_sort(teams.begin(), teams.end(), [kind](int a, int b) {
        const TTeam &x = Teams[static_cast<std::size_t>(a)];
        const TTeam &y = Teams[static_cast<std::size_t>(b)];
        const auto key = [kind](const TTeam &t) {
            return std::array<int, 4>{t.Points[kind], t.Won[kind], t.GoalsFor[kind] - t.GoalsAgainst[kind],
                                      t.GoalsFor[kind]};
        };
        return key(x) > key(y);
    });
    return teams;
}

int Place(const std::vector<int> &table, int place) {
    return place <= static_cast<int>(table.size()) ? table[static_cast<std::size_t>(place - 1)] : -1;
}

// Runner-up at home first; the group winner at home in the second leg.
void MoveContinentalGroupsOn(int kind) {
    const int cup = kind == 4 ? 1 : 2;
    const int round = cup == 1 ? GameState.Cup1Round : GameState.Cup2Round;
    const int leg = cup == 1 ? GameState.Cup1Leg : GameState.Cup2Leg;
    if (round != 4 || leg != 1) return;
    static constexpr std::array<std::array<int, 2>, 8> ties = {
        {{5, 1}, {1, 5}, {6, 2}, {2, 6}, {7, 3}, {3, 7}, {8, 4}, {4, 8}}};
    for (int zone = 1; zone <= 2; ++zone) {
        std::array<std::vector<int>, 9> tables;
        for (int g = 1; g <= 8; ++g) {
            tables[static_cast<std::size_t>(g)] = SortedGroup(GameState.ContinentalGroupTable(cup, zone)[g], kind);
            for (int p = 3; p <= 4; ++p)
                if (int t = Place(tables[static_cast<std::size_t>(g)], p); t >= 0)
                    (cup == 1 ? Teams[static_cast<std::size_t>(t)].InContinentalCup1
                              : Teams[static_cast<std::size_t>(t)].InContinentalCup2) = 0;
        }
        int f = FindFixture(zone, kind, 4);
        for (const auto &tie : ties) {
            const int runnerUp = Place(tables[static_cast<std::size_t>(tie[0])], 2);
            const int winner = Place(tables[static_cast<std::size_t>(tie[1])], 1);
            Fixtures[static_cast<std::size_t>(f)].HomeTeam = runnerUp;
            Fixtures[static_cast<std::size_t>(f)].AwayTeam = winner;
            Fixtures[static_cast<std::size_t>(f + 1)].HomeTeam = winner;
            Fixtures[static_cast<std::size_t>(f + 1)].AwayTeam = runnerUp;
            f += 2;
        }
    }
}

void MoveNationalGroupsOn(int kind) {
    if (GameState.NationalPhase != 4) return;
    const int groups = kind == 7 ? 8 : kind == 8 ? 3 : 4;
    std::array<std::vector<int>, 9> tables;
    for (int g = 1; g <= groups; ++g) {
        tables[static_cast<std::size_t>(g)] = SortedGroup(GameState.NationalGroups[g], kind);
        for (int p = 3; p <= 4; ++p)
            if (int t = Place(tables[static_cast<std::size_t>(g)], p); t >= 0)
                Teams[static_cast<std::size_t>(t)].InNationalTeamTournament = 0;
    }
    if (kind == 8) {
        // The two best third-placed teams stand in for a fourth group.
        std::vector<int> thirds;
        for (int g = 1; g <= 3; ++g) thirds.push_back(Place(tables[static_cast<std::size_t>(g)], 3));
        OneBased<int32_t, 4> group;
        for (int k = 0; k < 3; ++k) group[k + 1] = thirds[static_cast<std::size_t>(k)];
        group[4] = -1;
        tables[4] = SortedGroup(group, kind);
        for (int p = 1; p <= 2; ++p) Teams[static_cast<std::size_t>(tables[4][static_cast<std::size_t>(p - 1)])].InNationalTeamTournament = 1;
    }
    const auto first = [&](int g) { return Place(tables[static_cast<std::size_t>(g)], 1); };
    const auto second = [&](int g) { return Place(tables[static_cast<std::size_t>(g)], 2); };
    static constexpr std::array<std::array<int, 2>, 8> world = {
        {{1, 2}, {3, 4}, {2, 1}, {4, 3}, {5, 6}, {7, 8}, {6, 5}, {8, 7}}};
    const int ties = kind == 7 ? 8 : 4;
    for (int t = 1; t <= ties; ++t) {
        NationalKnockout[t].TeamA = first(world[static_cast<std::size_t>(t - 1)][0]);
        NationalKnockout[t].TeamB = second(world[static_cast<std::size_t>(t - 1)][1]);
    }
}

// A friendly of two clubs on the first free day, with its fixture row.
void ArrangeFriendly(int home, int away) {
    for (int day = 1; day <= CalendarDays; ++day)
        if (Calendar[day].Kind == 0) {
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
    if (kind == 4 || kind == 6) MoveContinentalGroupsOn(kind);
    if (kind >= 7 && kind <= 9) MoveNationalGroupsOn(kind);
}
}  // namespace

void EquipSeasonWorld() {
    if (Players.empty()) Players.resize(1);
    const int clubs = GameState.ClubCount + GameState.ForeignClubCount;
    Coaches.resize(static_cast<std::size_t>(clubs));
    Finances.resize(static_cast<std::size_t>(clubs));
    for (int team = 0; team < static_cast<int>(Teams.size()); ++team) {
        TTeam &t = Teams[static_cast<std::size_t>(team)];
        if (t.Name.empty()) t.Name.assign("Nation " + std::to_string(team));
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
    EquipSeasonWorld();
    ArrangeFriendly(0, 25);
    GameState.CurrentDay = 0;
    GameState.LeagueRound = GameState.LeagueTurn = GameState.CupPhase = GameState.CupLeg = 1;
    GameState.CupRound = 1;
}

void PlaySeasonDay(int day) {
    GameState.CurrentDay = day;
    const int kind = Calendar[day].Kind;
    GameState.CurrentKind = kind;
    if (kind == 5 && GameState.ClubWorldCupPhase == 1 && !PickClubWorldCupClubs()) return;
    DrawReferees();
    BuildTodaysComputerLineups();
    if (dayPlayer)
        dayPlayer();
    else
        PlayMatchDayAtOnce();
    MoveStagesOn(kind);
}

void SetRoundDayPlayer(void (*player)()) { dayPlayer = player; }

void PlayRestOfSeason(const std::function<void(int day)> &afterDay) {
    for (;;) {
        const int before = GameState.CurrentDay;
        AdvanceToNextMatchDay();
        const int day = GameState.CurrentDay;
        if (day == before) return;
        const int kind = Calendar[day].Kind;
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
