// What the in-match screen reads out of a match: the event list, the statistics box and the clock.
#include <gtest/gtest.h>

#include <filesystem>

#include "match/in_match_report.h"
#include "match/match_events.h"
#include "match/match_substitutions_by_coach.h"
#include "state/language.h"
#include "state/tables.h"
#include "support/lineup_world.h"

namespace {
// Match 1 is also the number handed to the report functions, so changes made here are what they
// read.
jogos &Match() { return RoundMatches[1]; }

// The search goes on one character after each hit, so overlapping hits would be counted too.
std::size_t Count(const std::u16string &text, const std::u16string &part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::u16string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}
}  // namespace

// Each side's ticks are weighted before the share is taken: 90 percent for a side behind, 70
// percent for a defensive style, and both together 63. With 100 ticks each, the away side behind
// gives 100 / 190 = 52.6, shown as 53, and the home side behind and defending gives 63 / 163 =
// 38.7, shown as 39. The share is rounded to the nearest whole number, and no ticks at all count
// as an even 50.
TEST(InMatchReport, PossessionCountsLessForTheSideBehindAndForDefensivePlay) {
    struct Case {
        const char *what;
        int32_t homeTicks, awayTicks, homeGoals, awayGoals, homeStyle;
        int32_t homeShare;
    };
    const Case cases[] = {
        {"level", 100, 100, 0, 0, 0, 50},
        {"the away side behind counts 90", 100, 100, 1, 0, 0, 53},
        {"the home side defends: 70", 100, 100, 0, 0, 2, 41},
        {"behind and defending: 63", 100, 100, 0, 1, 2, 39},
        {"no ticks at all", 0, 0, 0, 0, 0, 50},
        {"all the ball", 40, 0, 0, 0, 0, 100},
    };
    for (const Case &c : cases) {
        BuildLineupMatch();
        Match().Possession[HomeSide] = c.homeTicks;
        Match().Possession[AwaySide] = c.awayTicks;
        Match().HomeGoals = c.homeGoals;
        Match().AwayGoals = c.awayGoals;
        Club(0).PlayStyle = c.homeStyle;
        const PossessionShares shares = InMatchPossession(1);
        EXPECT_EQ(shares.Home, c.homeShare) << c.what;
        // Rounding both shares separately could miss 100, so the sum is checked for each row as
        // well.
        EXPECT_EQ(shares.Home + shares.Away, 100) << c.what;
    }
}

TEST(InMatchReport, EventsAreListedWithARunningScoreAndStopAfterFifteen) {
    // The line of the second goal contains language text 511, so the texts must be loaded before
    // the list is built.
    ASSERT_TRUE(LoadLanguageFile(std::filesystem::path(QUORVANEL_GAME_DIR) / "languages/97.lqt"));
    BuildLineupMatch();
    PlayerAt(20).Name = "Tavo Renz";
    PlayerAt(30).Name = "Ilo Marr";
    // The odd tick 67 is listed as minute 34, while the clock shows 33 for it. The second half
    // counts from tick 92, so tick 140 is (140 - 92) / 2 = 24.
    Match().Tick = 67;
    AppendMatchEvent(HomeSide, 20, 1, NoEventValue, EventGoal);
    Match().Tick = 140;
    AppendMatchEvent(AwaySide, 30, 1, NoEventValue, EventPenaltyGoal);
    std::u16string list = InMatchEventList(1);
    EXPECT_NE(list.find(u"<P align=\"left\"><FONT color=\"#DFDF00\"  size=\"8\" face=\"Arial\"><B><IMG src=\"i_gol\">"
                        u"<shad>1x0 - Tavo Renz - 34' - 1º </shad></b></font></p>"),
              std::u16string::npos);
    EXPECT_NE(list.find(u"<shad>1x1 - Ilo Marr - 24' - 2º " + GetLanguageText(511)), std::u16string::npos);
    EXPECT_NE(list.find(u" </shad><IMG src=\"i_gol\"></b>"), std::u16string::npos) << "away: the icon after";
    // The switch is global. While it is on, text 511 is left out of the list; it is put back at
    // once because the checks below and other tests share it.
    WideScriptLanguage = true;
    EXPECT_EQ(InMatchEventList(1).find(GetLanguageText(511)), std::u16string::npos);
    WideScriptLanguage = false;
    // A substitution line, then twenty events in all: fifteen lines and one "...".
    SubstituteInMatch(1, HomeSide, 3, 4);
    list = InMatchEventList(1);
    EXPECT_NE(list.find(u"(P13) P17 24' - 2º"), std::u16string::npos);
    // Two goals, one substitution and these 17 cautions make the twenty events, five more than the
    // list shows.
    for (int k = 0; k < 17; ++k) AppendMatchEvent(HomeSide, 19, 1, CardCaution, EventCard);
    list = InMatchEventList(1);
    EXPECT_EQ(Count(list, u"<P align="), static_cast<std::size_t>(InMatchEventLines));
    EXPECT_EQ(Count(list, u"...</font>"), 1u);
}

// A minute is two ticks long and an odd tick counts as the even one before it: 67 gives 66 / 2 =
// 33, and 120 gives (120 - 92) / 2 = 14 in the second half. Ticks 1 and 3 both show minute 1, so
// the clock never starts at 0. At the breaks a text replaces the minute, and half-time already
// belongs to the second half.
TEST(InMatchReport, TheClockShowsTheMinuteOfTheLastEvenTickAndTheBreaks) {
    BuildLineupMatch();
    struct Case {
        int32_t tick;
        bool halfTime;
        int text;  // a language text, or 0 for the minute below
        const char16_t *minute;
        int32_t half;
    };
    const Case cases[] = {{1, false, 0, u"1'", 1},   {3, false, 0, u"1'", 1},   {67, false, 0, u"33'", 1},
                          {92, true, 506, u"", 2},   {120, false, 0, u"14'", 2}, {182, false, 507, u"", 2},
                          {190, false, 508, u"", 2}};
    for (const Case &c : cases) {
        Match().Tick = c.tick;
        const std::u16string expected = c.text ? GetLanguageText(c.text) : std::u16string(c.minute);
        EXPECT_EQ(InMatchClockCaption(1, c.halfTime), expected) << c.tick;
        EXPECT_EQ(InMatchHalf(1), c.half) << c.tick;
    }
}
