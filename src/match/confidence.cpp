/*
 * Turns a match result into changes of a club's board and fans' confidence.
 * UpdateConfidenceAfterMatch runs the chain once per club, with the result and the level
 * difference seen from that club's side. The board's rules add their changes first and end by
 * calling the fans' rules, which limit both values. Until that last call the values may lie
 * outside 0 to 100, so the board's rules depend on it. League changes also read the club's table
 * position as it is stored at the time of the call.
 */
#include "match/confidence.h"

#include <algorithm>
#include <initializer_list>

#include "state/competition_registry.h"
#include "state/table_rows.h"
#include "state/tables.h"

namespace {
constexpr int LeagueKind = 1;
constexpr int TwentyClubFormat = 2;
constexpr int TenClubFormat = 4;
constexpr int HomeVenue = 1;

// A change of confidence for table positions first..last.
struct Band {
    int first;
    int last;
    int change;
};
using Bands = std::initializer_list<Band>;

// The first band that holds the position decides, and a gap between bands means no change: with
// bands 1, 2, 10 to 16 and 17 to 20, position 5 gives 0.
int BandChange(Bands bands, int position) {
    for (const Band &band : bands)
        if (position >= band.first && position <= band.last) return band.change;
    return 0;
}

// The change for a position from the table of the game's league format.
int ByFormat(Bands twentyClubs, Bands tenClubs, int position) {
    if (GameState.LeagueFormat == TwentyClubFormat) return BandChange(twentyClubs, position);
    if (GameState.LeagueFormat == TenClubFormat) return BandChange(tenClubs, position);
    // In another league format only the flat parts of a change remain, such as those for debt.
    return 0;
}

int Result(int goalsFor, int goalsAgainst) {
    if (goalsFor > goalsAgainst) return WinResult;
    return goalsFor < goalsAgainst ? DefeatResult : DrawResult;
}

// The stronger side is expected to win, the weaker one is forgiven a draw.
int LevelChange(int result, int levelDifference) {
    // At levels 25 and 18 the difference is 7 for the stronger club: a draw costs it 1 and a
    // defeat 2, while a win brings nothing. The weaker club sees -7 and gains 1 for a draw or 2
    // for a win.
    if (levelDifference > 0) return result == DrawResult ? -1 : (result == DefeatResult ? -2 : 0);
    if (levelDifference < 0) return result == DrawResult ? 1 : (result == WinResult ? 2 : 0);
    return 0;
}

int LeagueDrawChange(const TTeam &club, int venue, bool humanInDebt) {
    const int position = club.TablePosition[LeagueKind];
    // Debt outweighs the best band: a human club in debt that draws at home as leader of twenty
    // gets -10 + 2 = -8.
    const int debt = humanInDebt ? -10 : 0;
    if (venue == HomeVenue)
        return debt + ByFormat({{1, 1, 2}, {2, 2, 1}, {10, 16, -2}, {17, 20, -5}},
                               {{1, 2, 5}, {3, 4, 4}, {7, 8, -3}, {9, 10, -5}}, position);
    return debt + ByFormat({{1, 2, 3}, {3, 6, 1}, {14, 16, -2}, {17, 20, -4}},
                           {{1, 2, 5}, {3, 4, 4}, {7, 8, -3}, {9, 10, -5}}, position);
}

int LeagueWinChange(const TTeam &club, bool humanInDebt) {
    // With debt even a win can lower the board's confidence: first of twenty gives -9 + 5 = -4.
    return (humanInDebt ? -9 : 0) + ByFormat({{1, 2, 5}, {3, 6, 3}, {7, 10, 1}},
                                             {{1, 2, 7}, {3, 4, 5}, {5, 6, 3}, {7, 8, 1}},
                                             club.TablePosition[LeagueKind]);
}

// Debt costs any club after a defeat, not only a human one.
int LeagueDefeatChange(const TTeam &club, int venue) {
    const int position = club.TablePosition[LeagueKind];
    // The parts add up: a club in debt, above level 20 and 18th of twenty, loses 12 + 2 + 7 = 21
    // for a home defeat.
    int change = (club.Cash < 0 ? -12 : 0) + (club.Level > 20 ? -2 : 0);
    if (venue == HomeVenue)
        return change + ByFormat({{1, 3, -1}, {4, 8, -2}, {9, 10, -3}, {11, 16, -5}, {17, 20, -7}},
                                 {{1, 2, -1}, {3, 4, -2}, {5, 8, -5}, {9, 10, -7}}, position);
    return change + ByFormat({{4, 8, -1}, {9, 10, -2}, {11, 16, -4}, {17, 20, -7}},
                             {{3, 4, -1}, {5, 8, -5}, {9, 10, -7}}, position);
}

int LeagueBoardChange(const TTeam &club, int result, int venue) {
    const bool humanInDebt = club.Human && club.Cash < 0;
    if (result == DrawResult) return LeagueDrawChange(club, venue, humanInDebt);
    if (result == WinResult) return LeagueWinChange(club, humanInDebt);
    return LeagueDefeatChange(club, venue);
}

int FansChange(int result, int position) {
    if (result == DrawResult)
        return ByFormat({{1, 2, 3}, {5, 10, -1}, {11, 16, -3}, {17, 20, -5}},
                        {{1, 2, 2}, {5, 8, -5}, {9, 10, -7}}, position);
    // The flat 5 applies at every position, and the bands come on top: a win as leader of ten
    // clubs gives 10, a defeat in ninth place -15.
    if (result == WinResult) return 5 + ByFormat({{1, 2, 3}, {3, 4, 1}}, {{1, 2, 5}, {3, 4, 3}}, position);
    return -5 + ByFormat({{13, 17, -3}, {18, 20, -7}}, {{5, 7, -7}, {8, 10, -10}}, position);
}
}  // namespace

void UpdateConfidenceAfterMatch(int kind, int homeTeam, int awayTeam, int homeGoals, int awayGoals) {
    const TTeam *home = RowAt(Teams, homeTeam);
    const TTeam *away = RowAt(Teams, awayTeam);
    if (!home || !away) return;
    const int difference = home->Level - away->Level;
    BoardConfidenceRules(kind, homeTeam, Result(homeGoals, awayGoals), difference, 1);
    BoardConfidenceRules(kind, awayTeam, Result(awayGoals, homeGoals), -difference, 2);
}

void BoardConfidenceRules(int kind, int team, int result, int levelDifference, int venue) {
    // Leaving early also skips the fans' rules, so neither value of such a club changes here.
    TTeam *club = RowAt(Teams, team);
    // Clubs without a league (foreign clubs) answer to no board.
    if (!club || FindLeagueOfCountry(club->Country) == -1) return;
    club->BoardConfidence += LevelChange(result, levelDifference);
    if (kind == LeagueKind) club->BoardConfidence += LeagueBoardChange(*club, result, venue);
    FansConfidenceRules(kind, team, result);
}

void FansConfidenceRules(int kind, int team, int result) {
    TTeam *club = RowAt(Teams, team);
    if (!club) return;
    if (GameState.CurrentKind == LeagueKind && club->TablePosition.InRange(kind))
        club->FansConfidence += FansChange(result, club->TablePosition[kind]);
    // Tested after this match's change, so fans who drop from 42 to 37 already cost the board 8,
    // or 5 at a club above level 20. Fans who were below 40 and did not move cost it again.
    if (club->FansConfidence < 40) club->BoardConfidence -= club->Level > 20 ? 5 : 8;
    // The limits come after the pull of the fans: a board at 103 that loses 8 ends at 95, not 92.
    club->BoardConfidence = std::clamp(club->BoardConfidence, 0, 100);
    club->FansConfidence = std::clamp(club->FansConfidence, 0, 100);
}
