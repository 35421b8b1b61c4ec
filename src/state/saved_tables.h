#pragma once
// The saved tables in the order of the save file, listed once. TABLE(type, name) is a growable
// table (std::vector<type>), FIXED(type, name, word) a fixed array written behind an int32 `word`
// that the reader skips. The save writer and reader, the loader's swap and ResetGame are built
// from this one list, so they can never disagree.
#define QUORVANEL_SAVED_TABLES(TABLE, FIXED)                  \
    TABLE(TPlayer, Players)                                   \
    TABLE(TTeam, Teams)                                       \
    TABLE(TNationalTeam, NationalTeams)                       \
    TABLE(TCoach, Coaches)                                    \
    FIXED(TicketPriceTable, ReferenceTicketPrices, 4)         \
    TABLE(TFinance, Finances)                                 \
    TABLE(TPastResult, PastResults)                           \
    FIXED(NationalKnockoutTable, NationalKnockout, 16)        \
    FIXED(ClubWorldCupTable, ClubWorldCupTies, 6)             \
    FIXED(StateChampionshipTable, StateChampionships, 27)     \
    TABLE(TMatchReport, MatchReports)                         \
    TABLE(TCallUpReturn, CallUpReturns)                       \
    TABLE(TMail, Mails)                                       \
    TABLE(TFriendly, Friendlies)                              \
    TABLE(TLeague, Leagues)                                   \
    TABLE(TFixture, Fixtures)                                 \
    TABLE(TMatchEvent, ArchivedEvents)                        \
    TABLE(TPlacing, Placings)                                 \
    TABLE(TTitleCoach, TitleCoaches)                          \
    TABLE(TTopScorer, TopScorers)                             \
    TABLE(TCompetitionFinish, CompetitionFinishes)            \
    TABLE(TTransfer, Transfers)                               \
    TABLE(TCoachHire, CoachHires)                             \
    TABLE(TStadiumExpansion, StadiumExpansions)               \
    TABLE(TLoan, Loans)                                       \
    TABLE(TStateQualifier, StateQualifiers)                   \
    TABLE(TStarterRating, StarterRatings)                     \
    TABLE(TSubstituteRating, SubstituteRatings)               \
    TABLE(TPlayerSeason, PlayerSeasons)                       \
    TABLE(TCompetitionCount, CompetitionGoals)                \
    TABLE(TCompetitionCount, CompetitionGames)                \
    TABLE(TCompetition, Competitions)                         \
    TABLE(TCoachSeason, CoachSeasons)                         \
    TABLE(TSavedLineup, SavedLineups)
