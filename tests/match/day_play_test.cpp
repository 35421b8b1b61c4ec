// The order of a day's sections, which of them the clock plays, and the counters that move on
// after the last one.
#include <gtest/gtest.h>

#include "match/day_play.h"
#include "season/fixtures.h"
#include "state/tables.h"
#include "support/season_world.h"

namespace {
// One row gives the counters before and after the last section. For a national cup the round
// columns hold the phase and the turn columns are unused; for a league the leg columns are not
// checked.
struct CounterCase {
    const char *what;
    int kind, format;
    int turn, round, leg;            // before
    int turnAfter, roundAfter, legAfter;
    bool finished = false;
};

TEST(DayPlay, CountersAfterTheLastSection) {
    // A turn has one round fewer than there are clubs: 19 in format 2 and 9 in format 4. After
    // that round the second turn starts at round 1. At the end of turn 2 the turn stays 2, the
    // round stands at 20 and LeagueFinished is raised. In the cups a first leg moves the leg to 2,
    // and a second leg moves on to the next round with leg 1.
    const CounterCase cases[] = {
        {"league, a round of the first turn", 1, 2, 1, 7, 0, 1, 8, 0},
        {"league, round 19 of turn 1: the second turn", 1, 2, 1, 19, 0, 2, 1, 0},
        {"league, round 19 of turn 2: finished, the round stays", 1, 2, 2, 19, 0, 2, 20, 0, true},
        {"10-club league, round 9 of turn 1", 1, 4, 1, 9, 0, 2, 1, 0},
        {"national cup, phase 3 first leg", 2, 2, 0, 3, 1, 0, 3, 2},
        {"national cup, phase 3 second leg", 2, 2, 0, 3, 2, 0, 4, 1},
        {"continental group round 3 of turn 1", 4, 2, 1, 3, 1, 2, 1, 1},
        {"continental group round 3 of turn 2", 6, 2, 2, 3, 1, 2, 4, 1},
        {"continental round of 16, first leg", 4, 2, 2, 4, 1, 2, 4, 2},
        {"continental round of 16, second leg", 6, 2, 2, 4, 2, 2, 5, 1},
    };
    for (const CounterCase &c : cases) {
        StartSeasonWorld(c.format);
        // This flag is a global of its own, cleared by hand so that the row that finishes the
        // league cannot affect the 10-club row after it.
        LeagueFinished = false;
        if (c.kind == 1) {
            GameState.LeagueTurn = c.turn;
            GameState.LeagueRound = c.round;
        } else if (c.kind == 2) {
            GameState.CupPhase = c.round;
            GameState.CupLeg = c.leg;
        } else {
            (c.kind == 4 ? GameState.Cup1Turn : GameState.Cup2Turn) = c.turn;
            (c.kind == 4 ? GameState.Cup1Round : GameState.Cup2Round) = c.round;
            (c.kind == 4 ? GameState.Cup1Leg : GameState.Cup2Leg) = c.leg;
        }
        // Just the counters of the given kind are set and read back: kind 4 uses the Cup1 fields
        // and kind 6 the Cup2 fields.
        AdvanceDayCounters(c.kind);
        if (c.kind == 1) {
            EXPECT_EQ(GameState.LeagueTurn, c.turnAfter) << c.what;
            EXPECT_EQ(GameState.LeagueRound, c.roundAfter) << c.what;
            EXPECT_EQ(LeagueFinished, c.finished) << c.what;
        } else if (c.kind == 2) {
            EXPECT_EQ(GameState.CupPhase, c.roundAfter) << c.what;
            EXPECT_EQ(GameState.CupLeg, c.legAfter) << c.what;
        } else {
            EXPECT_EQ(c.kind == 4 ? GameState.Cup1Turn : GameState.Cup2Turn, c.turnAfter) << c.what;
            EXPECT_EQ(c.kind == 4 ? GameState.Cup1Round : GameState.Cup2Round, c.roundAfter) << c.what;
            EXPECT_EQ(c.kind == 4 ? GameState.Cup1Leg : GameState.Cup2Leg, c.legAfter) << c.what;
        }
    }
}

// Three countries; which of them the clock plays on a league day.
std::vector<bool> ClockedCountries(int kind) {
    std::vector<bool> clocked;
    // RoundSection is both input and result. FindSection starts at it and moves it forward to the
    // next section that has play, and the loop then steps past that one until nothing is found.
    for (RoundSection = 0;; ++RoundSection) {
        const SectionTurn turn = FindSection(kind);
        if (!turn.Found) break;
        // Sections that were skipped are filled in as false, so an index in the result is still
        // the country's index.
        clocked.resize(static_cast<std::size_t>(RoundSection), false);
        clocked.push_back(turn.OnClock);
    }
    return clocked;
}

TEST(DayPlay, TheClockPlaysHumanAndFollowedCountriesOrElseTheFirst) {
    StartSeasonWorld(2);
    for (int country : {29, 97, 3}) AddLeagueCountry(country, 1);
    EXPECT_EQ(ClockedCountries(1), (std::vector<bool>{true, false, false})) << "nobody to watch: the first";
    Leagues[2].Watched = 1;
    EXPECT_EQ(ClockedCountries(1), (std::vector<bool>{false, false, true})) << "a followed country only";
    Leagues[1].HasHumanClub = 1;
    EXPECT_EQ(ClockedCountries(1), (std::vector<bool>{false, true, true}));
}

TEST(DayPlay, ACupInItsFirstPhaseSkipsCountriesWithoutAFirstRound) {
    StartSeasonWorld(2);
    for (int country : {29, 97, 3}) AddLeagueCountry(country, 1);
    GameState.CupPhase = 1;
    AddFixture(5, 6, 1, 2, 1, 1, 1, 0);
    AddFixture(6, 5, 1, 2, 1, 1, 1, 0);
    // The search starts at country 0, which has no first round, and has to leave RoundSection at
    // 1, where the two fixtures are.
    RoundSection = 0;
    const SectionTurn turn = FindSection(2);
    EXPECT_EQ(RoundSection, 1);
    EXPECT_TRUE(turn.Found && turn.OnClock) << "the first country with a first round is shown";
    // Country 2 has no first round either and is the last one, so the day has no section left.
    RoundSection = 2;
    EXPECT_FALSE(FindSection(2).Found);
    // Continental days: the two zones, always on the clock.
    RoundSection = 1;
    EXPECT_TRUE(FindSection(4).OnClock);
    RoundSection = 3;
    EXPECT_FALSE(FindSection(6).Found);
}
}  // namespace
