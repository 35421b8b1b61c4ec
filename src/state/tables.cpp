/*
 * Defines the storage of the global tables and returns them to a blank state. One list macro names
 * the saved tables and is expanded twice, to define them and to clear them, so a table added to it
 * gets both. The resets nest: ResetGame runs ResetRoundTables, which runs ResetSectionTables.
 */
#include "state/tables.h"

#include "state/saved_tables.h"



#define DEFINE_TABLE(type, name) std::vector<type> name;
#define DEFINE_FIXED(type, name, word) type name;
QUORVANEL_SAVED_TABLES(DEFINE_TABLE, DEFINE_FIXED)
#undef DEFINE_TABLE
#undef DEFINE_FIXED

OneBased<TCalendarDay, CalendarDays> Calendar;

std::vector<jogos> RoundMatches(RoundMatchSlots);
int32_t RoundMatchCount = 0;
std::vector<TLineup> Lineups;
std::vector<TMatchEvent> DayEvents;
std::vector<int32_t> BookedPlayers;
int32_t RoundSection = 0;
int32_t CurrentMatchSlot = 0;
int32_t DisplayLeague = 0;
int32_t RoundDay = 0;
std::u16string RoundTitle;
std::u16string RoundCaption;
bool LeagueFinished = false;
bool TournamentJustEnded = false;

int32_t AuctionPlayer = -1;
int32_t AuctionsLeft = 0;
std::array<int32_t, 4> JobOffers{-1, -1, -1, -1};
bool SkipTurnEvents = false;
int32_t AutosaveCounter = 0;
bool LineupNationalMode = false;

void ResetSectionTables() {
    // Refilled with blank records rather than cleared, so that the vector keeps its full number of
    // slots for access by slot number.
    RoundMatches.assign(RoundMatchSlots, jogos{});
    RoundMatchCount = 0;
    DayEvents.clear();
    BookedPlayers.clear();
}

void ResetRoundTables() {
    ResetSectionTables();
    Lineups.clear();
}

namespace {
// ResetGame leaves this count running: set back to 0, it could match the number an index had noted
// for older tables.
uint64_t tablesGeneration = 0;
}  // namespace

uint64_t TablesGeneration() { return tablesGeneration; }
void NoteTablesReplaced() { ++tablesGeneration; }

void ResetGame() {
    ResetGameState();
#define CLEAR_TABLE(type, name) name.clear();
#define CLEAR_FIXED(type, name, word) name = {};
    QUORVANEL_SAVED_TABLES(CLEAR_TABLE, CLEAR_FIXED)
#undef CLEAR_TABLE
#undef CLEAR_FIXED
    NoteTablesReplaced();
    Calendar = {};
    ResetRoundTables();
    RoundSection = 0;
    CurrentMatchSlot = 0;
    DisplayLeague = 0;
    RoundDay = 0;
    RoundTitle.clear();
    RoundCaption.clear();
    LeagueFinished = false;
    TournamentJustEnded = false;
    AuctionPlayer = -1;
    AuctionsLeft = 0;
    JobOffers = {-1, -1, -1, -1};
    SkipTurnEvents = false;
    AutosaveCounter = 0;
    LineupNationalMode = false;
}
