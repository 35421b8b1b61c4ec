#include "state/tables.h"

#include "state/statistics_index.h"



std::vector<TPlayer> Players;
std::vector<TTeam> Teams;
std::vector<TCoach> Coaches;
std::vector<TNationalTeam> NationalTeams;
std::vector<TLeague> Leagues;
std::vector<TFinance> Finances;

std::vector<TCompetition> Competitions;
std::vector<TFixture> Fixtures;
OneBased<TKnockoutTie, 16> NationalKnockout;
OneBased<TKnockoutTie, 6> ClubWorldCupTies;
std::array<TStateChampionship, 27> StateChampionships;
TicketPriceTable ReferenceTicketPrices;

std::vector<TPastResult> PastResults;
std::vector<TMatchReport> MatchReports;
std::vector<TCallUpReturn> CallUpReturns;
std::vector<TMail> Mails;
std::vector<TFriendly> Friendlies;
std::vector<TMatchEvent> ArchivedEvents;
std::vector<TPlacing> Placings;
std::vector<TTitleCoach> TitleCoaches;
std::vector<TTopScorer> TopScorers;
std::vector<TCompetitionFinish> CompetitionFinishes;
std::vector<TTransfer> Transfers;
std::vector<TCoachHire> CoachHires;
std::vector<TStadiumExpansion> StadiumExpansions;
std::vector<TLoan> Loans;
std::vector<TStateQualifier> StateQualifiers;
std::vector<TStarterRating> StarterRatings;
std::vector<TSubstituteRating> SubstituteRatings;
std::vector<TPlayerSeason> PlayerSeasons;
std::vector<TCompetitionCount> CompetitionGoals;
std::vector<TCompetitionCount> CompetitionGames;
std::vector<TCoachSeason> CoachSeasons;
std::vector<TSavedLineup> SavedLineups;

OneBased<TCalendarDay, CalendarDays> Calendar;

std::vector<jogos> RoundMatches(RoundMatchSlots);
int32_t RoundMatchCount = 0;
std::vector<TLineup> Lineups;
std::vector<TMatchEvent> DayEvents;
std::vector<int32_t> BookedPlayers;
int32_t RoundSection = 0;
int32_t CurrentMatchSlot = 0;
int32_t InMatchSide = 0;
int32_t DisplayLeague = 0;

int32_t AuctionPlayer = -1;
int32_t AuctionsLeft = 0;
std::array<int32_t, 4> JobOffers{-1, -1, -1, -1};
int32_t CallUpTeamPosition = 0;
int32_t CoachChangeClub = -1;
bool ArrangeFriendlies = false;
bool SkipTurnEvents = false;
int32_t AutosaveCounter = 0;
bool LineupNationalMode = false;
std::u16string MessageText;

void ResetRoundTables() {
    RoundMatches.assign(RoundMatchSlots, jogos{});
    RoundMatchCount = 0;
    Lineups.clear();
    DayEvents.clear();
    BookedPlayers.clear();
}

void ResetGame() {
    ResetGameState();
    Players.clear();
    Teams.clear();
    Coaches.clear();
    NationalTeams.clear();
    Leagues.clear();
    Finances.clear();
    Competitions.clear();
    Fixtures.clear();
    NationalKnockout = {};
    ClubWorldCupTies = {};
    StateChampionships = {};
    ReferenceTicketPrices = {};
    PastResults.clear();
    MatchReports.clear();
    CallUpReturns.clear();
    Mails.clear();
    Friendlies.clear();
    ArchivedEvents.clear();
    Placings.clear();
    TitleCoaches.clear();
    TopScorers.clear();
    CompetitionFinishes.clear();
    Transfers.clear();
    CoachHires.clear();
    StadiumExpansions.clear();
    Loans.clear();
    StateQualifiers.clear();
    StarterRatings.clear();
    SubstituteRatings.clear();
    PlayerSeasons.clear();
    CompetitionGoals.clear();
    CompetitionGames.clear();
    CoachSeasons.clear();
    SavedLineups.clear();
    InvalidateStatisticsIndex();
    Calendar = {};
    ResetRoundTables();
    RoundSection = 0;
    CurrentMatchSlot = 0;
    InMatchSide = 0;
    DisplayLeague = 0;
    AuctionPlayer = -1;
    AuctionsLeft = 0;
    JobOffers = {-1, -1, -1, -1};
    CallUpTeamPosition = 0;
    CoachChangeClub = -1;
    ArrangeFriendlies = false;
    SkipTurnEvents = false;
    AutosaveCounter = 0;
    LineupNationalMode = false;
    MessageText.clear();
}
