/*
 * Steps through the sections of a match day and then moves the competition counters on.
 * FindSection itself moves RoundSection only over countries without a first-round cup match;
 * otherwise it judges the section it stands on, so RoundSection has to be raised elsewhere between
 * sections. AdvanceDayCounters must run once per day, since each call moves a round, leg or phase.
 */
#include "match/day_play.h"

#include "club/participation.h"
#include "match/player_development.h"
#include "season/cup_participation.h"
#include "season/fixtures.h"
#include "state/tables.h"

namespace {
constexpr int32_t LeagueKind = 1;
constexpr int32_t NationalCupKind = 2;
constexpr int32_t ContinentalSections = 3;  // zones 1 and 2

bool IsCountryDay(int32_t kind) { return kind == LeagueKind || kind == NationalCupKind; }

void AdvanceLeague() {
    DevelopPlayers();
    GameState.LeagueRound += 1;
    // The counter stops one short of this value: after round 19 of a twenty-club turn it reaches
    // 20, which starts turn 2 at round 1 or, in turn 2, ends the league.
    const int32_t end = GameState.LeagueFormat == 2 ? 20 : 10;
    if (GameState.LeagueRound < end) return;
    if (GameState.LeagueTurn == 1) {
        GameState.LeagueTurn = 2;
        GameState.LeagueRound = 1;
    } else {
        LeagueFinished = true;
    }
}

void AdvanceCup() {
    if (GameState.CupLeg == 1) {
        GameState.CupLeg = 2;
    } else {
        GameState.CupPhase += 1;
        GameState.CupLeg = 1;
    }
}

// Groups: rounds 1, 2, 3 of turn 1, then of turn 2; then the knock-out rounds 4 to 7, two legs each.
void AdvanceContinental(int32_t &turn, int32_t &round, int32_t &leg) {
    if (round >= 4) {
        if (leg == 1) {
            leg = 2;
        } else {
            round += 1;
            leg = 1;
        }
        return;
    }
    round += 1;
    // Round 3 leads to 4 in both turns. In turn 1 that becomes round 1 of turn 2; in turn 2 it
    // stands and opens the knock-out rounds.
    if (round == 4 && turn == 1) {
        round = 1;
        turn = 2;
    }
}
}  // namespace

SectionTurn FindSection(int32_t kind) {
    if (!IsCountryDay(kind)) return {RoundSection < ContinentalSections, true};
    const auto leagues = static_cast<int32_t>(Leagues.size());
    if (kind == NationalCupKind && GameState.CupPhase == 1)
        while (RoundSection < leagues && FindFixture(RoundSection, NationalCupKind, 1) == -1) ++RoundSection;
    // The skipping loop may run off the end, which means the day is over; this check also protects
    // the index into Leagues below.
    if (RoundSection >= leagues) return {};
    // The country shown for want of another counts only while it is still to come.
    int32_t shown = kind == NationalCupKind ? PickCupDisplayCountry() : PickLeagueDisplayCountry();
    if (shown < RoundSection) shown = -1;
    const TLeague &league = Leagues[static_cast<std::size_t>(RoundSection)];
    return {true, league.HasHumanClub || league.Watched || RoundSection == shown};
}

void AdvanceDayCounters(int32_t kind) {
    switch (kind) {
        case LeagueKind: AdvanceLeague(); break;
        case NationalCupKind: AdvanceCup(); break;
        case 4: AdvanceContinental(GameState.Cup1Turn, GameState.Cup1Round, GameState.Cup1Leg); break;
        case 6: AdvanceContinental(GameState.Cup2Turn, GameState.Cup2Round, GameState.Cup2Leg); break;
        default: break;
    }
}
