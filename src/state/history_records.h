#pragma once
// The history, log and statistics records. A saved game stores each table as a count followed by
// its records byte for byte, so every layout here is part of the save format: padding and words
// that nothing writes are members of their own, kept and zero in a new record.
#include <array>
#include <cstdint>

#include "state/one_based.h"
#include "state/record_types.h"
#include "state/sides.h"

// A placing's coach for a national team that has none: this base plus the national-team index.
constexpr int32_t NationalTeamCoachBase = 50000;

// One placed team of a finished competition, champion first (`Placings`).
struct TPlacing {
    int32_t Season = 0;
    int32_t Competition = 0;  // index into Competitions
    int32_t Team = 0;
    int32_t Place = 0;        // 1..4
    int32_t Coach = 0;        // kinds 7..9 without a coach: NationalTeamCoachBase + national team
};
RECORD_FIELD(TPlacing, Season, 0);
RECORD_FIELD(TPlacing, Competition, 4);
RECORD_FIELD(TPlacing, Team, 8);
RECORD_FIELD(TPlacing, Place, 12);
RECORD_FIELD(TPlacing, Coach, 16);
RECORD_SIZE(TPlacing, 20);

// The coach of a champion or runner-up (`TitleCoaches`).
struct TTitleCoach {
    int32_t Season = 0;
    int32_t CompetitionKind = 0;
    int32_t Team = 0;         // national-team tournaments: the country id
    int32_t Coach = 0;
    int32_t Division = 0;     // league division, else -1
    int32_t Place = 0;        // 1 champion, 2 runner-up
    int32_t Region = 0;       // country id; kinds 4 and 6 the zone of the day; kind 5 -1
};
RECORD_FIELD(TTitleCoach, Season, 0);
RECORD_FIELD(TTitleCoach, CompetitionKind, 4);
RECORD_FIELD(TTitleCoach, Team, 8);
RECORD_FIELD(TTitleCoach, Coach, 12);
RECORD_FIELD(TTitleCoach, Division, 16);
RECORD_FIELD(TTitleCoach, Place, 20);
RECORD_FIELD(TTitleCoach, Region, 24);
RECORD_SIZE(TTitleCoach, 28);

// The top scorer of a competition and season (`TopScorers`).
struct TTopScorer {
    int32_t Season = 0;
    int32_t Competition = 0;  // index into Competitions
    int32_t Team = 0;
    int32_t Player = 0;
    int32_t Reserved16 = 0;
    int32_t Goals = 0;
    int32_t Reserved24 = 0;
};
RECORD_FIELD(TTopScorer, Season, 0);
RECORD_FIELD(TTopScorer, Competition, 4);
RECORD_FIELD(TTopScorer, Team, 8);
RECORD_FIELD(TTopScorer, Player, 12);
RECORD_FIELD(TTopScorer, Reserved16, 16);
RECORD_FIELD(TTopScorer, Goals, 20);
RECORD_FIELD(TTopScorer, Reserved24, 24);
RECORD_SIZE(TTopScorer, 28);

// How far a club got in one competition in one season (`CompetitionFinishes`).
struct TCompetitionFinish {
    int32_t Team = 0;
    int32_t Season = 0;
    int32_t CompetitionKind = 0;  // 1, 2, 3, 4 or 6
    // Table position in leagues and groups; in knock-out play the round of elimination (national-cup
    // round 1 stored as 0), 3 for a continental group exit, 1 the winner.
    int32_t Position = 0;
    // Division for leagues, group number for groups, closing stage 6 or 8 for cup winners, -1 for
    // knock-out exits.
    int32_t Group = 0;
};
RECORD_FIELD(TCompetitionFinish, Team, 0);
RECORD_FIELD(TCompetitionFinish, Season, 4);
RECORD_FIELD(TCompetitionFinish, CompetitionKind, 8);
RECORD_FIELD(TCompetitionFinish, Position, 12);
RECORD_FIELD(TCompetitionFinish, Group, 16);
RECORD_SIZE(TCompetitionFinish, 20);

// A finished club-competition match of kinds 0..6 (`PastResults`).
struct TPastResult {
    int32_t HomeTeam = 0;
    int32_t AwayTeam = 0;
    int32_t HomeGoals = 0;
    int32_t AwayGoals = 0;
    int32_t Season = 0;
    int32_t CompetitionKind = 0;
};
RECORD_FIELD(TPastResult, HomeTeam, 0);
RECORD_FIELD(TPastResult, AwayTeam, 4);
RECORD_FIELD(TPastResult, HomeGoals, 8);
RECORD_FIELD(TPastResult, AwayGoals, 12);
RECORD_FIELD(TPastResult, Season, 16);
RECORD_FIELD(TPastResult, CompetitionKind, 20);
RECORD_SIZE(TPastResult, 24);

// Elements of TMatchReport.HomeStats and AwayStats; the match viewer shows elements 1 to 4.
constexpr int StatPossession = 0;
constexpr int StatBallsWon = 1;
constexpr int StatShots = 2;
constexpr int StatMisplacedPasses = 3;
constexpr int StatFouls = 4;
constexpr int StatPassesCompleted = 5;
constexpr int MatchStatCount = 6;

// The archived report of a played match (`MatchReports`); its events are rows of ArchivedEvents.
struct TMatchReport {
    int32_t HomeTeam = 0;
    int32_t AwayTeam = 0;
    int32_t HomeGoals = 0;
    int32_t AwayGoals = 0;
    int32_t Income = 0;       // whole money units
    int32_t Attendance = 0;
    OneBased<int32_t, 4> SectorAttendance;  // stadium sectors 1..4
    std::array<uint8_t, 8> Reserved40{};
    int32_t Kind = 0;         // competition kind of the day
    int32_t Round = 0;        // league round counted on through the second turn, cup round or phase
    int32_t Turn = 0;         // LeagueTurn of the day
    int32_t Region = 0;       // RoundSection for kinds 1, 2, 4, 6; else 0
    DateValue Date = 0;
    uint8_t Shootout = 0;
    std::array<uint8_t, 3> Pad73{};
    PerSide<int32_t> ShootoutGoals;
    OneBased<int32_t, 11> HomePlayers;  // line-up slots 1..11, slot 11 the goalkeeper
    OneBased<int32_t, 11> AwayPlayers;
    std::array<uint8_t, 176> Reserved172{};
    OneBased<int32_t, 11> HomePositions;  // position code 1..25 of each slot
    OneBased<int32_t, 11> AwayPositions;
    std::array<uint8_t, 88> Reserved436{};
    ZeroBased<int32_t, MatchStatCount> HomeStats;  // by the Stat... indexes
    ZeroBased<int32_t, MatchStatCount> AwayStats;
    PerSide<int32_t> Style;          // PlayStyle of each side
    PerSide<int32_t> CounterAttack;
    PerSide<int32_t> Marking;
    int32_t Reserved596 = 0;
};
RECORD_FIELD(TMatchReport, HomeTeam, 0);
RECORD_FIELD(TMatchReport, AwayTeam, 4);
RECORD_FIELD(TMatchReport, HomeGoals, 8);
RECORD_FIELD(TMatchReport, AwayGoals, 12);
RECORD_FIELD(TMatchReport, Income, 16);
RECORD_FIELD(TMatchReport, Attendance, 20);
RECORD_FIELD(TMatchReport, SectorAttendance, 24);
RECORD_FIELD(TMatchReport, Reserved40, 40);
RECORD_FIELD(TMatchReport, Kind, 48);
RECORD_FIELD(TMatchReport, Round, 52);
RECORD_FIELD(TMatchReport, Turn, 56);
RECORD_FIELD(TMatchReport, Region, 60);
RECORD_FIELD(TMatchReport, Date, 64);
RECORD_FIELD(TMatchReport, Shootout, 72);
RECORD_FIELD(TMatchReport, Pad73, 73);
RECORD_FIELD(TMatchReport, ShootoutGoals, 76);
RECORD_FIELD(TMatchReport, HomePlayers, 84);
RECORD_FIELD(TMatchReport, AwayPlayers, 128);
RECORD_FIELD(TMatchReport, Reserved172, 172);
RECORD_FIELD(TMatchReport, HomePositions, 348);
RECORD_FIELD(TMatchReport, AwayPositions, 392);
RECORD_FIELD(TMatchReport, Reserved436, 436);
RECORD_FIELD(TMatchReport, HomeStats, 524);
RECORD_FIELD(TMatchReport, AwayStats, 548);
RECORD_FIELD(TMatchReport, Style, 572);
RECORD_FIELD(TMatchReport, CounterAttack, 580);
RECORD_FIELD(TMatchReport, Marking, 588);
RECORD_FIELD(TMatchReport, Reserved596, 596);
RECORD_SIZE(TMatchReport, 600);

// One move in the transfer log (`Transfers`); loan moves carry price 0.
struct TTransfer {
    int32_t Player = 0;
    std::array<uint8_t, 4> Pad4{};
    DateValue Date = 0;
    int32_t FromTeam = 0;
    int32_t ToTeam = 0;
    int32_t Price = 0;        // whole money units
    int32_t Reserved28 = 0;
};
RECORD_FIELD(TTransfer, Player, 0);
RECORD_FIELD(TTransfer, Pad4, 4);
RECORD_FIELD(TTransfer, Date, 8);
RECORD_FIELD(TTransfer, FromTeam, 16);
RECORD_FIELD(TTransfer, ToTeam, 20);
RECORD_FIELD(TTransfer, Price, 24);
RECORD_FIELD(TTransfer, Reserved28, 28);
RECORD_SIZE(TTransfer, 32);

// One coach appointment (`CoachHires`).
struct TCoachHire {
    int32_t Coach = 0;
    int32_t Season = 0;
    int32_t Team = 0;
};
RECORD_FIELD(TCoachHire, Coach, 0);
RECORD_FIELD(TCoachHire, Season, 4);
RECORD_FIELD(TCoachHire, Team, 8);
RECORD_SIZE(TCoachHire, 12);

// One player's totals for a season and club (`PlayerSeasons`).
struct TPlayerSeason {
    int32_t Player = 0;
    int32_t Goals = 0;
    int32_t YellowCards = 0;
    int32_t RedCards = 0;
    int32_t Games = 0;
    int32_t Injuries = 0;
    int32_t Season = 0;
    int32_t Team = 0;
};
RECORD_FIELD(TPlayerSeason, Player, 0);
RECORD_FIELD(TPlayerSeason, Goals, 4);
RECORD_FIELD(TPlayerSeason, YellowCards, 8);
RECORD_FIELD(TPlayerSeason, RedCards, 12);
RECORD_FIELD(TPlayerSeason, Games, 16);
RECORD_FIELD(TPlayerSeason, Injuries, 20);
RECORD_FIELD(TPlayerSeason, Season, 24);
RECORD_FIELD(TPlayerSeason, Team, 28);
RECORD_SIZE(TPlayerSeason, 32);

// One coach's record for a club and season (`CoachSeasons`).
struct TCoachSeason {
    int32_t Coach = 0;
    int32_t Games = 0;        // 1 when the row is created
    int32_t Wins = 0;
    int32_t Defeats = 0;
    int32_t RankingPoints = 0;
    int32_t Titles = 0;
    int32_t Team = 0;
    int32_t Season = 0;
};
RECORD_FIELD(TCoachSeason, Coach, 0);
RECORD_FIELD(TCoachSeason, Games, 4);
RECORD_FIELD(TCoachSeason, Wins, 8);
RECORD_FIELD(TCoachSeason, Defeats, 12);
RECORD_FIELD(TCoachSeason, RankingPoints, 16);
RECORD_FIELD(TCoachSeason, Titles, 20);
RECORD_FIELD(TCoachSeason, Team, 24);
RECORD_FIELD(TCoachSeason, Season, 28);
RECORD_SIZE(TCoachSeason, 32);

// One player's goals or games in one competition this season (`CompetitionGoals`,
// `CompetitionGames`).
struct TCompetitionCount {
    int32_t Player = 0;
    int32_t Count = 0;
    int32_t Competition = 0;  // index into Competitions
    int32_t Team = 0;         // his team when the row was created; not followed later
};
RECORD_FIELD(TCompetitionCount, Player, 0);
RECORD_FIELD(TCompetitionCount, Count, 4);
RECORD_FIELD(TCompetitionCount, Competition, 8);
RECORD_FIELD(TCompetitionCount, Team, 12);
RECORD_SIZE(TCompetitionCount, 16);

// The rating of a line-up slot as it stood at the final whistle (`StarterRatings`).
// CardMark holds the card codes of the match events: 0 none, 1 cautioned, 2 sent off, 3 second
// caution.
struct TStarterRating {
    int32_t MatchReport = 0;  // index into MatchReports
    int32_t Player = 0;
    int32_t PositionCode = 0;
    float Rating = 0;
    uint8_t OnPitch = 0;
    std::array<uint8_t, 3> Pad17{};
    int32_t Team = 0;
    uint8_t CardMark = 0;
    std::array<uint8_t, 3> Pad25{};
    int32_t Injuries = 0;     // injury events in the match
};
RECORD_FIELD(TStarterRating, MatchReport, 0);
RECORD_FIELD(TStarterRating, Player, 4);
RECORD_FIELD(TStarterRating, PositionCode, 8);
RECORD_FIELD(TStarterRating, Rating, 12);
RECORD_FIELD(TStarterRating, OnPitch, 16);
RECORD_FIELD(TStarterRating, Pad17, 17);
RECORD_FIELD(TStarterRating, Team, 20);
RECORD_FIELD(TStarterRating, CardMark, 24);
RECORD_FIELD(TStarterRating, Pad25, 25);
RECORD_FIELD(TStarterRating, Injuries, 28);
RECORD_SIZE(TStarterRating, 32);

// The rating of a player taken off in a substitution (`SubstituteRatings`). Its fields stand in
// another order than the starters'.
struct TSubstituteRating {
    int32_t Player = 0;       // the player taken off
    int32_t Replaced = 0;     // the player who came on
    int32_t Tick = 0;         // half-minute tick of the substitution
    float Rating = 0;
    int32_t MatchReport = 0;
    int32_t Team = 0;
    uint8_t CardMark = 0;     // as in TStarterRating
    std::array<uint8_t, 3> Pad25{};
    int32_t Injuries = 0;
};
RECORD_FIELD(TSubstituteRating, Player, 0);
RECORD_FIELD(TSubstituteRating, Replaced, 4);
RECORD_FIELD(TSubstituteRating, Tick, 8);
RECORD_FIELD(TSubstituteRating, Rating, 12);
RECORD_FIELD(TSubstituteRating, MatchReport, 16);
RECORD_FIELD(TSubstituteRating, Team, 20);
RECORD_FIELD(TSubstituteRating, CardMark, 24);
RECORD_FIELD(TSubstituteRating, Pad25, 25);
RECORD_FIELD(TSubstituteRating, Injuries, 28);
RECORD_SIZE(TSubstituteRating, 32);

// One inbox message of a human club (`Mails`). A discarded mail keeps its row with Team -1.
struct TMail {
    int32_t Team = 0;
    std::array<uint8_t, 4> Pad4{};
    DateValue Date = 0;
    int32_t Body = 0;         // index into MailBodies
    int32_t Sender = 0;       // sender kind 1..5
    int32_t Subject = 0;      // subject kind 1..19, index into MailSubjects
    int32_t Param1 = 0;       // the player or club the mail is about
    int32_t Param2 = 0;       // second party
    int32_t Param3 = 0;       // amount or third value
    uint8_t Read = 0;
    uint8_t NeedsAnswer = 0;
    std::array<uint8_t, 6> Pad42{};
};
RECORD_FIELD(TMail, Team, 0);
RECORD_FIELD(TMail, Pad4, 4);
RECORD_FIELD(TMail, Date, 8);
RECORD_FIELD(TMail, Body, 16);
RECORD_FIELD(TMail, Sender, 20);
RECORD_FIELD(TMail, Subject, 24);
RECORD_FIELD(TMail, Param1, 28);
RECORD_FIELD(TMail, Param2, 32);
RECORD_FIELD(TMail, Param3, 36);
RECORD_FIELD(TMail, Read, 40);
RECORD_FIELD(TMail, NeedsAnswer, 41);
RECORD_FIELD(TMail, Pad42, 42);
RECORD_SIZE(TMail, 48);

// One player loan (`Loans`). An ended loan keeps its row with Player -1.
struct TLoan {
    int32_t Player = 0;
    std::array<uint8_t, 4> Pad4{};
    DateValue EndDate = 0;
    int32_t OwnerTeam = 0;    // the lending club
    int32_t Reserved20 = 0;
};
RECORD_FIELD(TLoan, Player, 0);
RECORD_FIELD(TLoan, Pad4, 4);
RECORD_FIELD(TLoan, EndDate, 8);
RECORD_FIELD(TLoan, OwnerTeam, 16);
RECORD_FIELD(TLoan, Reserved20, 20);
RECORD_SIZE(TLoan, 24);

// One stadium expansion order (`StadiumExpansions`).
struct TStadiumExpansion {
    int32_t Team = 0;
    std::array<uint8_t, 4> Pad4{};
    DateValue ReadyDate = 0;
    OneBased<int32_t, 4> AddedSeats;  // seats added to sectors 1..4
    uint8_t Pending = 0;      // 1 until the seats are added
    std::array<uint8_t, 7> Pad33{};
};
RECORD_FIELD(TStadiumExpansion, Team, 0);
RECORD_FIELD(TStadiumExpansion, Pad4, 4);
RECORD_FIELD(TStadiumExpansion, ReadyDate, 8);
RECORD_FIELD(TStadiumExpansion, AddedSeats, 16);
RECORD_FIELD(TStadiumExpansion, Pending, 32);
RECORD_FIELD(TStadiumExpansion, Pad33, 33);
RECORD_SIZE(TStadiumExpansion, 40);

// One friendly arranged for this season (`Friendlies`).
struct TFriendly {
    int32_t HomeTeam = 0;     // -1 when cancelled
    int32_t AwayTeam = 0;     // -1 when cancelled
    uint8_t Done = 0;         // played or cancelled
    std::array<uint8_t, 7> Pad9{};
    DateValue Date = 0;
};
RECORD_FIELD(TFriendly, HomeTeam, 0);
RECORD_FIELD(TFriendly, AwayTeam, 4);
RECORD_FIELD(TFriendly, Done, 8);
RECORD_FIELD(TFriendly, Pad9, 9);
RECORD_FIELD(TFriendly, Date, 16);
RECORD_SIZE(TFriendly, 24);

// A player moved for a national-team tournament and the club he goes back to (`CallUpReturns`).
struct TCallUpReturn {
    int32_t Player = 0;
    int32_t Team = 0;         // -1 for a player without club
};
RECORD_FIELD(TCallUpReturn, Player, 0);
RECORD_FIELD(TCallUpReturn, Team, 4);
RECORD_SIZE(TCallUpReturn, 8);

// The last line-up of a human club, one row per club (`SavedLineups`).
struct TSavedLineup {
    int32_t Team = 0;
    OneBased<int32_t, 11> SlotPositions;  // position code of shirts 1..11; 0 keeps the default
    OneBased<int32_t, 18> Players;        // shirts 1..11 starters, 12..18 substitutes; 0 empty
};
RECORD_FIELD(TSavedLineup, Team, 0);
RECORD_FIELD(TSavedLineup, SlotPositions, 4);
RECORD_FIELD(TSavedLineup, Players, 48);
RECORD_SIZE(TSavedLineup, 120);

// A row of `StateQualifiers`. The save format carries the table, but the state championships never
// run, so its bytes have no meaning here.
struct TStateQualifier {
    std::array<uint8_t, 28> Reserved0{};
};
RECORD_FIELD(TStateQualifier, Reserved0, 0);
RECORD_SIZE(TStateQualifier, 28);
