// What the club screen shows of a club and a player: the status picture of each row, the value
// column of a human and of a computer club, the division line and the card's lines, in English.
#include <gtest/gtest.h>

#include <filesystem>

#include "club/club_screen_view.h"
#include "state/language.h"
#include "state/money.h"
#include "state/tables.h"
#include "support/club_world.h"
#include "support/market_world.h"

namespace {
// Gives each test a fresh world with one player in club 0, a computer club at first. Tests change
// the global tables directly and then build the view again.
class ClubScreenView : public ::testing::Test {
protected:
    void SetUp() override {
        // The texts must be loaded before they are applied to the tables. If the file can't be
        // read, this fatal check ends the setup and the test body doesn't run.
        ASSERT_TRUE(LoadLanguageFile(std::filesystem::path(QUORVANEL_GAME_DIR) / "languages" / "97.lqt"));
        ApplyLanguageTables();
        BuildMarketWorld(2, 0);
        player = AddMarketPlayer(0, 3, UnitsToCurrency(2'000), UnitsToCurrency(250'000));
        // The asking price differs from the value of 250,000, so the text of the column tells
        // which one was used.
        PlayerAt(player).AskingPrice = UnitsToCurrency(400'000);
    }
    // Fills the screen anew on each call, so it sees the latest changes. The reference points into
    // the stored rows and is no longer valid after the next call.
    const SquadRowView &Row() {
        rows = FillClubScreen(0);
        return rows.at(0);
    }
    int player = 0;
    std::vector<SquadRowView> rows;
};
}  // namespace

TEST_F(ClubScreenView, TheStatusPictureOfInjuredSuspendedAndCautionedPlayersAndStars) {
    // Bans and cautions are kept per kind of competition, so the test has to write them under the
    // current one to be seen.
    const int kind = GameState.CurrentKind;
    struct Case {
        bool star, injured, suspended;
        int cautions;
        int picture;
    };
    // An injury goes before a ban, and a ban before cautions: the row with all three gives picture
    // 3. Stars follow with pictures of their own for the same states.
    const Case cases[] = {
        {false, false, false, 0, 0}, {false, true, true, 3, 3}, {false, false, true, 3, 1}, {false, false, false, 3, 2},
        {false, false, false, 4, 0},  // exactly three cautions
        {true, false, false, 0, 12}, {true, true, false, 0, 7},  {true, false, true, 0, 5},  {true, false, false, 3, 8},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.star << c.injured << c.suspended << c.cautions);
        PlayerAt(player).Star = c.star;
        // The end date itself counts as fit; an injury needs a date after today.
        PlayerAt(player).InjuredUntil = c.injured ? WorldDate + 1 : WorldDate;
        PlayerAt(player).SuspensionGames[kind] = c.suspended ? 1 : 0;
        PlayerAt(player).YellowCards[kind] = c.cautions;
        EXPECT_EQ(Row().Status, c.picture);
    }
}

TEST_F(ClubScreenView, AHumanClubShowsTheAskingPriceOfAListedPlayer) {
    PlayerAt(player).ForSale = 1;
    EXPECT_EQ(Row().Value, u"250 k");  // a computer club shows the value
    // The same listed player now shows 400 k: both the human club and the listing are needed, as
    // the return to 250 k below confirms.
    MakeHuman(0);
    EXPECT_EQ(Row().Value, u"400 k");
    EXPECT_TRUE(Row().ForSale);
    PlayerAt(player).ForSale = 0;
    EXPECT_EQ(Row().Value, u"250 k");
    PlayerAt(player).LoanStatus = 2;
    EXPECT_TRUE(Row().OnLoanHere);
    PlayerAt(player).Characteristic1 = 99;  // outside the name tables: no text, no fault
    EXPECT_TRUE(Row().Traits.empty());
}

TEST_F(ClubScreenView, TheDivisionLineWithTheTablePlace) {
    // If this text were empty, the comparisons below could pass without proving anything.
    ASSERT_FALSE(GetLanguageText(35).empty());
    // Place 0 means no table place yet, so the line is the division's text alone.
    Club(0).TablePosition[1] = 0;
    EXPECT_EQ(DescribeClubHeader(0).DivisionLine, GetLanguageText(35));
    Club(0).TablePosition[1] = 4;
    EXPECT_EQ(DescribeClubHeader(0).DivisionLine,
              GetLanguageText(35) + u" - " + GetLanguageText(183) + u"4 " + GetLanguageText(204));
    // The place is still 4 here, yet a club without a division shows no place.
    Club(0).Division = 0;
    EXPECT_EQ(DescribeClubHeader(0).DivisionLine, GetLanguageText(323));
    Club(0).Division = 5;
    EXPECT_TRUE(DescribeClubHeader(0).DivisionLine.empty());
    Club(0).Coach = -1;
    EXPECT_FALSE(DescribeClubHeader(0).HasCoach);
    EXPECT_EQ(DescribeClubHeader(0).Coach, u"(t\u00e9cnico interino)");
}

TEST_F(ClubScreenView, TheCardsTransferAndAvailabilityLines) {
    const int kind = GameState.CurrentKind;
    PlayerAt(player).ForSale = 1;
    EXPECT_EQ(ShowPlayerCard(player).Transfer, CardTransferLine::ForSale);
    PlayerAt(player).LoanStatus = 2;  // on loan here: the loan's end replaces the listing
    EXPECT_EQ(ShowPlayerCard(player).Transfer, CardTransferLine::OnLoan);
    struct Case {
        bool injured;
        int banned, cautions;
        CardAvailability line;
    };
    // The order is the reverse of the status picture: cautions go before a ban, and a ban before
    // an injury, so the last row with all three gives the cautions line.
    const Case cases[] = {{false, 0, 0, CardAvailability::Available},
                          {true, 0, 0, CardAvailability::Injured},
                          {true, 2, 0, CardAvailability::Suspended},
                          {true, 2, 3, CardAvailability::Cautions}};
    for (const Case &c : cases) {
        PlayerAt(player).InjuredUntil = c.injured ? WorldDate + 3 : 0;
        PlayerAt(player).SuspensionGames[kind] = c.banned;
        PlayerAt(player).YellowCards[kind] = c.cautions;
        EXPECT_EQ(ShowPlayerCard(player).Availability, c.line) << c.injured << c.banned << c.cautions;
    }
    EXPECT_EQ(ShowPlayerCard(player).Salary, 2'000);
    EXPECT_EQ(ShowPlayerCard(player).Value, 250'000);
}
