/*
 * Lays out the world's tables as plain records, each followed by a list that pairs every field
 * with its byte offset and closes with the record's total size. Records refer to one another by
 * row number instead of by pointer: a player names its club, a club its coach, a coach his club,
 * and a league lists its clubs by division. A national team is split over two records that point
 * at each other, TTeam::State one way and TNationalTeam::Team the other. When a field changes, the
 * struct and its offset list have to change together.
 */
#pragma once
// The records of the game world: players, clubs and national teams, coaches, national-team data,
// the national leagues and the clubs' money statements. A saved game stores each of them byte for
// byte, so every offset, padding byte and reserved word below is part of the save-file format.
// Indexes into other tables use -1 for none; per-kind arrays are indexed by competition kind 0..9.
#include <cstdint>

#include "state/one_based.h"
#include "state/one_based_grid.h"
#include "state/record_types.h"
#include "state/short_string.h"

// TPlayer::Progress is a float in bytes 128 to 131. A float of another size would push every later
// field of the player out of place.
static_assert(sizeof(float) == 4 && sizeof(double) == 8, "saved reals are 32- and 64-bit");

// One player of `Players` (index 0 holds no player).
struct TPlayer {
    // Takes 21 bytes, 0 to 20, one more than its 20 characters, which is why Star sits at the odd
    // offset 21. ClubTopScorerText leaves room for exactly 20 characters of it.
    ShortString<20> Name;
    uint8_t Star = 0;
    // Brings Age to offset 24, a multiple of 4. Because the gap is a named member it starts as
    // zeros, while unnamed padding would have no defined content in a saved record.
    uint8_t Pad22[2]{};
    int32_t Age = 0;
    int32_t Nationality = 0;
    // A fresh record holds 0 here, not the -1 that means no club, so code that makes a player
    // without a club has to store -1 itself.
    int32_t Team = 0;
    int32_t Position = 0;           // position group 0..4
    int32_t Strength = 0;
    int32_t Side = 0;               // 0 right, 1 left
    int32_t SpareAttribute = 0;
    // Fills bytes 52 to 55 so that the three 8-byte money fields start at 56, a multiple of 8.
    uint8_t Pad52[4]{};
    Currency Salary = 0;
    Currency MarketValue = 0;
    Currency AskingPrice = 0;
    int32_t LineupStatus = 0;
    int32_t ShirtNumber = 0;
    int32_t Role = 0;
    int32_t Characteristic1 = 0;
    int32_t Characteristic2 = 0;
    // The five 4-byte fields from LineupStatus on end at byte 100; four more bytes put the 8-byte
    // dates at 104 and 112.
    uint8_t Pad100[4]{};
    DateValue InjuredUntil = 0;
    DateValue ContractEnd = 0;
    int32_t Energy = 0;
    uint8_t PlayedThisRound = 0;
    uint8_t ForSale = 0;
    uint8_t Pad126[2]{};
    float Progress = 0;
    // Holds byte 132 so that the flags after it keep offsets 133 and 134.
    uint8_t Reserved132 = 0;
    uint8_t NewArrival = 0;
    uint8_t OnPitch = 0;
    uint8_t Pad135 = 0;
    int32_t Reserved136 = 0;
    // Ten counters of 4 bytes fill 140 to 179. There is no room for a kind 10: byte 180 already
    // belongs to SuspensionGames.
    PerKind<int32_t> YellowCards;
    PerKind<int32_t> SuspensionGames;
    int32_t Morale = 0;
    int32_t Discontent = 0;
    uint8_t Discontented = 0;
    uint8_t Pad229[3]{};
    int32_t Reserved232 = 0;
    uint8_t Reserved236 = 0;
    uint8_t Tired = 0;
    uint8_t Pad238[2]{};
    int32_t MoraleRecovery = 0;
    int32_t ContractNotice = 0;
    int32_t LoanStatus = 0;
    int32_t CareerGoals = 0;
    int32_t CareerCards = 0;
    int32_t CareerGames = 0;
};

RECORD_FIELD(TPlayer, Name, 0);
RECORD_FIELD(TPlayer, Star, 21);
RECORD_FIELD(TPlayer, Pad22, 22);
RECORD_FIELD(TPlayer, Age, 24);
RECORD_FIELD(TPlayer, Nationality, 28);
RECORD_FIELD(TPlayer, Team, 32);
RECORD_FIELD(TPlayer, Position, 36);
RECORD_FIELD(TPlayer, Strength, 40);
RECORD_FIELD(TPlayer, Side, 44);
RECORD_FIELD(TPlayer, SpareAttribute, 48);
RECORD_FIELD(TPlayer, Pad52, 52);
RECORD_FIELD(TPlayer, Salary, 56);
RECORD_FIELD(TPlayer, MarketValue, 64);
RECORD_FIELD(TPlayer, AskingPrice, 72);
RECORD_FIELD(TPlayer, LineupStatus, 80);
RECORD_FIELD(TPlayer, ShirtNumber, 84);
RECORD_FIELD(TPlayer, Role, 88);
RECORD_FIELD(TPlayer, Characteristic1, 92);
RECORD_FIELD(TPlayer, Characteristic2, 96);
RECORD_FIELD(TPlayer, Pad100, 100);
RECORD_FIELD(TPlayer, InjuredUntil, 104);
RECORD_FIELD(TPlayer, ContractEnd, 112);
RECORD_FIELD(TPlayer, Energy, 120);
RECORD_FIELD(TPlayer, PlayedThisRound, 124);
RECORD_FIELD(TPlayer, ForSale, 125);
RECORD_FIELD(TPlayer, Pad126, 126);
RECORD_FIELD(TPlayer, Progress, 128);
RECORD_FIELD(TPlayer, Reserved132, 132);
RECORD_FIELD(TPlayer, NewArrival, 133);
RECORD_FIELD(TPlayer, OnPitch, 134);
RECORD_FIELD(TPlayer, Pad135, 135);
RECORD_FIELD(TPlayer, Reserved136, 136);
RECORD_FIELD(TPlayer, YellowCards, 140);
RECORD_FIELD(TPlayer, SuspensionGames, 180);
RECORD_FIELD(TPlayer, Morale, 220);
RECORD_FIELD(TPlayer, Discontent, 224);
RECORD_FIELD(TPlayer, Discontented, 228);
RECORD_FIELD(TPlayer, Pad229, 229);
RECORD_FIELD(TPlayer, Reserved232, 232);
RECORD_FIELD(TPlayer, Reserved236, 236);
RECORD_FIELD(TPlayer, Tired, 237);
RECORD_FIELD(TPlayer, Pad238, 238);
RECORD_FIELD(TPlayer, MoraleRecovery, 240);
RECORD_FIELD(TPlayer, ContractNotice, 244);
RECORD_FIELD(TPlayer, LoanStatus, 248);
RECORD_FIELD(TPlayer, CareerGoals, 252);
RECORD_FIELD(TPlayer, CareerCards, 256);
RECORD_FIELD(TPlayer, CareerGames, 260);
// The last field ends at 260 + 4 = 264, which is 33 x 8, so consecutive players in an array keep
// their 8-byte fields on multiples of 8 with no hidden tail bytes.
RECORD_SIZE(TPlayer, 264);

// A club's all-time totals in one kind of competition (win 3 points, draw 1).
struct TAllTimeTotals {
    // Five wins and two draws, for instance, add 5 x 3 + 2 = 17.
    int32_t Points = 0;
    int32_t GoalsFor = 0;
    int32_t GoalsAgainst = 0;
};

RECORD_FIELD(TAllTimeTotals, Points, 0);
RECORD_FIELD(TAllTimeTotals, GoalsFor, 4);
RECORD_FIELD(TAllTimeTotals, GoalsAgainst, 8);
RECORD_SIZE(TAllTimeTotals, 12);

// One club or national team of `Teams`: the clubs of the chosen countries, then the foreign clubs,
// then the national teams.
struct TTeam {
    ShortString<25> Name;
    // The two strings take 26 and 31 bytes, so they end at 57. Human uses that byte, and two bytes
    // of padding bring Country to 60.
    ShortString<30> CrestName;
    uint8_t Human = 0;
    uint8_t Pad58[2]{};
    int32_t Country = 0;
    // The meaning depends on the kind of team, so find out which one it is before using the
    // number. A national team with 5 here has its extra data in row 5 of `NationalTeams`; for a
    // club the same 5 is a state.
    int32_t State = 0;                  // clubs: state 0..26; national teams: its `NationalTeams` row
    int32_t Coach = 0;
    // Needs no padding in front: Country, State and Coach fill 60 to 71, and 72 is already a
    // multiple of 8.
    Currency Cash = 0;
    int32_t BoardConfidence = 0;
    int32_t FansConfidence = 0;
    int32_t TournamentSlot = 0;
    int32_t LineupIndex = 0;
    int32_t SquadSize = 0;
    // Counts from element 0, because it is indexed directly by TPlayer::Position. The ticket and
    // capacity arrays further down start at 1.
    ZeroBased<int32_t, 5> PositionCounts;  // by position group 0..4
    int32_t Division = 0;
    int32_t StateDivision = 0;
    int32_t ContinentalCup1Group = 0;
    int32_t ContinentalCup2Group = 0;
    int32_t TournamentGroup = 0;
    int32_t Level = 0;
    int32_t Reserved144 = 0;
    int32_t AvailablePlayers = 0;
    int32_t DesignatedPlayer = 0;
    int32_t SetPieceTaker = 0;
    Colour BackColour = 0;
    Colour TextColour = 0;
    // Seven tables of ten 4-byte numbers run from here to byte 448, 40 bytes each. Won for kind 2
    // is therefore at 248 + 2 x 4 = 256.
    PerKind<int32_t> Points;
    PerKind<int32_t> Played;
    // Draws have no table of their own and follow from the others: 10 played, 6 won and 1 lost
    // leave 3 drawn.
    PerKind<int32_t> Won;
    PerKind<int32_t> Lost;
    PerKind<int32_t> GoalsFor;
    PerKind<int32_t> GoalsAgainst;
    PerKind<int32_t> TablePosition;
    int32_t LastResult = 0;
    ShortString<30> StadiumName;
    // The stadium name ends at 452 + 31 = 483, so one byte is enough to reach the next multiple of
    // 4.
    uint8_t Pad483 = 0;
    int32_t Reserved484 = 0;
    // Sector 1 is stored at byte 488 and sector 4 at 500. There is no element 0, so a loop over
    // the sectors runs from 1 to 4.
    OneBased<int32_t, 4> TicketPrice;   // sector 1 general, 2 stands, 3 seats, 4 boxes
    OneBased<int32_t, 4> Capacity;      // seats per sector, same numbering
    uint8_t InNationalCup = 0;
    uint8_t InNationalTeamTournament = 0;
    uint8_t InStateChampionship = 0;
    uint8_t InContinentalCup1 = 0;
    uint8_t InContinentalCup2 = 0;
    uint8_t InClubWorldFinal = 0;
    // Six flags and these six bytes make 12, which puts PlayStyle at 532. A further one-byte flag
    // could take one of them only if the array shrinks by the same amount.
    uint8_t Reserved526[6]{};
    int32_t PlayStyle = 0;
    int32_t Marking = 0;
    int32_t CounterAttack = 0;
    int32_t Morale = 0;
    int32_t MoraleRecovery = 0;
    int32_t Reserved552 = 0;
    int32_t HeavyDefeat = 0;
    int32_t StateTitles = 0;
    // Six entries of 12 bytes fill 564 to 635. Like RankingPoints below it runs from 1 to 6, so it
    // has no element for kind 0 or for kinds 7 to 9, unlike the per-kind tables above.
    OneBased<TAllTimeTotals, 6> AllTime;
    OneBased<int32_t, 6> RankingPoints;
    // Takes the last four bytes, up to 664 = 83 x 8, so that Cash of the next team in an array
    // stays on a multiple of 8.
    int32_t Reserved660 = 0;
};

RECORD_FIELD(TTeam, Name, 0);
RECORD_FIELD(TTeam, CrestName, 26);
RECORD_FIELD(TTeam, Human, 57);
RECORD_FIELD(TTeam, Pad58, 58);
RECORD_FIELD(TTeam, Country, 60);
RECORD_FIELD(TTeam, State, 64);
RECORD_FIELD(TTeam, Coach, 68);
RECORD_FIELD(TTeam, Cash, 72);
RECORD_FIELD(TTeam, BoardConfidence, 80);
RECORD_FIELD(TTeam, FansConfidence, 84);
RECORD_FIELD(TTeam, TournamentSlot, 88);
RECORD_FIELD(TTeam, LineupIndex, 92);
RECORD_FIELD(TTeam, SquadSize, 96);
RECORD_FIELD(TTeam, PositionCounts, 100);
RECORD_FIELD(TTeam, Division, 120);
RECORD_FIELD(TTeam, StateDivision, 124);
RECORD_FIELD(TTeam, ContinentalCup1Group, 128);
RECORD_FIELD(TTeam, ContinentalCup2Group, 132);
RECORD_FIELD(TTeam, TournamentGroup, 136);
RECORD_FIELD(TTeam, Level, 140);
RECORD_FIELD(TTeam, Reserved144, 144);
RECORD_FIELD(TTeam, AvailablePlayers, 148);
RECORD_FIELD(TTeam, DesignatedPlayer, 152);
RECORD_FIELD(TTeam, SetPieceTaker, 156);
RECORD_FIELD(TTeam, BackColour, 160);
RECORD_FIELD(TTeam, TextColour, 164);
RECORD_FIELD(TTeam, Points, 168);
RECORD_FIELD(TTeam, Played, 208);
RECORD_FIELD(TTeam, Won, 248);
RECORD_FIELD(TTeam, Lost, 288);
RECORD_FIELD(TTeam, GoalsFor, 328);
RECORD_FIELD(TTeam, GoalsAgainst, 368);
RECORD_FIELD(TTeam, TablePosition, 408);
RECORD_FIELD(TTeam, LastResult, 448);
RECORD_FIELD(TTeam, StadiumName, 452);
RECORD_FIELD(TTeam, Pad483, 483);
RECORD_FIELD(TTeam, Reserved484, 484);
RECORD_FIELD(TTeam, TicketPrice, 488);
RECORD_FIELD(TTeam, Capacity, 504);
RECORD_FIELD(TTeam, InNationalCup, 520);
RECORD_FIELD(TTeam, InNationalTeamTournament, 521);
RECORD_FIELD(TTeam, InStateChampionship, 522);
RECORD_FIELD(TTeam, InContinentalCup1, 523);
RECORD_FIELD(TTeam, InContinentalCup2, 524);
RECORD_FIELD(TTeam, InClubWorldFinal, 525);
RECORD_FIELD(TTeam, Reserved526, 526);
RECORD_FIELD(TTeam, PlayStyle, 532);
RECORD_FIELD(TTeam, Marking, 536);
RECORD_FIELD(TTeam, CounterAttack, 540);
RECORD_FIELD(TTeam, Morale, 544);
RECORD_FIELD(TTeam, MoraleRecovery, 548);
RECORD_FIELD(TTeam, Reserved552, 552);
RECORD_FIELD(TTeam, HeavyDefeat, 556);
RECORD_FIELD(TTeam, StateTitles, 560);
RECORD_FIELD(TTeam, AllTime, 564);
RECORD_FIELD(TTeam, RankingPoints, 636);
RECORD_FIELD(TTeam, Reserved660, 660);
RECORD_SIZE(TTeam, 664);

// One coach of `Coaches`; coach i starts as the coach of club i.
struct TCoach {
    ShortString<25> Name;
    uint8_t Pad26[2]{};
    // The link is also held from the other side in TTeam::Coach, so a change of club concerns both
    // records.
    int32_t Team = 0;
    int32_t PreviousTeam = 0;
    int32_t OfferDivision = 0;
    int32_t Prestige = 0;
    int32_t PrestigeNoState = 0;
    uint8_t OffersOpen = 0;
    uint8_t Human = 0;
    uint8_t Pad50[2]{};
    int32_t HireGuard = 0;
    uint8_t NationalDuty = 0;
    uint8_t Pad57[3]{};
    int32_t Country = 0;
    uint8_t Employed = 0;
    uint8_t Pad65[3]{};
    // Element k 1..9 counts titles of competition kind k (1 = first-division league titles);
    // 10, 11, 12 league titles of divisions 2, 3, 4; elements 0, 13 and 14 count nothing.
    ZeroBased<int32_t, 15> Titles;
};

RECORD_FIELD(TCoach, Name, 0);
RECORD_FIELD(TCoach, Pad26, 26);
RECORD_FIELD(TCoach, Team, 28);
RECORD_FIELD(TCoach, PreviousTeam, 32);
RECORD_FIELD(TCoach, OfferDivision, 36);
RECORD_FIELD(TCoach, Prestige, 40);
RECORD_FIELD(TCoach, PrestigeNoState, 44);
RECORD_FIELD(TCoach, OffersOpen, 48);
RECORD_FIELD(TCoach, Human, 49);
RECORD_FIELD(TCoach, Pad50, 50);
RECORD_FIELD(TCoach, HireGuard, 52);
RECORD_FIELD(TCoach, NationalDuty, 56);
RECORD_FIELD(TCoach, Pad57, 57);
RECORD_FIELD(TCoach, Country, 60);
RECORD_FIELD(TCoach, Employed, 64);
RECORD_FIELD(TCoach, Pad65, 65);
// Fifteen counters of 4 bytes run from 68 to the end of the record at 128.
RECORD_FIELD(TCoach, Titles, 68);
RECORD_SIZE(TCoach, 128);

// The extra data of one national team in `NationalTeams`.
struct TNationalTeam {
    int32_t Country = 0;
    int32_t Confederation = 0;
    // Text in code page 1252. PlacingCoachText shows it when a placing's coach number is
    // NationalTeamCoachBase plus this record's row.
    ShortString<30> CoachName;
    uint8_t Pad39 = 0;
    int32_t Level = 0;
    int32_t Team = 0;                   // its row in `Teams`
};

RECORD_FIELD(TNationalTeam, Country, 0);
RECORD_FIELD(TNationalTeam, Confederation, 4);
RECORD_FIELD(TNationalTeam, CoachName, 8);
RECORD_FIELD(TNationalTeam, Pad39, 39);
RECORD_FIELD(TNationalTeam, Level, 40);
RECORD_FIELD(TNationalTeam, Team, 44);
RECORD_SIZE(TNationalTeam, 48);

// The national league of one chosen country in `Leagues`: up to four divisions of 20 club slots.
struct TLeague {
    // Four divisions of 20 slots at 4 bytes each make 320 bytes, so Country follows at 320. Unused
    // slots still take their space, whatever DivisionCount says.
    OneBasedGrid<int32_t, 4, 20> Composition;  // (division, slot): club index, -1 empty
    int32_t Country = 0;
    int32_t DivisionCount = 0;
    int32_t ClubCount = 0;
    uint8_t HasHumanClub = 0;
    uint8_t Pad333[3]{};
    OneBasedGrid<int32_t, 4, 20> Standings;    // (division, position): club index in table order
    uint8_t Watched = 0;
    // Rounds the size up to 660. That is a multiple of 4 only, which is enough because this record
    // has no 8-byte field.
    uint8_t Pad657[3]{};
};

RECORD_FIELD(TLeague, Composition, 0);
RECORD_FIELD(TLeague, Country, 320);
RECORD_FIELD(TLeague, DivisionCount, 324);
RECORD_FIELD(TLeague, ClubCount, 328);
RECORD_FIELD(TLeague, HasHumanClub, 332);
RECORD_FIELD(TLeague, Pad333, 333);
RECORD_FIELD(TLeague, Standings, 336);
RECORD_FIELD(TLeague, Watched, 656);
RECORD_FIELD(TLeague, Pad657, 657);
RECORD_SIZE(TLeague, 660);

// One club's season money statement in `Finances`, in whole money units.
struct TFinance {
    // Keeps bytes 0 to 3 occupied. No field of this record names the club it belongs to.
    int32_t Spare0 = 0;
    // Salaries that add up to 45,000,000, for instance, are stored as 4,500.
    int32_t WageBill = 0;               // weekly: sum of salaries / 10,000
    int32_t WagesPaid = 0;
    int32_t Spare12 = 0;
    int32_t TicketIncome = 0;
    int32_t StadiumWorks = 0;
    int32_t TransferIncome = 0;
    int32_t TransferSpending = 0;
    // Since the balance outlives the season, a new season cannot simply assign an empty TFinance:
    // that would wipe the debt as well.
    int32_t Loan = 0;                   // bank loan balance, kept across seasons
    int32_t Prizes = 0;
    int32_t LoanInterest = 0;
    int32_t DivisionMoney = 0;
    int32_t OtherExpenses = 0;
    int32_t SaleDeductions = 0;
};

RECORD_FIELD(TFinance, Spare0, 0);
RECORD_FIELD(TFinance, WageBill, 4);
RECORD_FIELD(TFinance, WagesPaid, 8);
RECORD_FIELD(TFinance, Spare12, 12);
RECORD_FIELD(TFinance, TicketIncome, 16);
RECORD_FIELD(TFinance, StadiumWorks, 20);
RECORD_FIELD(TFinance, TransferIncome, 24);
RECORD_FIELD(TFinance, TransferSpending, 28);
RECORD_FIELD(TFinance, Loan, 32);
RECORD_FIELD(TFinance, Prizes, 36);
RECORD_FIELD(TFinance, LoanInterest, 40);
RECORD_FIELD(TFinance, DivisionMoney, 44);
RECORD_FIELD(TFinance, OtherExpenses, 48);
RECORD_FIELD(TFinance, SaleDeductions, 52);
RECORD_SIZE(TFinance, 56);
