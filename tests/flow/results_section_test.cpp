// The section the results screen lists first on league and cup days: the first league with a human
// club or followed by the user; on a cup day in its first two phases a human club's league only
// when its cup had a first-round match, a followed one always.
#include <gtest/gtest.h>

#include "flow/results_view.h"
#include "season/fixtures.h"
#include "state/tables.h"
#include "support/match_day_world.h"

namespace {
struct SectionCase {
    const char *Name;
    int Kind;
    int CupPhase;
    int HumanLeague;       // -1 none
    int WatchedLeague;     // -1 none
    bool HumanCupDrawn;    // the human league's cup has its first-round matches
    int Section;
};

TEST(ResultsSection, TheFirstHumanOrFollowedLeagueThatPlayedIsShownFirst) {
    // League 2's cup cannot be filled (one division and three clubs more): it never has a first round.
    const SectionCase cases[] = {
        {"league day, a human club", 1, 1, 1, -1, false, 1},
        {"league day, a followed league before the human one", 1, 1, 2, 1, true, 1},
        {"league day, nobody", 1, 1, -1, -1, true, 0},
        {"cup phase 1, the human league's cup drawn", 2, 1, 1, -1, true, 1},
        {"cup phase 1, the human league's cup without a first round", 2, 1, 1, -1, false, 0},
        {"cup phase 2, the human league's cup without a first round", 2, 2, 1, -1, false, 0},
        {"cup phase 2, a followed league without a first round", 2, 2, -1, 2, false, 2},
        {"cup phase 2, the human league passed over for the followed one", 2, 2, 1, 2, false, 2},
        {"cup phase 3, the human league's cup without a first round", 2, 3, 1, -1, false, 1},
        {"continental day", 4, 1, 1, -1, true, 1},
        {"friendly day", 0, 1, 1, -1, true, 0},
    };
    for (const SectionCase &c : cases) {
        SCOPED_TRACE(c.Name);
        StartMatchDaySeason(41);
        for (TLeague &league : Leagues) league.HasHumanClub = league.Watched = 0;
        GameState.CurrentKind = c.Kind;
        GameState.CupPhase = c.CupPhase;
        if (c.HumanLeague >= 0) {
            Leagues[static_cast<std::size_t>(c.HumanLeague)].HasHumanClub = 1;
            if (c.HumanCupDrawn) {
                ASSERT_TRUE(c.Kind != 2 || FindFixture(c.HumanLeague, 2, 1) >= 0) << "the world draws this cup";
            } else {
                RemoveFixtures(2, c.HumanLeague);
            }
        }
        if (c.WatchedLeague >= 0) Leagues[static_cast<std::size_t>(c.WatchedLeague)].Watched = 1;
        EXPECT_EQ(DefaultResultsSection(), c.Section);
    }
}
}  // namespace
