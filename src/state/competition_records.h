#pragma once
// The records of the competition machinery: the competition list, the calendar days, the scheduled
// matches, the knock-out ties of the national-team and club world tournaments, the reference ticket
// prices, the state-championship rows the save format carries, and the built-in referee. The saved
// ones keep their layout byte for byte, reserved words and padding included.
#include <cstdint>
#include <string>

#include "state/one_based.h"
#include "state/record_types.h"
#include "state/short_string.h"

// One entry of `Competitions`: its kind and two keys. Entry 0 is (0, -1, -1) and names nothing.
struct TCompetition {
    int32_t Kind = 0;
    int32_t Region = 0;                 // country (kinds 1, 2), state (3), -1 otherwise
    int32_t DivisionOrZone = 0;         // division (1, 3), confederation zone (4, 6), -1 otherwise
};

RECORD_FIELD(TCompetition, Kind, 0);
RECORD_FIELD(TCompetition, Region, 4);
RECORD_FIELD(TCompetition, DivisionOrZone, 8);
RECORD_SIZE(TCompetition, 12);

// One day of `Calendar`. Rebuilt from the season number, never saved, so its layout is free.
struct TCalendarDay {
    int32_t Number = 0;                 // 1..148
    DateValue Date = 0;
    int32_t Kind = 0;                   // kind played 1..9, 0 a free day for friendlies, -1 no play
    int32_t Spare = 0;
};

// One scheduled match of `Fixtures`; the two legs of a tie are consecutive entries, leg 1 first.
struct TFixture {
    int32_t HomeTeam = 0;
    int32_t AwayTeam = 0;
    int32_t HomeGoals = 0;
    int32_t AwayGoals = 0;
    int32_t HomeShootoutGoals = 0;      // on the first-leg entry of a tie settled by a shoot-out
    int32_t AwayShootoutGoals = 0;
    int32_t Kind = 0;
    int32_t Round = 0;
    int32_t Leg = 0;
    int32_t Slot = 0;
    int32_t Reserved40 = 0;
    uint8_t Played = 0;
    uint8_t Pad45[3]{};
    DateValue Date = 0;
    int32_t Region = 0;                 // `Leagues` row (kinds 1, 2) or continental zone 1/2 (4, 6)
    int32_t Income = 0;
    int32_t Attendance = 0;
    int32_t Reserved68 = 0;
};

RECORD_FIELD(TFixture, HomeTeam, 0);
RECORD_FIELD(TFixture, AwayTeam, 4);
RECORD_FIELD(TFixture, HomeGoals, 8);
RECORD_FIELD(TFixture, AwayGoals, 12);
RECORD_FIELD(TFixture, HomeShootoutGoals, 16);
RECORD_FIELD(TFixture, AwayShootoutGoals, 20);
RECORD_FIELD(TFixture, Kind, 24);
RECORD_FIELD(TFixture, Round, 28);
RECORD_FIELD(TFixture, Leg, 32);
RECORD_FIELD(TFixture, Slot, 36);
RECORD_FIELD(TFixture, Reserved40, 40);
RECORD_FIELD(TFixture, Played, 44);
RECORD_FIELD(TFixture, Pad45, 45);
RECORD_FIELD(TFixture, Date, 48);
RECORD_FIELD(TFixture, Region, 56);
RECORD_FIELD(TFixture, Income, 60);
RECORD_FIELD(TFixture, Attendance, 64);
RECORD_FIELD(TFixture, Reserved68, 68);
RECORD_SIZE(TFixture, 72);

// One knock-out tie of `NationalKnockout` or `ClubWorldCupTies`.
struct TKnockoutTie {
    int32_t TeamA = 0;
    int32_t TeamB = 0;
    int32_t GoalsA = 0;
    int32_t GoalsB = 0;
    uint8_t Reserved16[8]{};
    int32_t Winner = 0;
    ShortString<17> ScoreText;          // national ties only
    uint8_t Pad46[2]{};
};

RECORD_FIELD(TKnockoutTie, TeamA, 0);
RECORD_FIELD(TKnockoutTie, TeamB, 4);
RECORD_FIELD(TKnockoutTie, GoalsA, 8);
RECORD_FIELD(TKnockoutTie, GoalsB, 12);
RECORD_FIELD(TKnockoutTie, Reserved16, 16);
RECORD_FIELD(TKnockoutTie, Winner, 24);
RECORD_FIELD(TKnockoutTie, ScoreText, 28);
RECORD_FIELD(TKnockoutTie, Pad46, 46);
RECORD_SIZE(TKnockoutTie, 48);

// Ticket prices of the four stadium sectors (1 general, 2 stands, 3 seats, 4 boxes) for each
// division 0..4, the shape of `ReferenceTicketPrices`: five saved rows of 16 bytes.
using TicketPriceRow = OneBased<int32_t, 4>;
using TicketPriceTable = ZeroBased<TicketPriceRow, 5>;
RECORD_SIZE(TicketPriceRow, 16);
RECORD_SIZE(TicketPriceTable, 80);

// One row of `StateChampionships`. The state championships never run, yet the save format keeps
// their 27 rows, so the bytes are carried whole and stay zero.
struct TStateChampionship {
    uint8_t Reserved0[152]{};
};

RECORD_FIELD(TStateChampionship, Reserved0, 0);
RECORD_SIZE(TStateChampionship, 152);

// One built-in referee of `Referees` (not saved).
struct arbitro_ {
    std::string Name;                   // Windows-1252
    int32_t Rating = 0;                 // 3..5; the day's draw orders by it
    int32_t SecondRating = 0;           // 2..5; shown on the referee card
    int32_t Country = 0;                // 29 home-country referee, 1 international referee
};
