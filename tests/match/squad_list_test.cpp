// The line-up screen's squad list: who may play today and why not, the order of the list, and the
// names and marks under the shirts.
#include <gtest/gtest.h>

#include <functional>

#include "club/squad_rules.h"
#include "match/lineup_sheet.h"
#include "match/shirt_labels.h"
#include "match/squad_list.h"
#include "support/lineup_world.h"
#include "state/language.h"
#include "state/tables.h"

namespace {
constexpr int32_t Subject = 19;  // a forward of the human club, shirt 19

// setUp changes the subject in a freshly built world, and the other fields are what his row must
// then show. State, condition icon, mark and hint are held apart because two causes at once can
// win different ones of them.
struct AvailabilityCase {
    const char *what;
    std::function<void(TPlayer &)> setUp;
    bool nationalMode;
    int32_t state;
    int32_t condition;
    // A free player with a numbered shirt is marked with his shirt number plus 58, so shirt 19
    // gives 77 and 58 itself is the unnumbered shirt.
    int32_t icon;
    std::u16string hint;
};
}  // namespace

TEST(SquadList, EachPlayerIsMarkedByTodaysCardsInjuryArrivalAndContract) {
    const AvailabilityCase cases[] = {
        {"available", [](TPlayer &) {}, false, RowFree, 0, 19 + 58, u""},
        {"an available star", [](TPlayer &p) { p.Star = 1; }, false, RowFree, 12, 77, u""},
        {"three cautions and injured: the cards win the mark, the injury the hint",
         [](TPlayer &p) {
             // Index 1 is the competition that counts for this match. The same three cautions at
             // index 2 leave the player free in a later case.
             p.YellowCards[1] = 3;
             // The date is the day on which he can play again: a later case sets it to today and
             // he is free, so the injury must reach past today.
             p.InjuredUntil = WorldDate + 2;
         },
         false, RowUnavailable, 4, 87, InjuredHint},
        {"a star with three cautions and injured",
         [](TPlayer &p) {
             // Being a star moves the condition icon from 4 to 8, while the state, the mark and
             // the hint stay those of the case before.
             p.Star = 1;
             p.YellowCards[1] = 3;
             p.InjuredUntil = WorldDate + 2;
         },
         false, RowUnavailable, 8, 87, InjuredHint},
        {"a suspended star",
         [](TPlayer &p) {
             p.Star = 1;
             p.SuspensionGames[1] = 1;
         },
         false, RowUnavailable, 5, 87, SuspendedHint},
        {"injured until today plays", [](TPlayer &p) { p.InjuredUntil = WorldDate; }, false, RowFree, 0, 77, u""},
        {"cautions of another competition do not count", [](TPlayer &p) { p.YellowCards[2] = 3; }, false, RowFree, 0,
         77, u""},
        {"arrived this round", [](TPlayer &p) { p.NewArrival = 1; }, false, RowNotEligible, 0, 88, NextMatchOnlyHint},
        {"contract ended yesterday", [](TPlayer &p) { p.ContractEnd = WorldDate - 1; }, false, RowNotEligible, 0, 88,
         ContractEndedHint},
        {"contract ended and injured",
         [](TPlayer &p) {
             // Alone, the ended contract gives mark 88. With the injury the state and mark become
             // those of an unavailable player, 87, but the contract keeps the hint.
             p.ContractEnd = WorldDate - 1;
             p.InjuredUntil = WorldDate + 5;
         },
         false, RowUnavailable, 3, 87, ContractEndedHint},
        {"contract ended, national team: no contract test, an unnumbered shirt",
         [](TPlayer &p) { p.ContractEnd = WorldDate - 1; }, true, RowFree, 0, 58, u""},
        {"arrived this round, national team", [](TPlayer &p) { p.NewArrival = 1; }, true, RowFree, 0, 58,
         NextMatchOnlyHint},
        {"a shirt number beyond the icons shows an unnumbered shirt", [](TPlayer &p) { p.ShirtNumber = 40; }, false,
         RowFree, 0, 58, u""},
    };
    for (const AvailabilityCase &c : cases) {
        // The world is rebuilt for each case, since setUp writes to the global player table and
        // its changes would otherwise add up.
        BuildLineupWorld();
        c.setUp(PlayerAt(Subject));
        const SquadRow row = SquadRowOf(Subject, c.nationalMode);
        EXPECT_EQ(row.State, c.state) << c.what;
        EXPECT_EQ(row.ConditionIcon, c.condition) << c.what;
        EXPECT_EQ(StatusIcon(row), c.icon) << c.what;
        EXPECT_EQ(row.StatusHint, c.hint) << c.what;
    }
}

TEST(SquadList, ListsTheClubByPositionKeyThenTheWeakerFirstAndRepairsTraits) {
    BuildLineupWorld();
    // The stronger winger has the lower number, so a list left in player order would fail the
    // comparison at the end.
    PlayerAt(21).Strength = 80;  // two wingers (role 2) of one key: the weaker first
    PlayerAt(22).Strength = 70;
    PlayerAt(1).Characteristic2 = 20;   // a goalkeeper's trait out of range
    PlayerAt(13).Characteristic1 = -4;  // an outfield player's
    PlayerAt(5).Team = 1;               // sold
    // Building the list also writes to the players: the repaired traits are read back from the
    // player table below, not from the rows.
    const std::vector<SquadRow> rows = BuildSquadList(HumanClub, false);
    ASSERT_EQ(rows.size(), 21u);
    int32_t previousKey = -1;
    int winger70 = -1, winger80 = -1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_NE(rows[i].Player, 5);
        const int32_t key = GetPositionSortKey(rows[i].Player);
        // Keys may repeat, as they do for the two wingers, so a row is only required not to fall
        // below the one before it.
        EXPECT_GE(key, previousKey);
        previousKey = key;
        if (rows[i].Player == 22) winger70 = static_cast<int>(i);
        if (rows[i].Player == 21) winger80 = static_cast<int>(i);
    }
    EXPECT_LT(winger70, winger80);
    EXPECT_EQ(PlayerAt(1).Characteristic2, 1);
    EXPECT_EQ(PlayerAt(13).Characteristic1, 13);
}

TEST(ShirtLabels, ANameTooWideKeepsItsFirstWordAndTheNextInitial) {
    // Five pixels a letter: 55 pixels hold eleven.
    const TextWidth width = [](const std::u16string &text) { return static_cast<int>(text.size()) * 5; };
    // The full name has 23 characters, 115 pixels against 55, so it is cut to nine characters, 45
    // pixels.
    EXPECT_EQ(ShortPlayerName(u"Duviri Zezidov da Zorid", width), u"Duviri Z.");
    EXPECT_EQ(ShortPlayerName(u"Ana Lu", width), u"Ana Lu");
    // Thirteen letters need 65 pixels, but without a second word there is no initial to cut to, so
    // the name stays whole.
    EXPECT_EQ(ShortPlayerName(u"Zezidovzorida", width), u"Zezidovzorida");
    // A trailing space offers no next word either, and it is kept in the result.
    EXPECT_EQ(ShortPlayerName(u"Zezidovzorida ", width), u"Zezidovzorida ");
}

TEST(ShirtLabels, OutOfPositionFollowsTheSquaresGroupExceptMidfieldersOnTheWings) {
    struct Case {
        int32_t group, code;
        bool out;
    };
    // Square 17 suits group 1 and, by the exception, the midfielders of group 3, but not group 4.
    // The exception does not reach square 20, where group 3 is out of position and group 4 is not.
    const Case cases[] = {{3, 17, false}, {3, 10, false}, {4, 17, true}, {1, 17, false}, {0, 1, false},
                          {2, 1, true},   {4, 20, false}, {3, 20, true}, {2, 9, true}};
    for (const Case &c : cases) EXPECT_EQ(IsOutOfPosition(c.group, c.code), c.out) << c.group << " on " << c.code;
}

TEST(ShirtLabels, AForwardOnAWingBackSquareIsColouredAndHinted) {
    BuildLineupWorld();
    // The name tables are global, so they are copied here and put back at the end for the tests
    // that follow.
    const auto names = PositionNames;
    const auto codeNames = PositionCodeNames;
    PositionNames[4] = u"Striker";
    PositionCodeNames[17] = u"Midfielder";
    PlayerAt(19).Name = "Ana <b>";
    // A constant 10 pixels fits any name, so no shortening interferes with the check that the
    // angle brackets are escaped.
    const TextWidth width = [](const std::u16string &) { return 10; };
    const ShirtNameLabel forward = StarterNameLabel(19, 17, width, ShirtScreen::Lineup);
    EXPECT_NE(forward.Html.find(u"#DFDF00"), std::u16string::npos);
    EXPECT_NE(forward.Html.find(u"Ana &lt;b&gt;"), std::u16string::npos);
    EXPECT_EQ(forward.Hint.substr(0, 8), u"Striker ");
    // The same square with a midfielder: neither colour nor hint, which ties the label to the wing
    // exception tested above.
    const ShirtNameLabel midfielder = StarterNameLabel(14, 17, width, ShirtScreen::Lineup);
    EXPECT_EQ(midfielder.Html.find(u"#DFDF00"), std::u16string::npos);
    EXPECT_TRUE(midfielder.Hint.empty());
    PlayerAt(19).ShirtNumber = 0;
    EXPECT_EQ(ShirtNumberText(19), u"");
    PositionNames = names;
    PositionCodeNames = codeNames;
}
