/*
 * Gives the history functions bodies that touch no table. The writers drop their arguments, the
 * lookups answer -1 and GetHeadToHead returns a value-initialised record, so nothing recorded here
 * can be read back and a caller must test for -1 before it indexes with the answer.
 */
#include "state/history_writers.h"

// Placeholder bodies so that callers link; the rules follow.
void AddPlacing(int, int, int, int, int) {}
void AddTitleCoach(int, int, int, int, int, int) {}
void AddTopScorer(int, int, int, int) {}
void AddCompetitionFinish(int, int, int, int) {}
void UpdateCoachStats(int, int, int, std::string_view) {}
void RecordPlayerEvent(int, int, int, std::string_view) {}
void AwardTopScorer(int, int, int) {}
void SendMail(int, int, int, int, int, int) {}
void DiscardMails(int) {}
int GetLatestLeagueChampion(int) { return -1; }
int GetSeasonChampion(int, int, int) { return -1; }
int GetPlacingTeam(int, int, int, int, int) { return -1; }
int GetTitleCoach(int, int, int, int, int) { return -1; }
int FindTopScorerRecord(int, int) { return -1; }
int FindFixtureReport(int) { return -1; }
int FindMatchReport(int, int, int) { return -1; }
THeadToHead GetHeadToHead(int, int) { return {}; }
void InvalidateStatisticsIndex() {}
