// A player's match events: competition, season and career counters, and the suspension and injury
// that a red card or an injury brings. The draws below are behaviour: their number and order must
// stay as they are, or seeded games and tests stop repeating.
#include <algorithm>
#include <string_view>

#include "club/mail_writer.h"
#include "state/calendar_date.h"
#include "state/random.h"
#include "state/table_rows.h"
#include "state/tables.h"
#include "tables/history_writers.h"
#include "tables/statistics_index.h"

namespace {
enum class PlayerEvent { Goal, Game, YellowCard, RedCard, Injury, Unknown };

PlayerEvent ParsePlayerEvent(std::string_view event) {
    if (event == "gol") return PlayerEvent::Goal;
    if (event == "j") return PlayerEvent::Game;
    if (event == "ca") return PlayerEvent::YellowCard;
    if (event == "cv") return PlayerEvent::RedCard;
    if (event == "ct") return PlayerEvent::Injury;
    return PlayerEvent::Unknown;
}

void CountInCompetition(bool goals, int player, int team, int competition) {
    int row = goals ? FindCompetitionGoals(player, competition) : FindCompetitionGames(player, competition);
    if (row >= 0) {
        ++(goals ? CompetitionGoals : CompetitionGames)[static_cast<std::size_t>(row)].Count;
        return;
    }
    const TCompetitionCount created{player, 1, competition, team};
    goals ? AppendCompetitionGoals(created) : AppendCompetitionGames(created);
}

int32_t &SeasonCounter(TPlayerSeason &row, PlayerEvent event) {
    switch (event) {
        case PlayerEvent::Goal: return row.Goals;
        case PlayerEvent::Game: return row.Games;
        case PlayerEvent::YellowCard: return row.YellowCards;
        case PlayerEvent::RedCard: return row.RedCards;
        default: return row.Injuries;
    }
}

void CountInSeason(PlayerEvent event, int player, int team) {
    const int season = GameState.Season;
    int row = FindPlayerSeason(player, season, team);
    if (row < 0) {
        TPlayerSeason created{};
        created.Player = player;
        created.Season = season;
        created.Team = team;
        row = AppendPlayerSeason(created);
    }
    ++SeasonCounter(PlayerSeasons[static_cast<std::size_t>(row)], event);
}

void CountInCareer(TPlayer &p, PlayerEvent event) {
    if (event == PlayerEvent::Game) ++p.CareerGames;
    if (event == PlayerEvent::Goal) ++p.CareerGoals;
    if (event == PlayerEvent::YellowCard || event == PlayerEvent::RedCard) ++p.CareerCards;
}

bool IsHumanClub(int team) {
    const TTeam *club = RowAt(Teams, team);
    return club && club->Human;
}

// Chances 1, 2, 3, 10 and 19 in 35 of 10, 5, 3, 2 and 1 games.
int DrawSuspension() {
    const int r = Random(35);
    if (r == 0) return 10;
    if (r <= 2) return 5;
    if (r <= 5) return 3;
    if (r <= 15) return 2;
    return 1;
}

void SuspendPlayer(int player, TPlayer &p) {
    const int games = DrawSuspension();
    p.SuspensionGames[GameState.CurrentKind] += games;
    if (games > 1 && IsHumanClub(p.Team)) SendMail(p.Team, 1, games, player, 0, 0);
}

// Weeks added by age; the older the player, the longer and less certain the time out.
int InjuryWeeksByAge(int age) {
    if (age < 26) return 1;
    if (age <= 30) return 1 + Random(3);
    if (age <= 35) return 2 + Random(3);
    if (age <= 40) return 3 + Random(4);
    if (age <= 50) return 4 + Random(4);
    if (age <= 60) return 5 + Random(4);
    return 6 + Random(4);
}

// Ages 41..60 (and below 16) lose nothing.
int InjuryStrengthLoss(int age) {
    if (age >= 16 && age <= 20) return 2;
    if (age >= 21 && age <= 25) return 3;
    if (age >= 26 && age <= 30) return 4;
    if (age >= 31 && age <= 35) return 5;
    if (age >= 36 && age <= 40) return 7;
    if (age >= 61) return 10;
    return 0;
}

// Characteristic 12 is the robust player: he loses less and heals faster.
constexpr int RobustCharacteristic = 12;
constexpr int MaxStrength = 100;

void WeakenInjuredPlayer(TPlayer &p) {
    int strength = std::max(1, p.Strength - InjuryStrengthLoss(p.Age));
    if (p.Characteristic1 == RobustCharacteristic)
        strength += 2;
    else if (p.Characteristic2 == RobustCharacteristic)
        strength += 1;
    // The bonus must not lift a player who lost nothing past the top of the scale.
    p.Strength = std::min(strength, MaxStrength);
}

void InjurePlayer(int player, TPlayer &p) {
    int weeks = p.Energy < 50 ? 1 : 0;
    weeks += InjuryWeeksByAge(p.Age);
    WeakenInjuredPlayer(p);
    if (weeks > 1 && p.Characteristic1 == RobustCharacteristic) --weeks;
    if (Random(300) == 1) weeks = 15 + Random(6);  // the rare long injury, whatever came before
    if (weeks > 0) p.InjuredUntil = CurrentDate() + 7 * weeks + 2;
    if (GameState.CurrentKind < 7 && weeks > 1 && IsHumanClub(p.Team)) SendMail(p.Team, 3, weeks, player, 0, 0);
}
}  // namespace

void RecordPlayerEvent(int player, int team, int competition, std::string_view event) {
    const PlayerEvent kind = ParsePlayerEvent(event);
    TPlayer *p = player >= 1 ? RowAt(Players, player) : nullptr;
    if (kind == PlayerEvent::Unknown || !p) return;
    if (kind == PlayerEvent::Goal || kind == PlayerEvent::Game)
        CountInCompetition(kind == PlayerEvent::Goal, player, team, competition);
    CountInSeason(kind, player, team);
    CountInCareer(*p, kind);
    if (kind == PlayerEvent::YellowCard) ++p->YellowCards[GameState.CurrentKind];
    if (kind == PlayerEvent::RedCard) SuspendPlayer(player, *p);
    if (kind == PlayerEvent::Injury) InjurePlayer(player, *p);
}
