#include "match/match_day.h"

LastRoundInfo LastRound;

void MatchDay::StartDay() { phase_ = MatchDayPhase::DayOver; }
bool MatchDay::CanTick() const { return false; }
std::vector<RoundMatchRow> MatchDay::Rows() const { return {}; }
RoundMatchRow MatchDay::Row(int32_t) const { return {}; }
RoundEventLine MatchDay::DescribeEvent(int32_t) const { return {}; }
RoundTickReport MatchDay::Tick(RoundTickObserver *) { return {}; }
void MatchDay::ResumeAfterHalfTime() {}
bool MatchDay::PlaySectionInstantly() { return false; }
bool MatchDay::FinishSection() { return false; }
void MatchDay::SelectDivisionView(int32_t) {}
void BuildTodaysComputerLineups() {}
void PlayMatchDayAtOnce() {}
