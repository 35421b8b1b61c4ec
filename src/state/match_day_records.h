#pragma once
// The records of the matches now being played: the match slots, today's line-ups and the events.
// None of them is saved; they live from the set-up of a country's (or zone's) matches to the end of
// its round. Events are archived with the same layout, so TMatchEvent is part of the save format.
#include <array>
#include <cstdint>

#include "state/one_based.h"
#include "state/record_types.h"
#include "state/short_string.h"
#include "state/sides.h"

// RoundMatches always holds this many slots; slot 0 is never a match, so at most 40 are played.
constexpr int RoundMatchSlots = 41;
constexpr int MaxRoundMatches = RoundMatchSlots - 1;

constexpr int StarterCount = 11;
constexpr int GoalkeeperSlot = 11;
constexpr int BenchSize = 7;
constexpr int PitchZoneCount = 12;  // zones 1..12, numbered from a side's own goal
constexpr int PositionCodeCount = 25;
constexpr int GoalkeeperPositionCode = 1;

constexpr int32_t SubstitutionsAllowed = 3;
constexpr int32_t FriendlySubstitutionsAllowed = 5;
// The in-match screen records this many of its substitutions in jogos.HomeSubs / AwaySubs.
constexpr int ScreenSubstitutionsKept = 3;

// TMatchEvent.Kind.
constexpr int32_t EventGoal = 4;
constexpr int32_t EventOwnGoal = 8;  // Team the scoring side, Player one of the conceding side
constexpr int32_t EventCard = 13;
constexpr int32_t EventFreeKickGoal = 14;
constexpr int32_t EventPenaltyGoal = 15;
constexpr int32_t EventPenaltyMissed = 16;
constexpr int32_t EventInjury = 18;  // Value the substitute, or -1
constexpr int32_t EventSubstitution = 19;  // Player goes off, Value comes on
constexpr int32_t EventInjurySubstitution = 20;  // right after its injury row

// TMatchEvent.Value of a kind without one, and of a missed penalty.
constexpr int32_t NoEventValue = -1;
constexpr int32_t PenaltyMissedValue = 2;

// Card codes: TMatchEvent.Value of a card, and the CardMark of the rating rows.
constexpr int32_t CardCaution = 1;
constexpr int32_t CardSentOff = 2;
constexpr int32_t CardSecondCaution = 3;

// One match of the section now being played (`RoundMatches`).
struct jogos {
    int32_t Competition = 0;  // index into Competitions
    int32_t HomeDivision = 0;
    int32_t HomeTeam = 0;
    int32_t AwayTeam = 0;
    int32_t HomeLineup = 0;   // rows in Lineups
    int32_t AwayLineup = 0;
    int32_t HomeSubsLeft = 0;
    int32_t AwaySubsLeft = 0;
    int32_t Referee = 0;      // 1..42
    int32_t Income = 0;       // whole money units
    int32_t Attendance = 0;
    OneBased<int32_t, 4> SectorAttendance;  // stadium sectors 1..4
    // Every venue the set-up writes (a stadium name, a host city) fits a stadium name's capacity.
    ShortString<30> Venue;
    std::array<uint8_t, 2> SetupFlags{};  // cleared at set-up; nothing reads them
    std::array<uint8_t, 3> Pad93{};
    int32_t HomeGoals = 0;
    int32_t AwayGoals = 0;
    // The in-match screen's substitutions 1..3: element 1 the player going off, 2 the minute.
    OneBased<OneBased<int32_t, 2>, ScreenSubstitutionsKept> HomeSubs;
    OneBased<OneBased<int32_t, 2>, ScreenSubstitutionsKept> AwaySubs;
    int32_t HomeSubsMade = 0;
    int32_t AwaySubsMade = 0;
    PerSide<int32_t> Possession;  // ticks in possession
    PerSide<int32_t> Shots;       // goals included
    PerSide<int32_t> BallsWon;
    PerSide<int32_t> MisplacedPasses;
    PerSide<int32_t> Fouls;
    OneBased<int32_t, StarterCount> HomePlayers;  // the starting eleven, slot 11 the goalkeeper
    OneBased<int32_t, StarterCount> AwayPlayers;
    OneBased<int32_t, StarterCount> HomePositions;
    OneBased<int32_t, StarterCount> AwayPositions;
    PerSide<int32_t> PenaltiesTaken;
    PerSide<int32_t> PassesCompleted;
    uint8_t WentToShootout = 0;
    std::array<uint8_t, 3> Pad393{};
    PerSide<int32_t> ShootoutGoals;
    int32_t FixtureIndex = 0;  // the fixture or friendly row the match comes from
    int32_t KickoffRandom = 0;
    int32_t LastTick = 0;
    int32_t BallZone = 0;      // 1..12 from the home side; 0 before kick-off
    int32_t Possessor = 0;     // side in possession; 0 before kick-off
    int32_t EngineState = 0;
    int32_t Tick = 0;          // half-minute ticks this match has played
    PerSide<int32_t> YellowCards;
    PerSide<int32_t> RedCards;  // a second caution included
    PerSide<int32_t> Injuries;
};
RECORD_FIELD(jogos, Competition, 0);
RECORD_FIELD(jogos, HomeDivision, 4);
RECORD_FIELD(jogos, HomeTeam, 8);
RECORD_FIELD(jogos, AwayTeam, 12);
RECORD_FIELD(jogos, HomeLineup, 16);
RECORD_FIELD(jogos, AwayLineup, 20);
RECORD_FIELD(jogos, HomeSubsLeft, 24);
RECORD_FIELD(jogos, AwaySubsLeft, 28);
RECORD_FIELD(jogos, Referee, 32);
RECORD_FIELD(jogos, Income, 36);
RECORD_FIELD(jogos, Attendance, 40);
RECORD_FIELD(jogos, SectorAttendance, 44);
RECORD_FIELD(jogos, Venue, 60);
RECORD_FIELD(jogos, SetupFlags, 91);
RECORD_FIELD(jogos, Pad93, 93);
RECORD_FIELD(jogos, HomeGoals, 96);
RECORD_FIELD(jogos, AwayGoals, 100);
RECORD_FIELD(jogos, HomeSubs, 104);
RECORD_FIELD(jogos, AwaySubs, 128);
RECORD_FIELD(jogos, HomeSubsMade, 152);
RECORD_FIELD(jogos, AwaySubsMade, 156);
RECORD_FIELD(jogos, Possession, 160);
RECORD_FIELD(jogos, Shots, 168);
RECORD_FIELD(jogos, BallsWon, 176);
RECORD_FIELD(jogos, MisplacedPasses, 184);
RECORD_FIELD(jogos, Fouls, 192);
RECORD_FIELD(jogos, HomePlayers, 200);
RECORD_FIELD(jogos, AwayPlayers, 244);
RECORD_FIELD(jogos, HomePositions, 288);
RECORD_FIELD(jogos, AwayPositions, 332);
RECORD_FIELD(jogos, PenaltiesTaken, 376);
RECORD_FIELD(jogos, PassesCompleted, 384);
RECORD_FIELD(jogos, WentToShootout, 392);
RECORD_FIELD(jogos, Pad393, 393);
RECORD_FIELD(jogos, ShootoutGoals, 396);
RECORD_FIELD(jogos, FixtureIndex, 404);
RECORD_FIELD(jogos, KickoffRandom, 408);
RECORD_FIELD(jogos, LastTick, 412);
RECORD_FIELD(jogos, BallZone, 416);
RECORD_FIELD(jogos, Possessor, 420);
RECORD_FIELD(jogos, EngineState, 424);
RECORD_FIELD(jogos, Tick, 428);
RECORD_FIELD(jogos, YellowCards, 432);
RECORD_FIELD(jogos, RedCards, 440);
RECORD_FIELD(jogos, Injuries, 448);
RECORD_SIZE(jogos, 456);

// One side's line-up for today (`Lineups`), 59 int32 in all.
struct TLineup {
    OneBased<int32_t, StarterCount> Players;  // slot 11 the goalkeeper's; 0 or -1 empty
    OneBased<int32_t, 5> Spare;               // nothing reads it
    OneBased<int32_t, BenchSize> Bench;       // packed from the front; 0 empty, -1 once he came on
    OneBased<int32_t, StarterCount> Positions;  // position code 1..25 of each slot
    OneBased<int32_t, PitchZoneCount> ZoneAttack;   // numbered from this side's own goal
    OneBased<int32_t, PitchZoneCount> ZoneDefence;  // 0 means nobody covers the zone
    int32_t Goalkeeper = 0;
};
RECORD_FIELD(TLineup, Players, 0);
RECORD_FIELD(TLineup, Spare, 44);
RECORD_FIELD(TLineup, Bench, 64);
RECORD_FIELD(TLineup, Positions, 92);
RECORD_FIELD(TLineup, ZoneAttack, 136);
RECORD_FIELD(TLineup, ZoneDefence, 184);
RECORD_FIELD(TLineup, Goalkeeper, 232);
RECORD_SIZE(TLineup, 59 * 4);

// One event of the matches now being played (`DayEvents`), in the order they happen; archived
// unchanged in ArchivedEvents except Match, which there holds the row in MatchReports.
struct TMatchEvent {
    int32_t Kind = 0;
    int32_t Team = 0;         // the side the event belongs to
    int32_t Player = 0;
    int32_t Value = 0;        // by kind; NoEventValue when the kind has none
    int32_t Tick = 0;         // the match's jogos.Tick when it happened
    int32_t Match = 0;        // slot in RoundMatches
};
RECORD_FIELD(TMatchEvent, Kind, 0);
RECORD_FIELD(TMatchEvent, Team, 4);
RECORD_FIELD(TMatchEvent, Player, 8);
RECORD_FIELD(TMatchEvent, Value, 12);
RECORD_FIELD(TMatchEvent, Tick, 16);
RECORD_FIELD(TMatchEvent, Match, 20);
RECORD_SIZE(TMatchEvent, 24);
