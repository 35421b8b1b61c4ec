// The knock-out trees walked from the scheduled ties, and the score text of a tie.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/tables.h"
#include "support/club_world.h"
#include "tables/bracket_view.h"

namespace {
TFixture Leg(int home, int away, bool played = false, int homeGoals = 0, int awayGoals = 0) {
    TFixture f;
    f.HomeTeam = home;
    f.AwayTeam = away;
    f.Kind = 2;
    f.Played = played ? 1 : 0;
    f.HomeGoals = homeGoals;
    f.AwayGoals = awayGoals;
    return f;
}

// Appends the ties of a stage, two legs each; clubs -1 for ties not yet drawn.
void AddTies(const std::vector<std::pair<int, int>> &ties, bool played = false) {
    for (auto [a, b] : ties) {
        Fixtures.push_back(Leg(a, b, played, 1, 0));
        Fixtures.push_back(Leg(b, a, played, 0, 0));
    }
}

std::vector<std::pair<int, int>> Drawn(int count, int firstClub) {
    std::vector<std::pair<int, int>> ties;
    for (int t = 0; t < count; ++t) ties.emplace_back(firstClub + 2 * t, firstClub + 2 * t + 1);
    return ties;
}
std::vector<std::pair<int, int>> Undrawn(int count) { return std::vector<std::pair<int, int>>(count, {-1, -1}); }

struct Shape {
    int Slot, First, Second;
    bool Crests;
    const char16_t *Score;
};

struct BracketCase {
    const char *Name;
    bool SixteenClubs;
    std::vector<std::vector<std::pair<int, int>>> Stages;  // played, then as scheduled
    int PlayedStages;
    std::size_t Ties;
    std::vector<Shape> Expected;
};

TEST(CupBracket, WalksTheDrawnTiesStageByStage) {
    BuildClubWorld(40);
    std::vector<std::pair<int, int>> withBye = Drawn(16, 0);
    withBye[2] = {4, -1};
    const std::vector<BracketCase> cases = {
        {"cup of 32, first round played, second drawn", false,
         {Drawn(16, 0), Drawn(8, 0), Undrawn(4), Undrawn(2), Undrawn(1)}, 1, 24,
         {{1, 0, 1, true, u"1x0-0x0"}, {16, 30, 31, true, u"1x0-0x0"}, {17, 0, 1, false, u""}, {24, 14, 15, false, u""}}},
        // The clubs of a cup that starts in its second phase also stand one by one in the first column.
        {"cup of 16", true, {Drawn(8, 0), Undrawn(4), Undrawn(2), Undrawn(1)}, 0, 24,
         {{1, 0, -1, true, u""}, {2, 1, -1, true, u""}, {16, 15, -1, true, u""}, {17, 0, 1, false, u""},
          {24, 14, 15, false, u""}}},
        // A tie drawn with one club is a bye: the club stands alone and the walk goes on.
        {"cup of 32 whose draw left a bye", false, {withBye, Undrawn(8), Undrawn(4), Undrawn(2), Undrawn(1)}, 0, 16,
         {{3, 4, -1, true, u""}, {4, 6, 7, true, u""}, {16, 30, 31, true, u""}}},
    };
    for (const BracketCase &c : cases) {
        SCOPED_TRACE(c.Name);
        Fixtures.clear();
        for (std::size_t s = 0; s < c.Stages.size(); ++s) AddTies(c.Stages[s], static_cast<int>(s) < c.PlayedStages);
        const auto ties = c.SixteenClubs ? CupBracket(-1, 0) : CupBracket(0, -1);
        ASSERT_EQ(ties.size(), c.Ties);
        for (const Shape &e : c.Expected) {
            const BracketTie *tie = nullptr;
            for (const BracketTie &t : ties)
                if (t.Slot == e.Slot) tie = &t;
            ASSERT_TRUE(tie) << "slot " << e.Slot;
            EXPECT_EQ(tie->First, e.First) << e.Slot;
            EXPECT_EQ(tie->Second, e.Second) << e.Slot;
            EXPECT_EQ(tie->Crests, e.Crests) << e.Slot;
            EXPECT_EQ(tie->Score, std::u16string(e.Score)) << e.Slot;
        }
        for (const BracketTie &t : ties) EXPECT_GE(t.First, 0) << "slot " << t.Slot;
    }
    EXPECT_TRUE(CupBracket(-1, -1).empty());
}

TEST(ContinentalBracket, FifteenTiesFromTheRoundOf16WithCrestsInItsFirstRound) {
    BuildClubWorld(20);
    Fixtures.clear();
    Fixtures.push_back(Leg(19, 18));  // another competition's match before the knock-out stage
    AddTies(Drawn(8, 0), true);
    AddTies(Drawn(4, 0));
    AddTies(Undrawn(3));
    const auto ties = ContinentalBracket(1);
    ASSERT_EQ(ties.size(), 12u);
    EXPECT_TRUE(ties[7].Crests);
    EXPECT_FALSE(ties[8].Crests);
    EXPECT_EQ(ties[11].Slot, 12);
    EXPECT_TRUE(ContinentalBracket(-1).empty());
}

struct ScoreCase {
    const char *Name;
    TFixture First, Second;
    bool SecondExists;
    const char16_t *Text;
};

TEST(TieScoreText, ReadsBothLegsFromTheFirstClubsSide) {
    TFixture shootout = Leg(1, 2, true, 1, 0);
    shootout.HomeShootoutGoals = 4;
    shootout.AwayShootoutGoals = 3;
    TFixture awayWin = Leg(1, 2, true, 2, 2);
    awayWin.HomeShootoutGoals = 0;
    TFixture zeroShootout = Leg(1, 2, true, 0, 0);
    zeroShootout.AwayShootoutGoals = 5;  // a shoot-out the home side lost without a goal
    const std::vector<ScoreCase> cases = {
        {"first leg unplayed", Leg(1, 2), Leg(2, 1), true, u""},
        {"second leg to come", Leg(1, 2, true, 3, 1), Leg(2, 1), true, u"3x1"},
        {"second leg missing from the table", Leg(1, 2, true, 3, 1), {}, false, u"3x1"},
        // Level on aggregate, more goals away: the text carries no shoot-out.
        {"away goals", awayWin, Leg(2, 1, true, 1, 1), true, u"2x2-1x1"},
        // The match day plays no extra time: a second leg's score is the whole story.
        {"goals of a long second leg", Leg(1, 2, true, 0, 1), Leg(2, 1, true, 0, 3), true, u"0x1-3x0"},
        {"shoot-out", shootout, Leg(2, 1, true, 1, 0), true, u"1x0-0x1;P:4x3"},
        {"shoot-out without a home goal", zeroShootout, Leg(2, 1, true, 0, 0), true, u"0x0-0x0;P:0x5"},
    };
    for (const ScoreCase &c : cases)
        EXPECT_EQ(TieScoreText(c.First, c.SecondExists ? &c.Second : nullptr), std::u16string(c.Text)) << c.Name;
}
}  // namespace
