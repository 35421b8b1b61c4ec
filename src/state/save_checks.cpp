/*
 * Walks a loaded game and names the first stored value that lies outside its range. FindSaveFault
 * measures the tables into SaveBounds, then runs the checks as one chain of && in which a failed
 * step stops everything after it. The counts and turn come first because later checks build on
 * them: the club total separates clubs from national teams, and the current kind picks the limit
 * for the host. Each check reports through the shared SaveFaults, and the game is only read, never
 * repaired.
 */
#include "state/save_checks.h"

#include <cstddef>

#include "state/countries.h"
#include "state/fixed_tables.h"
#include "state/player_slot.h"
#include "state/save_check_rules.h"

namespace {
// Compared before anything else in the game, so a file with another tag is reported as such and
// not by some later field.
constexpr int32_t SaveFormatTag = 10;
constexpr int32_t TwentyClubFormat = 2;
constexpr int32_t TenClubFormat = 4;
constexpr int32_t HumanSlots = 6;
constexpr int32_t HighestDivision = 4;
constexpr int32_t HighestGroup = 8;
constexpr int32_t HighestGroupSlot = 4;
constexpr int32_t HighestZoneCode = 5;
// Taken from the type of the role table, so the accepted roles follow its width when columns are
// added or removed.
constexpr int32_t RoleColumns = decltype(RoleNames.items)::value_type::Count;
constexpr int32_t RefereeCount = decltype(Referees)::Count;
// Rows of HostCities for the world tournament; the two continental tournaments have seven hosts.
constexpr int32_t WorldHostRows = 11;
constexpr int32_t ContinentalHostRows = 7;

// Signed, so that bounds compare properly with -1 and an empty table gives size - 1 = -1, a range
// that no index fits.
int64_t Size(const auto &table) { return static_cast<int64_t>(table.size()); }

// Both club counts are tested on their own because their sum could hide a negative one: 50 and -10
// would still give a plausible 40. With 40 clubs and 60 teams, 40 to 60 finance rows pass.
bool CheckCounts(const SavedGame &game, const SaveBounds &b, SaveFaults &f) {
    const TGameState &s = game.State;
    return f.Check(!game.Players.empty(), "blank player 0") &&
           f.Check(s.ClubCount >= 0 && s.ForeignClubCount >= 0 && b.clubs <= b.teams, "club counts") &&
           // One statement per club; national teams have none.
           f.Check(Within(Size(game.Finances), b.clubs, b.teams), "finance rows");
}

// CheckTournaments reads CurrentKind again and depends on it having passed here.
bool CheckTurn(const TGameState &s, const SaveBounds &b, SaveFaults &f) {
    return f.Check(Within(s.CurrentDay, 1, CalendarDays), "current day") &&
           f.Check(Within(s.Season, 1, MaxSeason), "season") &&
           // -1 once the season's last day with play is over.
           f.Check(Within(s.CurrentKind, -1, KindCount - 1), "current kind") &&
           f.Check(s.LeagueFormat == TwentyClubFormat || s.LeagueFormat == TenClubFormat, "league format") &&
           f.Check(b.TeamOrNone(s.CurrentClub), "current club") &&
           f.Check(b.CoachOrNone(s.CurrentCoach), "current coach") &&
           f.Check(IsCountryId(s.GameCountry), "game country");
}

// The arrays are checked over their full length, not just up to the human counts, so places beyond
// the count must also hold -1 or an existing index.
bool CheckHumans(const TGameState &s, const SaveBounds &b, SaveFaults &f) {
    auto team = [&b](int32_t t) { return b.TeamOrNone(t); };
    auto coach = [&b](int32_t c) { return b.CoachOrNone(c); };
    return f.Check(Within(s.HumanCount, 0, HumanSlots), "human count") &&
           f.Check(EveryElement(s.HumanTeams, team), "human clubs") &&
           f.Check(EveryElement(s.HumanCoaches, coach), "human coaches") &&
           f.Check(Within(s.NationalHumanCount, 0, HumanSlots), "national human count") &&
           f.Check(team(s.CurrentNationalTeam) && EveryElement(s.HumanNationalTeams, team),
                   "human national teams");
}

// Every stage counter runs from 0 (before the competition's first draw) to one past its last stage
// (the competition is over for the season).
bool CheckStages(const TGameState &s, SaveFaults &f) {
    // Both continental cups share these limits, so a change here applies to the two of them.
    auto continental = [](int32_t turn, int32_t round, int32_t leg) {
        return Within(turn, 0, 2) && Within(round, 0, 8) && Within(leg, 0, 2);
    };
    // Each counter is held to its own range; whether a round and a leg belong together is not
    // examined.
    return f.Check(Within(s.LeagueRound, 0, 20) && Within(s.LeagueTurn, 0, 2), "league round") &&
           f.Check(Within(s.CupPhase, 0, 6) && Within(s.CupRound, 0, 6) && Within(s.CupLeg, 0, 2), "cup stage") &&
           f.Check(continental(s.Cup1Turn, s.Cup1Round, s.Cup1Leg) &&
                       continental(s.Cup2Turn, s.Cup2Round, s.Cup2Leg),
                   "continental stage") &&
           f.Check(Within(s.ClubWorldCupPhase, 0, 4), "club world stage") &&
           f.Check(Within(s.NationalPhase, 0, 8) && Within(s.NationalGroupLeg, 0, 2), "national stage");
}

bool CheckTournaments(const TGameState &s, const SaveBounds &b, SaveFaults &f) {
    auto team = [&b](int32_t t) { return b.TeamOrNone(t); };
    // The limit for the host depends on the kind of the current day: on kinds 8 and 9 a HostIndex
    // of 7 passes and 8 fails, while on other days, -1 included, values up to 11 pass.
    const bool continentalDay = s.CurrentKind == 8 || s.CurrentKind == 9;
    // An edition counts up once a tournament, so never past the seasons played.
    auto edition = [](int32_t e) { return Within(e, 0, MaxSeason); };
    return f.Check(Within(s.HostIndex, 0, continentalDay ? ContinentalHostRows : WorldHostRows), "host") &&
           f.Check(edition(s.WorldCupEdition) && edition(s.AmericasNationsCupEdition) &&
                       edition(s.EuropeanNationsCupEdition),
                   "tournament edition") &&
           f.Check(EveryElement(s.NationalGroups, team) && EveryElement(s.NationalPots, team), "national groups") &&
           f.Check(EveryElement(s.ContinentalGroups, team), "continental groups") &&
           // 0 where no referee was drawn: a new game built before the referee table was filled.
           f.Check(EveryElement(s.DayReferees, [](int32_t r) { return Within(r, 0, RefereeCount); }),
                   "referees of the day");
}

bool CheckStateTexts(const TGameState &s, SaveFaults &f) {
    return f.Check(LengthFits(s.SaveName) && LengthFits(s.CupName) && LengthFits(s.SaveCoachName) &&
                       LengthFits(s.SaveTeamName),
                   "game-state text");
}

// Runs on the blank player 0 too, so that record must satisfy the same ranges as a real player; a
// tightened rule here has to leave room for it.
bool CheckPlayer(const TPlayer &p, const SaveBounds &b, SaveFaults &f) {
    return f.Check(LengthFits(p.Name), "player's name") && f.Check(b.TeamOrNone(p.Team), "player's team") &&
           f.Check(IsCountryId(p.Nationality), "player's nationality") &&
           f.Check(Within(p.Position, 0, HighestPositionGroup), "player's position") &&
           f.Check(Within(p.Role, 0, RoleColumns - 1), "player's role") &&
           f.Check(Within(p.Characteristic1, 0, HighestCharacteristic) &&
                       Within(p.Characteristic2, 0, HighestCharacteristic),
                   "player's traits") &&
           f.Check(Within(p.Side, 0, 1), "player's side") &&
           f.Check(IsGameDate(p.InjuredUntil) && IsGameDate(p.ContractEnd), "player's dates") &&
           f.Check(IsMoney(p.Salary) && IsMoney(p.MarketValue) && IsMoney(p.AskingPrice), "player's money") &&
           f.Check(IsRealValue(p.Progress), "player's progress");
}

// The index is needed because a team's row decides what it is: with 40 clubs, rows 0 to 39 are
// clubs and row 40 is the first national team. For clubs, State is left unchecked.
bool CheckTeam(const TTeam &t, int64_t index, const SaveBounds &b, SaveFaults &f) {
    // A national team's State is its row of NationalTeams; a club's is a state byte of its file.
    const bool national = index >= b.clubs;
    // Group and slot fields accept -1 as well as 0, and the chosen players may be -1 or the blank
    // player 0. If the game has no national-team rows, the last test fails for any team at or past
    // the club total.
    return f.Check(LengthFits(t.Name) && LengthFits(t.CrestName) && LengthFits(t.StadiumName), "team's text") &&
           f.Check(IsCountryId(t.Country), "team's country") && f.Check(b.CoachOrNone(t.Coach), "team's coach") &&
           f.Check(IsMoney(t.Cash), "team's cash") &&
           f.Check(Within(t.Division, 0, HighestDivision), "team's division") &&
           f.Check(Within(t.ContinentalCup1Group, -1, HighestGroup) &&
                       Within(t.ContinentalCup2Group, -1, HighestGroup) && Within(t.TournamentGroup, -1, HighestGroup) &&
                       Within(t.TournamentSlot, -1, HighestGroupSlot),
                   "team's group") &&
           f.Check(b.PlayerOrNone(t.DesignatedPlayer) && b.PlayerOrNone(t.SetPieceTaker), "team's chosen players") &&
           f.Check(Within(t.PlayStyle, 0, 2) && Within(t.Marking, 0, 2) && Within(t.CounterAttack, 0, 1),
                   "team's tactics") &&
           f.Check(Within(t.Morale, 0, 3) && Within(t.HeavyDefeat, 0, 4), "team's morale") &&
           f.Check(!national || Within(t.State, 0, b.nationalTeams - 1), "national team's row");
}

// Either team may be -1, so a coach without a present or previous team passes.
bool CheckCoach(const TCoach &c, const SaveBounds &b, SaveFaults &f) {
    return f.Check(LengthFits(c.Name), "coach's name") &&
           f.Check(b.TeamOrNone(c.Team) && b.TeamOrNone(c.PreviousTeam), "coach's team") &&
           f.Check(Within(c.OfferDivision, 0, HighestDivision), "coach's division") &&
           f.Check(IsCountryId(c.Country), "coach's country");
}

// Team must be a real index here, unlike the coach's teams, where -1 is accepted. That it points
// at a row past the clubs is not tested.
bool CheckNationalTeam(const TNationalTeam &n, const SaveBounds &b, SaveFaults &f) {
    return f.Check(IsCountryId(n.Country) && Within(n.Confederation, 0, HighestZoneCode), "national team's country") &&
           f.Check(LengthFits(n.CoachName), "national team's coach") && f.Check(b.Team(n.Team), "national team's team");
}

// EveryElement descends into nested arrays, so each place in both tables is visited, whatever
// DivisionCount says; unfilled places have to be -1.
bool CheckLeague(const TLeague &l, const SaveBounds &b, SaveFaults &f) {
    auto team = [&b](int32_t t) { return b.TeamOrNone(t); };
    return f.Check(IsCountryId(l.Country), "league's country") &&
           f.Check(Within(l.DivisionCount, 0, HighestDivision), "league's divisions") &&
           f.Check(EveryElement(l.Composition, team) && EveryElement(l.Standings, team), "league's clubs");
}

// The walk ends at the first bad row. The message tells which field failed but not which row,
// since SaveFaults keeps just the text.
bool CheckWorldTables(const SavedGame &g, const SaveBounds &b, SaveFaults &f) {
    if (!EveryRow(g.Players, [&](const TPlayer &p) { return CheckPlayer(p, b, f); })) return false;
    // Counted by index because CheckTeam has to know the row to tell a club from a national team.
    for (std::size_t t = 0; t < g.Teams.size(); ++t)
        if (!CheckTeam(g.Teams[t], static_cast<int64_t>(t), b, f)) return false;
    return EveryRow(g.Coaches, [&](const TCoach &c) { return CheckCoach(c, b, f); }) &&
           EveryRow(g.NationalTeams, [&](const TNationalTeam &n) { return CheckNationalTeam(n, b, f); }) &&
           EveryRow(g.Leagues, [&](const TLeague &l) { return CheckLeague(l, b, f); });
}
}  // namespace

// Built before any check has run, so the counts may still hold anything. The club count is widened
// to 64 bits before the addition, which keeps two huge stored counts from overflowing; CheckCounts
// then compares the sum with the team table.
SaveBounds::SaveBounds(const SavedGame &game)
    : players(Size(game.Players)),
      teams(Size(game.Teams)),
      coaches(Size(game.Coaches)),
      nationalTeams(Size(game.NationalTeams)),
      leagues(Size(game.Leagues)),
      competitions(Size(game.Competitions)),
      matchReports(Size(game.MatchReports)),
      clubs(int64_t{game.State.ClubCount} + game.State.ForeignClubCount) {}

// With three national teams the marks run from NationalTeamCoachBase to that base plus 2. With
// none, the upper end falls below the base, and just ordinary coaches and -1 pass.
bool SaveBounds::HistoryCoach(int64_t c) const {
    return CoachOrNone(c) || Within(c, NationalTeamCoachBase, NationalTeamCoachBase + nationalTeams - 1);
}

// A nullptr result is what lets the loader swap the game in. A new step must therefore report
// through faults: one that merely returned false would end the chain and still leave First() null.
// SaveFaults stores the bare pointer, so messages have to outlive this call, as string literals
// do.
const char *FindSaveFault(const SavedGame &game) {
    SaveFaults faults;
    const SaveBounds bounds(game);
    const TGameState &s = game.State;
    // Each step runs only while the ones before it passed, so the first fault is the one named.
    (void)(faults.Check(s.FormatTag == SaveFormatTag, "format tag") && CheckCounts(game, bounds, faults) &&
           CheckTurn(s, bounds, faults) && CheckHumans(s, bounds, faults) && CheckStages(s, faults) &&
           CheckTournaments(s, bounds, faults) && CheckStateTexts(s, faults) &&
           CheckWorldTables(game, bounds, faults) && CheckHistoryTables(game, bounds, faults));
    return faults.First();
}
