/*
 * Builds a random but loadable game in two passes. The first overwrites the state and the table
 * rows with random bytes; the second draws again the fields that have to be valid, through the
 * Draw helper, and leaves the other bytes as they fell. All values come from the one seeded
 * generator, so the order of the calls is part of the result: moving, adding or dropping a draw
 * changes the whole game that follows for a given seed.
 */
#include "support/sound_game.h"

#include <algorithm>
#include <vector>

#include "state/random.h"
#include "state/save_limits.h"
#include "state/tables.h"

namespace {
// Writes over the raw bytes of the record, padding included, so R must be a plain record that owns
// no memory. A vector or a std::string inside it would have its pointers destroyed.
template <class R>
void Scramble(R &record) {
    auto *bytes = reinterpret_cast<unsigned char *>(&record);
    for (std::size_t i = 0; i < sizeof(R); ++i) bytes[i] = static_cast<unsigned char>(Random(256));
}

template <class R>
void ScrambledTable(std::vector<R> &table, int count) {
    // A count below zero gives an empty table.
    table.resize(static_cast<std::size_t>(std::max(count, 0)));
    for (R &record : table) Scramble(record);
}

// Random values of the kinds the load checks, within the tables of the game being built.
struct Draw {
    // Row counts of the tables that the indexes point into. They must match the sizes the tables
    // really have, or the draws give indexes outside them.
    int32_t teams, players, coaches, nationalTeams, leagues, competitions, reports;

    // Both ends are included: with 3 teams, TeamOrNone asks for Between(-1, 2), which is -1 +
    // Random(4), so -1, 0, 1 or 2.
    int32_t Between(int32_t first, int32_t last) const { return first + Random(last - first + 1); }
    int32_t Team() const { return Random(teams); }
    int32_t TeamOrNone() const { return Between(-1, teams - 1); }
    int32_t PlayerOrNone() const { return Between(-1, players - 1); }
    int32_t CoachOrNone() const { return Between(-1, coaches - 1); }
    // One field holds two kinds of coach: an ordinary coach index or -1, or a national team's
    // index raised by NationalTeamCoachBase. Each kind is drawn about half the time.
    int32_t HistoryCoach() const {
        return Random(2) ? CoachOrNone() : NationalTeamCoachBase + Random(nationalTeams);
    }
    int32_t Country() const { return Random(202); }
    int32_t Season() const { return Between(0, 40); }
    int32_t Kind() const { return Random(10); }
    int32_t PositionCode() const { return Random(26); }
    // Zero about half the time, otherwise a day number with hundredths of a day, such as 40000 +
    // 123 + 0.25 = 40123.25.
    double Date() const { return Random(2) ? 0.0 : 40000 + Random(5000) + Random(100) / 100.0; }
    // Widened before multiplying, because the product reaches 1,000,003,000,000 either way, far
    // beyond 32 bits.
    int64_t Money() const { return int64_t{Between(-1'000'000, 1'000'000)} * 1'000'003; }
    // Sevenths give fractions that are mostly inexact in binary yet always finite, which random
    // bytes would not ensure.
    float Real() const { return static_cast<float>(Between(-1000, 1000)) / 7.0f; }
    template <std::size_t N>
    void Fit(ShortString<N> &text) const {
        // Sets the length alone, from 0 up to and including the capacity N. The characters keep
        // their random bytes, both inside the text and behind its end.
        text.length = static_cast<uint8_t>(Random(static_cast<int32_t>(N) + 1));
    }
    template <class Array, class Value>
    void Fill(Array &array, Value value) const {
        for (auto &element : array) {
            // Nested arrays are walked down to their numbers, with a fresh draw for each. The
            // choice is made at compile time because a number has no elements to loop over.
            if constexpr (std::is_arithmetic_v<std::decay_t<decltype(element)>>)
                element = value();
            else
                Fill(element, value);
        }
    }
};

// Here clubs counts the rows of Teams before the national team, foreign club included.
void SettleState(TGameState &s, const Draw &d, int32_t clubs) {
    s.FormatTag = 10;
    s.CurrentDay = d.Between(1, CalendarDays);
    s.Season = d.Between(1, 40);
    s.CurrentKind = d.Between(-1, 9);
    s.LeagueFormat = Random(2) ? 2 : 4;
    s.CurrentClub = d.TeamOrNone();
    s.CurrentCoach = d.CoachOrNone();
    s.GameCountry = d.Country();
    // With 5 rows clubs is 4, giving 3 clubs of the chosen countries and 1 foreign club. With a
    // single row both counts are 0.
    s.ClubCount = std::max(clubs - 1, 0);
    s.ForeignClubCount = clubs - s.ClubCount;
    // The counts are drawn apart from the arrays below, so they need not agree with the number of
    // places filled.
    s.HumanCount = Random(7);
    s.NationalHumanCount = Random(7);
    s.CurrentNationalTeam = d.TeamOrNone();
    d.Fill(s.HumanTeams, [&] { return d.TeamOrNone(); });
    d.Fill(s.HumanCoaches, [&] { return d.CoachOrNone(); });
    d.Fill(s.HumanNationalTeams, [&] { return d.TeamOrNone(); });
    // The comma operator runs its parts from left to right, so these draws happen in the order
    // written.
    s.LeagueRound = Random(21), s.LeagueTurn = Random(3);
    s.CupPhase = Random(7), s.CupRound = Random(7), s.CupLeg = Random(3);
    s.Cup1Turn = Random(3), s.Cup1Round = Random(9), s.Cup1Leg = Random(3);
    s.Cup2Turn = Random(3), s.Cup2Round = Random(9), s.Cup2Leg = Random(3);
    s.ClubWorldCupPhase = Random(5), s.NationalPhase = Random(9), s.NationalGroupLeg = Random(3);
    s.HostIndex = Random(8);
    s.WorldCupEdition = Random(20), s.AmericasNationsCupEdition = Random(20), s.EuropeanNationsCupEdition = Random(20);
    d.Fill(s.NationalGroups, [&] { return d.TeamOrNone(); });
    d.Fill(s.NationalPots, [&] { return d.TeamOrNone(); });
    d.Fill(s.ContinentalGroups, [&] { return d.TeamOrNone(); });
    // Referees are numbered from 1, so 0 is left out.
    d.Fill(s.DayReferees, [&] { return d.Between(1, 42); });
    d.Fit(s.SaveName), d.Fit(s.CupName), d.Fit(s.SaveCoachName), d.Fit(s.SaveTeamName);
}

// Only the fields named here are drawn again; what is not named keeps its bytes from the first
// pass.
void SettleWorld(const Draw &d, int32_t clubs) {
    for (TPlayer &p : Players) {
        d.Fit(p.Name);
        p.Team = d.TeamOrNone(), p.Nationality = d.Country(), p.Position = Random(5), p.Role = Random(5);
        p.Characteristic1 = Random(14), p.Characteristic2 = Random(14), p.Side = Random(2);
        p.InjuredUntil = d.Date(), p.ContractEnd = d.Date();
        p.Salary = d.Money(), p.MarketValue = d.Money(), p.AskingPrice = d.Money(), p.Progress = d.Real();
    }
    for (std::size_t i = 0; i < Teams.size(); ++i) {
        TTeam &t = Teams[i];
        d.Fit(t.Name), d.Fit(t.CrestName), d.Fit(t.StadiumName);
        t.Country = d.Country(), t.Coach = d.CoachOrNone(), t.Cash = d.Money(), t.Division = Random(5);
        t.ContinentalCup1Group = d.Between(-1, 8), t.ContinentalCup2Group = d.Between(-1, 8);
        t.TournamentGroup = d.Between(-1, 8), t.TournamentSlot = d.Between(-1, 4);
        t.DesignatedPlayer = d.PlayerOrNone(), t.SetPieceTaker = d.PlayerOrNone();
        t.PlayStyle = Random(3), t.Marking = Random(3), t.CounterAttack = Random(2);
        t.Morale = Random(4), t.HeavyDefeat = Random(5);
        // From index clubs on, a row is a national team and its State is an index into
        // NationalTeams. In the rows before it State stays random.
        if (static_cast<int32_t>(i) >= clubs) t.State = Random(d.nationalTeams);
    }
    for (TCoach &c : Coaches) {
        d.Fit(c.Name);
        c.Team = d.TeamOrNone(), c.PreviousTeam = d.TeamOrNone(), c.OfferDivision = Random(5), c.Country = d.Country();
    }
    for (TNationalTeam &n : NationalTeams) {
        d.Fit(n.CoachName);
        // Team() leaves out -1, so a national team always has a team row. It is drawn on its own
        // and need not be the row whose State points back here.
        n.Country = d.Country(), n.Confederation = Random(6), n.Team = d.Team();
    }
    for (TLeague &l : Leagues) {
        l.Country = d.Country(), l.DivisionCount = Random(5);
        d.Fill(l.Composition, [&] { return d.TeamOrNone(); });
        d.Fill(l.Standings, [&] { return d.TeamOrNone(); });
    }
}

// Order matters inside some rows, where the range of one field depends on another drawn just
// before it.
void SettleSeasonTables(const Draw &d) {
    for (TCompetition &c : Competitions)
        c.Kind = d.Kind(), c.Region = d.Between(-1, 201), c.DivisionOrZone = d.Between(-1, 4);
    for (TFixture &x : Fixtures) {
        x.HomeTeam = d.TeamOrNone(), x.AwayTeam = d.TeamOrNone(), x.Kind = d.Kind(), x.Date = d.Date();
        // Kind decides what Region means: for kinds 1 and 2 it is an index into Leagues, for the
        // others a number from -1 to 2. Kind must therefore be drawn first.
        x.Region = (x.Kind == 1 || x.Kind == 2) ? Random(d.leagues) : d.Between(-1, 2);
    }
    auto settleTie = [&](TKnockoutTie &t) {
        t.TeamA = d.TeamOrNone(), t.TeamB = d.TeamOrNone(), t.Winner = d.TeamOrNone();
        d.Fit(t.ScoreText);
    };
    for (TKnockoutTie &t : NationalKnockout) settleTie(t);
    for (TKnockoutTie &t : ClubWorldCupTies) settleTie(t);
    for (TMatchReport &r : MatchReports) {
        r.HomeTeam = d.TeamOrNone(), r.AwayTeam = d.TeamOrNone(), r.Kind = d.Kind(), r.Date = d.Date();
        // The player lists may name nobody (-1), but each position beside them still gets a code
        // from 0 to 25.
        d.Fill(r.HomePlayers, [&] { return d.PlayerOrNone(); });
        d.Fill(r.AwayPlayers, [&] { return d.PlayerOrNone(); });
        d.Fill(r.HomePositions, [&] { return d.PositionCode(); });
        d.Fill(r.AwayPositions, [&] { return d.PositionCode(); });
        d.Fill(r.Style, [] { return Random(3); });
        d.Fill(r.Marking, [] { return Random(3); });
        d.Fill(r.CounterAttack, [] { return Random(2); });
    }
    // The kinds have gaps, so one is picked from this list. The 9 in Random(9) below is its length
    // and has to change with it.
    constexpr int32_t eventKinds[] = {4, 8, 13, 14, 15, 16, 18, 19, 20};
    for (TMatchEvent &e : ArchivedEvents) {
        e.Kind = eventKinds[Random(9)], e.Team = d.TeamOrNone(), e.Player = d.PlayerOrNone();
        // Value follows the kind: from 18 up it is a player or -1, for 13 a number from 1 to 3,
        // and for the remaining kinds it keeps its random bytes.
        if (e.Kind >= 18) e.Value = d.PlayerOrNone();
        if (e.Kind == 13) e.Value = d.Between(1, 3);
    }
    for (TMail &m : Mails)
        m.Team = d.TeamOrNone(), m.Date = d.Date(), m.Body = Random(75), m.Subject = Random(20), m.Sender = Random(6);
    for (TFriendly &f : Friendlies) f.HomeTeam = d.TeamOrNone(), f.AwayTeam = d.TeamOrNone(), f.Date = d.Date();
    for (TCallUpReturn &c : CallUpReturns) c.Player = d.PlayerOrNone(), c.Team = d.TeamOrNone();
}

// Competition is an index into Competitions and cannot be -1, while CompetitionKind is a number
// from 0 to 9. The two are not interchangeable.
void SettleHistory(const Draw &d) {
    for (TPastResult &r : PastResults)
        r.HomeTeam = d.TeamOrNone(), r.AwayTeam = d.TeamOrNone(), r.CompetitionKind = d.Kind(), r.Season = d.Season();
    for (TPlacing &p : Placings)
        p.Competition = Random(d.competitions), p.Team = d.TeamOrNone(), p.Place = d.Between(1, 4),
        p.Coach = d.HistoryCoach(), p.Season = d.Season();
    for (TTitleCoach &t : TitleCoaches)
        t.CompetitionKind = d.Kind(), t.Coach = d.HistoryCoach(), t.Division = d.Between(-1, 4),
        t.Place = d.Between(1, 2), t.Region = d.Between(-1, 201), t.Season = d.Season();
    for (TTopScorer &t : TopScorers)
        t.Competition = Random(d.competitions), t.Team = d.TeamOrNone(), t.Player = d.PlayerOrNone(),
        t.Season = d.Season();
    for (TCompetitionFinish &c : CompetitionFinishes)
        c.Team = d.TeamOrNone(), c.CompetitionKind = d.Kind(), c.Season = d.Season();
    for (TTransfer &t : Transfers)
        t.Player = d.PlayerOrNone(), t.Date = d.Date(), t.FromTeam = d.TeamOrNone(), t.ToTeam = d.TeamOrNone();
    // Takes an ordinary coach or none, unlike the placings and title coaches above, which may also
    // hold a national team's coach.
    for (TCoachHire &h : CoachHires) h.Coach = d.CoachOrNone(), h.Team = d.TeamOrNone(), h.Season = d.Season();
    for (TStadiumExpansion &x : StadiumExpansions) x.Team = d.TeamOrNone(), x.ReadyDate = d.Date();
    for (TLoan &l : Loans) l.Player = d.PlayerOrNone(), l.EndDate = d.Date(), l.OwnerTeam = d.TeamOrNone();
    for (TSavedLineup &l : SavedLineups) {
        l.Team = d.TeamOrNone();
        d.Fill(l.SlotPositions, [&] { return d.PositionCode(); });
        d.Fill(l.Players, [&] { return d.PlayerOrNone(); });
    }
}

// The report and competition indexes have no empty value, so both tables need at least one row.
void SettleStatistics(const Draw &d) {
    for (TStarterRating &r : StarterRatings)
        r.MatchReport = Random(d.reports), r.Player = d.PlayerOrNone(), r.PositionCode = d.PositionCode(),
        r.Rating = d.Real(), r.Team = d.TeamOrNone(), r.CardMark = static_cast<uint8_t>(Random(4));
    for (TSubstituteRating &r : SubstituteRatings)
        r.Player = d.PlayerOrNone(), r.Replaced = d.PlayerOrNone(), r.Rating = d.Real(),
        r.MatchReport = Random(d.reports), r.Team = d.TeamOrNone(), r.CardMark = static_cast<uint8_t>(Random(4));
    for (TPlayerSeason &p : PlayerSeasons) p.Player = d.PlayerOrNone(), p.Team = d.TeamOrNone(), p.Season = d.Season();
    // Both tables hold the same record type, and the loop follows each one's own length, so the
    // extra row of CompetitionGames is covered too.
    for (auto *table : {&CompetitionGoals, &CompetitionGames})
        for (TCompetitionCount &c : *table)
            c.Player = d.PlayerOrNone(), c.Competition = Random(d.competitions), c.Team = d.TeamOrNone();
    for (TCoachSeason &c : CoachSeasons) c.Coach = d.CoachOrNone(), c.Team = d.TeamOrNone(), c.Season = d.Season();
}
}  // namespace

// The bytes are scrambled first and the fields settled afterwards; the other way round would wipe
// out the valid values. Seeding comes before the first draw, so earlier use of the generator has
// no effect.
void BuildSoundGame(int rows, uint64_t seed) {
    ResetGame();
    SeedRandom(seed);
    Scramble(GameState);
    ScrambledTable(Players, rows);
    ScrambledTable(Teams, rows);
    ScrambledTable(NationalTeams, rows);
    ScrambledTable(Coaches, rows);
    // Stays as scrambled, as do Finances, StateChampionships and StateQualifiers: no later step
    // draws their fields again.
    Scramble(ReferenceTicketPrices);
    // The last team is the national one and gets no row in Finances, so with a single row that
    // table is empty.
    const int32_t clubs = rows - 1;
    ScrambledTable(Finances, clubs);
    ScrambledTable(PastResults, rows);
    // The size of these three is fixed by their type and does not follow rows.
    Scramble(NationalKnockout);
    Scramble(ClubWorldCupTies);
    Scramble(StateChampionships);
    ScrambledTable(MatchReports, rows);
    ScrambledTable(CallUpReturns, rows);
    ScrambledTable(Mails, rows);
    ScrambledTable(Friendlies, rows);
    ScrambledTable(Leagues, rows);
    ScrambledTable(Fixtures, rows);
    ScrambledTable(ArchivedEvents, rows);
    ScrambledTable(Placings, rows);
    ScrambledTable(TitleCoaches, rows);
    ScrambledTable(TopScorers, rows);
    ScrambledTable(CompetitionFinishes, rows);
    ScrambledTable(Transfers, rows);
    ScrambledTable(CoachHires, rows);
    ScrambledTable(StadiumExpansions, rows);
    ScrambledTable(Loans, rows);
    ScrambledTable(StateQualifiers, rows);
    ScrambledTable(StarterRatings, rows);
    ScrambledTable(SubstituteRatings, rows);
    ScrambledTable(PlayerSeasons, rows);
    ScrambledTable(CompetitionGoals, rows);
    ScrambledTable(CompetitionGames, rows + 1);
    ScrambledTable(Competitions, rows);
    ScrambledTable(CoachSeasons, rows);
    ScrambledTable(SavedLineups, rows);

    // The values go to the fields of Draw by position. All seven are equal here, but a table given
    // another size needs its own number in the right place.
    const Draw d{rows, rows, rows, rows, rows, rows, rows};
    SettleState(GameState, d, clubs);
    SettleWorld(d, clubs);
    SettleSeasonTables(d);
    SettleHistory(d);
    SettleStatistics(d);
}
