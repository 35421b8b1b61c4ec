#pragma once
// The match day: the sections of one calendar day played one after another, each on the round
// screen's clock (one tick at a time, driven by the screen's timer) or at once, and the bookkeeping
// that ends each section. The clock and the instant play run the same tick, so a section nobody
// watches and one watched with nobody stepping in give the same results from the same seed.
//
// A section is one country's league or national-cup matches, one continental zone's matches, or
// the whole day's matches on friendly, club world and national-team days.
//
// The round screen owns one MatchDay for the day it shows. Before StartDay, whoever routes the day
// has set TGameState.CurrentKind and built every playing team's line-up (TTeam.LineupIndex), for
// instance with BuildTodaysComputerLineups.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "match/round_events.h"
#include "match/round_layout.h"
#include "match/round_observer.h"

// Where the day stands. A tick is accepted only in SectionReady and BetweenTicks, and only while no
// pause is open; a finished section is never played again.
enum class MatchDayPhase {
    NoDay,            // StartDay not called yet
    SectionReady,     // a section set up for the clock, no tick played
    BetweenTicks,     // a section on the clock, waiting for its next tick
    InTick,           // a tick is running (a match dialog opened from inside it included)
    HalfTime,         // tick 92 has run: waits for ResumeAfterHalfTime
    SectionFinished,  // the section's last tick has run: waits for FinishSection
    Bookkeeping,      // FinishSection is running
    DayOver,          // every section is booked and the day's counters have moved on
};

// The section now set up, as the screen shows it.
struct RoundSectionInfo {
    int32_t Kind = 0;                 // TGameState.CurrentKind
    int32_t Section = 0;              // RoundSection: league row, or zone 1/2 on continental days
    bool OnClock = false;             // false: played at once, nothing is shown
    int32_t ClockInterval = 0;        // milliseconds: TGameState.MatchSpeed or OtherMatchSpeed
    std::u16string Title;             // lcamp: competition, round or stage, leg
    std::u16string RoundCaption;      // the round or stage part of the title (results screen)
    int32_t MatchCount = 0;           // RoundMatchCount
    std::vector<int32_t> HumanSlots;  // slots with a human-managed team, in set-up order (<= 6)
    RoundSectionLayout Layout;
};

// One row of the section: match slot `Slot` of RoundMatches.
struct RoundMatchRow {
    int32_t Slot = 0;
    int32_t Panel = 1;        // the panel 1..4 it stands in (league days: the home club's division)
    int32_t Line = 1;         // its line within the panel, from 1
    int32_t HomeTeam = -1;
    int32_t AwayTeam = -1;
    std::u16string HomeName;  // " " + the club's name
    std::u16string AwayName;
    int32_t HomeBackColour = 0, HomeTextColour = 0;
    int32_t AwayBackColour = 0, AwayTextColour = 0;
    std::string HomeCrest;    // small crest path; empty: no crest (national teams, a club without)
    std::string AwayCrest;
    std::u16string Venue;
    int32_t HomeGoals = 0;
    int32_t AwayGoals = 0;
    bool ShowsAttendance = false;
    int32_t Attendance = 0;
    int32_t LatestEvent = -1;  // DayEvents row the row shows; -1 none (half-time clears it)
};

struct RoundTickReport {
    bool Played = false;         // false: refused, nothing happened
    int32_t Tick = 0;            // the tick just played, 1..190
    std::vector<int32_t> Events; // DayEvents rows recorded by the tick, in order
    int32_t Minute = -1;         // minute label and gauge after an even tick up to 182, else -1
    int32_t Gauge = -1;          // minute within the half, 0..45; -1 unchanged
    bool FirstTick = false;      // tick 1: the first half begins ("1'")
    bool HalfTime = false;       // tick 92: half-time text, the in-match screens, then ResumeAfterHalfTime
    bool NormalTimeOver = false; // tick 182
    bool FullTime = false;       // tick 190: the section is finished, FinishSection is next
};

class TeamPlayersScope;

class MatchDay {
public:
    MatchDay();
    ~MatchDay();
    MatchDay(const MatchDay &) = delete;
    MatchDay &operator=(const MatchDay &) = delete;

    // Opens the day of TGameState.CurrentKind: the round tables emptied, then the first section.
    // On league, cup and continental days every section before the first one on the clock is
    // played at once and booked; when none is left for the clock the day ends (DayOver).
    void StartDay();

    MatchDayPhase Phase() const { return phase_; }
    // A tick may start now: a section is on the clock, not finished, no tick, pause, half-time or
    // bookkeeping is running.
    bool CanTick() const;
    bool SectionFinished() const { return phase_ == MatchDayPhase::SectionFinished; }
    bool DayOver() const { return phase_ == MatchDayPhase::DayOver; }

    const RoundSectionInfo &Section() const { return section_; }
    std::vector<RoundMatchRow> Rows() const;
    RoundMatchRow Row(int32_t slot) const;
    // The line of DayEvents row `dayEvent` as the round screen shows it.
    RoundEventLine DescribeEvent(int32_t dayEvent) const;

    // One tick of every match of the section (the clock's tick). Refused unless CanTick().
    RoundTickReport Tick(RoundTickObserver *observer = nullptr);
    // Ends the half-time break: the rows' events cleared, the second half next.
    void ResumeAfterHalfTime();
    // Plays the rest of the current section at once through the same tick (half-time passes on
    // its own). Refused unless a tick could start or half-time waits.
    bool PlaySectionInstantly();
    // Books the finished section, then goes on: sections nobody watches are played at once and
    // booked, and the next section on the clock is set up; or the day's counters move on (DayOver).
    // Shoot-outs are shown through the match port as the rules say; the observer hears of them.
    // Refused (false) unless the section is finished.
    bool FinishSection(RoundTickObserver *observer = nullptr);

    // A dialog or the in-match screen opened between ticks: no tick starts until every pause is
    // ended. Nested pauses count.
    void BeginPause() { ++pauses_; }
    void EndPause() {
        if (pauses_ > 0) --pauses_;
    }
    bool Paused() const { return pauses_ > 0; }

    // The division tab clicked (2, 3 or 4) on the 20-club league layout.
    void SelectDivisionView(int32_t division);

    int32_t TickCounter() const { return tick_; }
    int32_t MatchHalf() const { return half_; }
    bool InHalfTime() const { return phase_ == MatchDayPhase::HalfTime; }

private:
    void PlaySectionsUntilClock();
    void SetUpCurrentSection(bool onClock);
    void PlayToTheEnd();
    void BookCurrentSection(RoundTickObserver *observer);
    void EndDay();
    RoundTickReport PlayTick(RoundTickObserver *observer);

    MatchDayPhase phase_ = MatchDayPhase::NoDay;
    RoundSectionInfo section_;
    std::vector<int32_t> ties_;         // per slot: the knock-out tie it plays, 0 none
    std::vector<int32_t> latestEvent_;  // per slot 0..40
    int32_t tick_ = 0;
    int32_t half_ = 1;
    int pauses_ = 0;
    bool atOnce_ = false;  // the section is being played at once: no dialog, no pause
    // The clubs' player lists for the whole day, so that no match reads the whole Players table.
    std::unique_ptr<TeamPlayersScope> dayLists_;
};

// Builds today's line-ups of every team that plays today's kind, human clubs included (the
// computer's choice stands for them: a headless day or a test).
void BuildTodaysComputerLineups();
// Plays the whole day of TGameState.CurrentKind at once, every section booked and the counters
// moved on: a headless day.
void PlayMatchDayAtOnce();
