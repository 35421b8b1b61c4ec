/*
 * Fills the match slots of a section from the source that fits its kind: the fixture list, the
 * arranged friendlies, the club world ties, or the national groups and knock-out ties.
 * SetUpSectionSlots empties the section tables and hands a SlotWriter to the set-up function of
 * the kind; each match goes through its Add, which numbers the slot and notes ties and
 * human-managed teams. The set-up functions then complete the slot with venue, competition or
 * crowd. HandOutReferees works on the finished slots, so it must run after the set-up.
 */
#include "match/round_setup.h"

#include <algorithm>

#include "club/participation.h"
#include "match/attendance.h"
#include "match/national_venues.h"
#include "season/cup_participation.h"
#include "season/fixture_index.h"
#include "season/pairing_tables.h"
#include "state/competition_registry.h"
#include "state/money.h"
#include "state/table_rows.h"
#include "state/tables.h"

namespace {
constexpr int32_t MaxHumanSlots = 6;
constexpr int32_t RefereesOfTheDay = 12;

bool IsTeam(int32_t team) { return HasRow(Teams, team); }

class SlotWriter {
public:
    // Element 0 is a filler: Add appends one tie per slot, so Ties[slot] matches as long as the
    // slots are numbered from 1.
    explicit SlotWriter(SectionSlots &out) : out_(out) { out_.Ties.assign(1, 0); }

    // The next slot for two teams with their line-ups of today; nullptr when either is missing or
    // the section is full.
    jogos *Add(int32_t home, int32_t away, int32_t substitutions, int32_t tie = 0) {
        // Tested before the counter moves, so a refused match leaves no gap in the slot numbers.
        if (!IsTeam(home) || !IsTeam(away) || RoundMatchCount >= MaxRoundMatches) return nullptr;
        const int32_t slot = ++RoundMatchCount;
        jogos &match = RoundMatches[static_cast<std::size_t>(slot)];
        const TTeam &h = Teams[static_cast<std::size_t>(home)];
        const TTeam &a = Teams[static_cast<std::size_t>(away)];
        match.HomeTeam = home;
        match.AwayTeam = away;
        match.HomeLineup = h.LineupIndex;
        match.AwayLineup = a.LineupIndex;
        match.HomeSubsLeft = substitutions;
        match.AwaySubsLeft = substitutions;
        // -1 means no fixture row. The fixture and friendly set-ups overwrite it; club world and
        // national matches keep it.
        match.FixtureIndex = -1;
        out_.Ties.push_back(tie);
        // A match beyond the sixth human one is still set up, only not listed.
        if ((h.Human || a.Human) && static_cast<int32_t>(out_.HumanSlots.size()) < MaxHumanSlots)
            out_.HumanSlots.push_back(slot);
        return &match;
    }

private:
    SectionSlots &out_;
};

void SetCrowd(jogos &match, int32_t kind, int32_t zone) {
    // Both teams must already be in the slot. The same sector figures feed the total and the
    // income, so the two agree.
    const SectorCrowd crowd = AttendanceOfKind(kind, match.HomeTeam, match.AwayTeam, zone);
    match.SectorAttendance = crowd;
    match.Attendance = SaturatingAdd(0, TotalAttendance(crowd));
    match.Income = SaturatingAdd(0, GateIncome(match.HomeTeam, crowd));
}

void SetHomeStadium(jogos &match) {
    match.Venue.assign(Teams[static_cast<std::size_t>(match.HomeTeam)].StadiumName.view());
}

// League, national-cup and continental sections: today's unplayed fixtures of the section, in list
// order.
void SetUpFixtures(SlotWriter &slots, int32_t kind, int32_t section) {
    for (int32_t f : IndexedFixturesOn(Calendar[GameState.CurrentDay].Date)) {
        const TFixture &fixture = Fixtures[static_cast<std::size_t>(f)];
        if (fixture.Region != section || fixture.Kind != kind || fixture.Played) continue;
        jogos *match = slots.Add(fixture.HomeTeam, fixture.AwayTeam, SubstitutionsAllowed);
        if (!match) continue;
        const TTeam &home = Teams[static_cast<std::size_t>(fixture.HomeTeam)];
        // RowPlaces sorts the rows of a league day into panels by this division.
        match->HomeDivision = home.Division;
        match->FixtureIndex = f;
        match->Competition = FindCompetition(kind, home.Country, home.Division);
        SetHomeStadium(*match);
        SetCrowd(*match, kind, section);
    }
}

// The fixture row arranged with a friendly: the first unplayed one of kind 0 for the same clubs and
// date that no earlier slot took, so that a cancelled friendly never shifts the others' results.
int32_t FriendlyFixture(const TFriendly &friendly) {
    for (int32_t f : IndexedFixturesOn(friendly.Date)) {
        const TFixture &fixture = Fixtures[static_cast<std::size_t>(f)];
        if (fixture.Kind != 0 || fixture.Played || fixture.HomeTeam != friendly.HomeTeam ||
            fixture.AwayTeam != friendly.AwayTeam)
            continue;
        bool taken = false;
        // The friendly's own slot is already counted, so the strict bound compares only the slots
        // before it. Two friendlies of the same clubs on one day thus take the first and the
        // second matching fixture.
        for (int32_t s = 1; s < RoundMatchCount && !taken; ++s)
            taken = RoundMatches[static_cast<std::size_t>(s)].FixtureIndex == f;
        if (!taken) return f;
    }
    return -1;
}

void SetUpFriendlies(SlotWriter &slots) {
    const DateValue today = Calendar[GameState.CurrentDay].Date;
    for (TFriendly &friendly : Friendlies) {
        if (friendly.Date != today || friendly.Done) continue;
        jogos *match = slots.Add(friendly.HomeTeam, friendly.AwayTeam, FriendlySubstitutionsAllowed);
        if (!match) continue;
        // Marked only once it has a slot: a friendly that was refused stays open, and one that was
        // set up is not set up again.
        friendly.Done = 1;
        match->FixtureIndex = FriendlyFixture(friendly);
        SetHomeStadium(*match);
        SetCrowd(*match, 0, 0);
    }
}

void SetUpClubWorldStage(SlotWriter &slots) {
    const int32_t stage = GameState.ClubWorldCupPhase;
    if (stage < 1 || stage > 3) return;
    // Each stage plays two ties: 1 and 2, then 3 and 4, then 5 and 6.
    for (int32_t tie = 2 * stage - 1; tie <= 2 * stage; ++tie) {
        const TKnockoutTie &t = ClubWorldCupTies[tie];
        jogos *match = slots.Add(t.TeamA, t.TeamB, SubstitutionsAllowed, tie);
        if (!match) continue;
        match->Competition = FindCompetition(5, -1, -1);
        match->Venue.assign("Dubai");
    }
}

struct NationalStage {
    int32_t groups;     // group rounds: groups playing two matches each
    int32_t firstTie;   // knock-out rounds: the tie of slot 1 is firstTie + 1
    int32_t ties;
};

// Phases 1 to 3 are group rounds; the tables start at phase 4, and a phase past the end uses the
// last row. For kind 7, phase 5 gives ties 9 to 12 and phase 7 ties 15 and 16; for the other
// kinds, phase 6 gives ties 7 and 8.
NationalStage NationalStageOf(int32_t kind, int32_t phase) {
    if (phase <= 3) return {kind == 7 ? 8 : kind == 8 ? 3 : 4, 0, 0};
    if (kind == 7) {
        static constexpr NationalStage world[] = {{0, 0, 8}, {0, 8, 4}, {0, 12, 2}, {0, 14, 2}};
        return world[std::min(phase, 7) - 4];
    }
    static constexpr NationalStage continental[] = {{0, 0, 4}, {0, 4, 2}, {0, 6, 2}};
    return continental[std::min(phase, 6) - 4];
}

void SetNationalVenue(jogos &match, int32_t kind, int32_t phase, int32_t slot) {
    const int32_t group = Teams[static_cast<std::size_t>(match.HomeTeam)].TournamentGroup;
    match.Venue.assign(NationalVenue(kind, phase, group, slot));
}

void SetUpNationalRound(SlotWriter &slots, int32_t kind) {
    const int32_t phase = GameState.NationalPhase;
    if (phase < 1) return;
    const NationalStage stage = NationalStageOf(kind, phase);
    const int32_t competition = FindCompetition(kind, -1, -1);
    const auto add = [&](int32_t home, int32_t away, int32_t tie) {
        if (jogos *match = slots.Add(home, away, SubstitutionsAllowed, tie)) {
            match->Competition = competition;
            // Add has just raised RoundMatchCount, so here it is the number of this match's slot.
            SetNationalVenue(*match, kind, phase, RoundMatchCount);
        }
    };
    // Both matches of a group are added before the next group's, which puts group g on slots 2g -
    // 1 and 2g, where the Groups layout has its caption. They carry tie 0.
    for (int32_t g = 1; g <= stage.groups; ++g)
        for (int32_t j = 1; j <= 2; ++j) {
            const FixturePair pair = GetFixturePair4(phase, 1, j);
            add(GameState.NationalGroups[g][pair.Home], GameState.NationalGroups[g][pair.Away], 0);
        }
    for (int32_t i = 1; i <= stage.ties; ++i) {
        const TKnockoutTie &t = NationalKnockout[stage.firstTie + i];
        add(t.TeamA, t.TeamB, stage.firstTie + i);
    }
}
}  // namespace

SectionSlots SetUpSectionSlots(int32_t kind, int32_t section) {
    // Must come before the first Add, because slots are numbered on from RoundMatchCount.
    ResetSectionTables();
    SectionSlots out;
    SlotWriter slots(out);
    switch (kind) {
        case 0: SetUpFriendlies(slots); break;
        case 1:
        case 2:
        case 4:
        case 6: SetUpFixtures(slots, kind, section); break;
        case 5: SetUpClubWorldStage(slots); break;
        case 7:
        case 8:
        case 9: SetUpNationalRound(slots, kind); break;
        default: break;
    }
    return out;
}

void HandOutReferees() {
    // DayReferees is read from index 1: slot 12 gets entry 12 and slot 13 starts again with entry
    // 1.
    for (int32_t s = 1; s <= RoundMatchCount; ++s)
        RoundMatches[static_cast<std::size_t>(s)].Referee = GameState.DayReferees[(s - 1) % RefereesOfTheDay + 1];
}

int32_t SectionClockInterval(int32_t kind, int32_t section) {
    bool human = true;
    switch (kind) {
        case 0: human = true; break;
        case 1: human = HasHumanClubs(); break;
        case 2: human = HasHumanClubInNationalCup(); break;
        // The zone is passed as 1 or 0, so section 2 becomes 0.
        case 4: human = HasHumanClubInContinentalCup1Zone(section == 1 ? 1 : 0); break;
        case 6: human = HasHumanClubInContinentalCup2Zone(section == 1 ? 1 : 0); break;
        case 5: human = HasHumanClubInClubWorldCupStage(); break;
        // The national-team kinds 7 to 9 are handled here.
        default: human = HasHumanNationalTeamInTournament(); break;
    }
    return human ? GameState.MatchSpeed : GameState.OtherMatchSpeed;
}
