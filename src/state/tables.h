#pragma once
// Every table of the game state, declared once. Records refer to each other by index into these
// tables; -1 means none. ResetGame() empties all of them (a new game, a test).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "state/competition_records.h"
#include "state/game_state.h"
#include "state/history_records.h"
#include "state/match_day_records.h"
#include "state/world_records.h"

// World tables (saved).
extern std::vector<TPlayer> Players;  // element 0 is a blank record, players from 1
extern std::vector<TTeam> Teams;      // clubs of the chosen countries, foreign clubs, national teams
extern std::vector<TCoach> Coaches;
extern std::vector<TNationalTeam> NationalTeams;
extern std::vector<TLeague> Leagues;
extern std::vector<TFinance> Finances;  // one per club; national teams have none

// Competition tables (saved).
extern std::vector<TCompetition> Competitions;
extern std::vector<TFixture> Fixtures;
using NationalKnockoutTable = OneBased<TKnockoutTie, 16>;
using ClubWorldCupTable = OneBased<TKnockoutTie, 6>;
using StateChampionshipTable = std::array<TStateChampionship, 27>;
extern NationalKnockoutTable NationalKnockout;
extern ClubWorldCupTable ClubWorldCupTies;
extern StateChampionshipTable StateChampionships;
// Reference ticket price of sectors 1..4 for division 0..4.
extern TicketPriceTable ReferenceTicketPrices;

// History, logs and statistics (saved).
extern std::vector<TPastResult> PastResults;
extern std::vector<TMatchReport> MatchReports;
extern std::vector<TCallUpReturn> CallUpReturns;
extern std::vector<TMail> Mails;
extern std::vector<TFriendly> Friendlies;
extern std::vector<TMatchEvent> ArchivedEvents;
extern std::vector<TPlacing> Placings;
extern std::vector<TTitleCoach> TitleCoaches;
extern std::vector<TTopScorer> TopScorers;
extern std::vector<TCompetitionFinish> CompetitionFinishes;
extern std::vector<TTransfer> Transfers;
extern std::vector<TCoachHire> CoachHires;
extern std::vector<TStadiumExpansion> StadiumExpansions;
extern std::vector<TLoan> Loans;
extern std::vector<TStateQualifier> StateQualifiers;
extern std::vector<TStarterRating> StarterRatings;
extern std::vector<TSubstituteRating> SubstituteRatings;
extern std::vector<TPlayerSeason> PlayerSeasons;
extern std::vector<TCompetitionCount> CompetitionGoals;
extern std::vector<TCompetitionCount> CompetitionGames;
extern std::vector<TCoachSeason> CoachSeasons;
extern std::vector<TSavedLineup> SavedLineups;

// The season calendar: days 1..148, rebuilt from the season number (not saved).
constexpr int CalendarDays = 148;
extern OneBased<TCalendarDay, CalendarDays> Calendar;

// The day being played (not saved).

extern std::vector<jogos> RoundMatches;  // always 41 slots, slot 0 unused
extern int32_t RoundMatchCount;
extern std::vector<TLineup> Lineups;
extern std::vector<TMatchEvent> DayEvents;
extern std::vector<int32_t> BookedPlayers;
extern int32_t RoundSection;
extern int32_t CurrentMatchSlot;
extern int32_t DisplayLeague;

// What the day's round leaves for the results screen and the day advance (not saved).
extern int32_t RoundDay;              // TGameState.CurrentDay of the day the round screen played
extern std::u16string RoundTitle;     // the title of the day's last section
extern std::u16string RoundCaption;   // its round or stage part (league, cup and continental days)
extern bool LeagueFinished;           // the league's last round is played; cleared at the rollover
extern bool TournamentJustEnded;      // a national-team final was settled today; the reader clears it

// Values passed between screens and the day cycle (not saved).
extern int32_t AuctionPlayer;
extern int32_t AuctionsLeft;
extern std::array<int32_t, 4> JobOffers;
extern bool SkipTurnEvents;
extern int32_t AutosaveCounter;
extern bool LineupNationalMode;

// Empties every table and resets every value above and the game state to a fresh run.
void ResetGame();
// How many times the tables were replaced wholesale (a reset, a load). Indexes kept beside a table
// compare it to rebuild themselves, since a replaced table can reuse the old one's storage.
uint64_t TablesGeneration();
// Counts one wholesale replacement; ResetGame and a load call it.
void NoteTablesReplaced();
// Empties the match-day tables (line-ups included) and gives RoundMatches its 41 blank slots.
void ResetRoundTables();
// Sets up a new country or confederation of the day: RoundMatches back to 41 blank slots, DayEvents
// and BookedPlayers emptied. The day's line-ups stay until the round is over.
void ResetSectionTables();
