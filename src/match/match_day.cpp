/*
 * Drives one match day as a state machine: a section is set up, ticked to its end, booked, and
 * followed by the next section or the end of the day. The phase decides which calls are accepted,
 * so the caller alternates ticks, the half-time resume and FinishSection. Clocked and instant play
 * both go through PlayTick and share RoundSection, RoundMatches and DayEvents with the match
 * engine. Row turns that shared state into what the screen draws.
 */
#include "match/match_day.h"

#include <algorithm>

#include "club/team_players.h"
#include "match/ai_lineups.h"
#include "match/day_play.h"
#include "match/engine_state.h"
#include "match/headless_match.h"
#include "match/match_events.h"
#include "match/match_tick.h"
#include "match/round_bookkeeping.h"
#include "match/round_setup.h"
#include "match/round_titles.h"
#include "match/tournament_progression.h"
#include "state/codepage.h"
#include "state/crest_paths.h"
#include "state/rounding.h"
#include "state/table_rows.h"
#include "state/tables.h"

namespace {
constexpr int32_t NormalTimeTicks = 182;
// Two ticks make a minute: the 90 ticks from 92 to 182 are the 45 minutes of the second half. The
// ticks from 182 to 190 are played only by matches whose own LastTick reaches that far.
constexpr int32_t HalfTimeTick = 92;
constexpr int32_t LastTick = 190;
constexpr int32_t MinutesPerHalf = 45;

bool IsSectionedDay(int32_t kind) { return kind == 1 || kind == 2 || kind == 4 || kind == 6; }
bool IsSingleSectionDay(int32_t kind) { return kind == 0 || kind == 5 || (kind >= 7 && kind <= 9); }
bool IsNationalTeamDay(int32_t kind) { return kind >= 7 && kind <= 9; }

// The gauge counts each half from its start and stops at the half's length.
int32_t GaugeOf(int32_t tick, int32_t half) {
    // Tick 92 in the first half gives 46 and is held at 45; tick 100 in the second half gives (100
    // - 92) / 2 = 4.
    const int32_t fromStart = half == 1 ? tick : tick - HalfTimeTick;
    return std::clamp(static_cast<int32_t>(RoundRatio(fromStart, 2)), 0, MinutesPerHalf);
}

std::u16string TeamName(const TTeam &team) { return u" " + Cp1252ToUtf16(team.Name.view()); }
}  // namespace

MatchDay::MatchDay() = default;
MatchDay::~MatchDay() = default;

void MatchDay::StartDay() {
    const int32_t kind = GameState.CurrentKind;
    // The player lists are opened before any section is set up or played, and EndDay releases
    // them.
    dayLists_ = std::make_unique<TeamPlayersScope>();
    RoundDay = GameState.CurrentDay;
    RoundTitle.clear();
    RoundCaption.clear();
    InstantSimulation = false;
    pauses_ = 0;
    section_ = {};
    ResetSectionTables();
    RoundSection = (kind == 4 || kind == 6) ? 1 : 0;
    // A kind in neither group, such as 3, has no matches to set up here, so the day's counters
    // move on at once.
    if (IsSectionedDay(kind))
        PlaySectionsUntilClock();
    else if (IsSingleSectionDay(kind))
        SetUpCurrentSection(true);
    else
        EndDay();
}

bool MatchDay::CanTick() const {
    return pauses_ == 0 && (phase_ == MatchDayPhase::SectionReady || phase_ == MatchDayPhase::BetweenTicks);
}

// Leaves the day in one of two states: SectionReady with a section for the clock, or DayOver. Each
// section off the clock is set up, played and booked before RoundSection goes up, because the
// booking still needs the section's own number.
void MatchDay::PlaySectionsUntilClock() {
    const int32_t kind = GameState.CurrentKind;
    for (;;) {
        const SectionTurn turn = FindSection(kind);
        if (!turn.Found) {
            EndDay();
            return;
        }
        if (turn.OnClock) {
            SetUpCurrentSection(true);
            return;
        }
        SetUpCurrentSection(false);
        PlayToTheEnd();
        BookCurrentSection(nullptr);
        ++RoundSection;
    }
}

void MatchDay::SetUpCurrentSection(bool onClock) {
    const int32_t kind = GameState.CurrentKind;
    // InstantSimulation is the global flag, while atOnce_ is kept for the booking, where it
    // decides whether anything is shown. PlaySectionInstantly may set both later for a section
    // that began on the clock.
    InstantSimulation = !onClock;
    atOnce_ = !onClock;
    tick_ = 0;
    half_ = 1;
    SectionSlots slots = SetUpSectionSlots(kind, RoundSection);
    ties_ = std::move(slots.Ties);
    // Indexed directly by slot number, so entry 0 stays unused; -1 means the row has no event to
    // show.
    latestEvent_.assign(RoundMatchSlots, -1);
    section_ = {};
    section_.Kind = kind;
    section_.Section = RoundSection;
    section_.OnClock = onClock;
    section_.MatchCount = RoundMatchCount;
    if (onClock) {
        // A section nobody watches has no title, no layout and no referees: nothing is shown of it.
        const RoundTitles titles = SectionTitles(kind, RoundSection);
        section_.Title = titles.Title;
        section_.RoundCaption = titles.RoundCaption;
        section_.ClockInterval = SectionClockInterval(kind, RoundSection);
        section_.HumanSlots = std::move(slots.HumanSlots);
        section_.Layout = SectionLayout(kind, RoundSection, RoundMatchCount);
        if (IsSectionedDay(kind)) HandOutReferees();
    }
    phase_ = MatchDayPhase::SectionReady;
}

RoundTickReport MatchDay::Tick(RoundTickObserver *observer) {
    if (!CanTick()) return {};
    return PlayTick(observer);
}

// Checks neither phase nor pauses: Tick does so through CanTick, and PlaySectionInstantly does so
// once before its loop. InTick stays set while the matches play, so a Tick call made from inside,
// for instance by the observer, is refused.
RoundTickReport MatchDay::PlayTick(RoundTickObserver *observer) {
    phase_ = MatchDayPhase::InTick;
    // Line-ups are copied at the first tick and not at set-up, so the section can wait in
    // SectionReady before they are taken over.
    if (tick_ == 0) CopyLineupsIntoSlots();
    RoundTickReport report;
    report.Played = true;
    report.Tick = ++tick_;
    if (tick_ == 1) {
        half_ = 1;
        report.FirstTick = true;
    }
    for (int32_t slot = 1; slot <= RoundMatchCount; ++slot) {
        // Up to tick 182 every match plays. After that each stops at its own LastTick: with 186 it
        // plays ticks 183 to 186 and is passed over from 187, while the section still counts to
        // 190.
        if (tick_ > NormalTimeTicks && tick_ > RoundMatches[static_cast<std::size_t>(slot)].LastTick) continue;
        // The engine only appends to DayEvents, so the rows from this old size onwards are the
        // ones this match's tick recorded.
        const auto before = static_cast<int32_t>(DayEvents.size());
        PlayMatchTick(slot);
        for (auto row = before; row < static_cast<int32_t>(DayEvents.size()); ++row) {
            const int32_t of = DayEvents[static_cast<std::size_t>(row)].Match;
            // When one tick records several rows for a match, the last one stays as the event its
            // row shows.
            if (of >= 1 && of < RoundMatchSlots) latestEvent_[static_cast<std::size_t>(of)] = row;
            report.Events.push_back(row);
            if (observer) observer->EventRecorded(row);
        }
    }
    // Odd ticks leave both fields at -1, so the label changes once a minute: tick 46 reports
    // minute 23 and gauge 23.
    if (tick_ % 2 == 0 && tick_ <= NormalTimeTicks) {
        report.Minute = GetMatchMinute(tick_);
        report.Gauge = GaugeOf(tick_, half_);
    }
    report.HalfTime = tick_ == HalfTimeTick;
    report.NormalTimeOver = tick_ == NormalTimeTicks;
    report.FullTime = tick_ == LastTick;
    if (report.FullTime) {
        // The counter returns to 0, but report.Tick keeps 190. SectionFinished is what prevents
        // another tick from starting the section again.
        tick_ = 0;
        phase_ = MatchDayPhase::SectionFinished;
    } else {
        phase_ = report.HalfTime ? MatchDayPhase::HalfTime : MatchDayPhase::BetweenTicks;
    }
    return report;
}

void MatchDay::ResumeAfterHalfTime() {
    if (phase_ != MatchDayPhase::HalfTime) return;
    std::fill(latestEvent_.begin(), latestEvent_.end(), -1);
    // Tick 92 itself still belongs to the first half; the gauge changes its base only from here
    // on.
    half_ = 2;
    phase_ = MatchDayPhase::BetweenTicks;
}

// Calls PlayTick directly, so the section must already be set up. Tick 190 ends the loop, and
// half-time is resumed within the same pass.
void MatchDay::PlayToTheEnd() {
    while (phase_ != MatchDayPhase::SectionFinished) {
        if (phase_ == MatchDayPhase::HalfTime) ResumeAfterHalfTime();
        PlayTick(nullptr);
    }
}

bool MatchDay::PlaySectionInstantly() {
    // Half-time is accepted here although CanTick refuses it, because PlayToTheEnd resumes the
    // match itself.
    const bool running = phase_ == MatchDayPhase::SectionReady || phase_ == MatchDayPhase::BetweenTicks ||
                         phase_ == MatchDayPhase::HalfTime;
    if (!running || pauses_ > 0) return false;
    InstantSimulation = true;
    atOnce_ = true;
    PlayToTheEnd();
    return true;
}

void MatchDay::BookCurrentSection(RoundTickObserver *observer) {
    phase_ = MatchDayPhase::Bookkeeping;
    const int32_t kind = GameState.CurrentKind;
    // OnClock tells how the section was set up and atOnce_ how it ended. A clocked section
    // finished instantly therefore still hands over its titles, but is booked with shown false.
    if (section_.OnClock) {
        RoundTitle = section_.Title;
        if (IsSectionedDay(kind)) RoundCaption = section_.RoundCaption;
    }
    const bool shown = !atOnce_;
    BookSection(kind, RoundSection, shown, observer);
    if (kind == 5) FinishClubWorldCupRound(ties_, shown, observer);
    if (IsNationalTeamDay(kind)) FinishNationalTournamentRound(kind, ties_, shown, observer);
}

// The phase check makes a second call for the same section return false, so nothing is booked
// twice. Sectioned days look for a further section; the others have just this one.
bool MatchDay::FinishSection(RoundTickObserver *observer) {
    if (phase_ != MatchDayPhase::SectionFinished) return false;
    BookCurrentSection(observer);
    if (IsSectionedDay(GameState.CurrentKind)) {
        ++RoundSection;
        PlaySectionsUntilClock();
    } else {
        EndDay();
    }
    return true;
}

void MatchDay::EndDay() {
    AdvanceDayCounters(GameState.CurrentKind);
    InstantSimulation = false;
    phase_ = MatchDayPhase::DayOver;
    dayLists_.reset();
}

RoundMatchRow MatchDay::Row(int32_t slot) const {
    RoundMatchRow row;
    const jogos *match = slot >= 1 && slot <= RoundMatchCount ? RowAt(RoundMatches, slot) : nullptr;
    const TTeam *home = match ? RowAt(Teams, match->HomeTeam) : nullptr;
    const TTeam *away = match ? RowAt(Teams, match->AwayTeam) : nullptr;
    // A slot outside 1..RoundMatchCount, or a match without two valid teams, gives the default
    // row, recognisable by Slot 0.
    if (!home || !away) return row;
    row.Slot = slot;
    const std::vector<RowPlace> places = RowPlaces(section_.Layout, RoundMatchCount);
    row.Panel = places[static_cast<std::size_t>(slot)].Panel;
    row.Line = places[static_cast<std::size_t>(slot)].Line;
    row.HomeTeam = match->HomeTeam;
    row.AwayTeam = match->AwayTeam;
    row.HomeName = TeamName(*home);
    row.AwayName = TeamName(*away);
    row.HomeBackColour = static_cast<int32_t>(home->BackColour);
    row.HomeTextColour = static_cast<int32_t>(home->TextColour);
    row.AwayBackColour = static_cast<int32_t>(away->BackColour);
    row.AwayTextColour = static_cast<int32_t>(away->TextColour);
    if (!IsNationalTeamDay(section_.Kind)) {
        row.HomeCrest = GetMiniCrestPath(match->HomeTeam);
        row.AwayCrest = GetMiniCrestPath(match->AwayTeam);
    }
    row.Venue = Cp1252ToUtf16(match->Venue.view());
    row.HomeGoals = match->HomeGoals;
    row.AwayGoals = match->AwayGoals;
    row.ShowsAttendance = section_.Kind == 0 || IsSectionedDay(section_.Kind);
    row.Attendance = match->Attendance;
    // The list is empty until the first section is set up.
    row.LatestEvent = latestEvent_.empty() ? -1 : latestEvent_[static_cast<std::size_t>(slot)];
    return row;
}

std::vector<RoundMatchRow> MatchDay::Rows() const {
    std::vector<RoundMatchRow> rows;
    for (int32_t slot = 1; slot <= RoundMatchCount; ++slot) rows.push_back(Row(slot));
    return rows;
}

RoundEventLine MatchDay::DescribeEvent(int32_t dayEvent) const { return DescribeRoundEvent(dayEvent); }

void MatchDay::SelectDivisionView(int32_t division) { ShowDivision(section_.Layout, division); }

void BuildTodaysComputerLineups() {
    ResetRoundTables();
    TeamPlayersScope teamPlayers;
    SelectAiLineups();
    // The computer's choice stands for the human sides too; their tactics stay their coaches' own.
    const bool national = IsNationalTeamDay(GameState.CurrentKind);
    const int32_t count = national ? GameState.NationalHumanCount : GameState.HumanCount;
    const auto &teams = national ? GameState.HumanNationalTeams : GameState.HumanTeams;
    // The team lists count from 1 and at most six entries are read: a count of 9 reads 1 to 6, and
    // a negative one reads none.
    for (int32_t k = 1; k <= std::clamp(count, 0, 6); ++k)
        if (HasRow(Teams, teams[k])) BuildAiLineup(teams[k]);
}

// Every section left for the clock is played instantly and then booked, which sets up the next or
// ends the day. The loop also stops if a section refuses to play, so it cannot spin.
void PlayMatchDayAtOnce() {
    MatchDay day;
    day.StartDay();
    while (!day.DayOver() && day.PlaySectionInstantly()) day.FinishSection();
}
