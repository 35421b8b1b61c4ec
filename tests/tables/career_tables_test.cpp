/*
 * Builds career pages of coaches and players from hand-made season rows and compares their HTML
 * with expected pieces. The fixture fills the global tables with three named clubs, one player and
 * numbered texts, so a label in the result shows which text was asked for. A test appends season
 * rows, asks for a page by its first row, and passes the returned NextRow back in to reach the
 * following page.
 */
#include <gtest/gtest.h>

#include <string>

#include "state/codepage.h"
#include "state/language.h"
#include "state/tables.h"
#include "support/club_world.h"
#include "tables/career_tables.h"

namespace {
class CareerTables : public ::testing::Test {
protected:
    void SetUp() override {
        BuildClubWorld(3);
        LanguageTexts.clear();
        for (int n = 0; n < 700; ++n) LanguageTexts.push_back({n, u"T" + Utf8ToUtf16(std::to_string(n))});
        Teams[0].Name = "Alder";
        Teams[1].Name = "Birch";
        Teams[2].Name = "Cedar";
        player_ = AddWorldPlayer(1, 25);
    }
    // `count` season rows oldest first, as the writers append them, the newest of season `newest`,
    // at clubs 0, 1, 2 in turn.
    void AddPlayerSeasons(int count, int newest) {
        // With a count of 3 and a newest season of 5 the seasons are 3, 4 and 5.
        for (int k = 0; k < count; ++k) PlayerSeasons.push_back({player_, k, 1, 0, 10 + k, 0, newest - count + 1 + k, k % 3});
    }
    int32_t player_ = 0;
};

// Counts the br tags less the one that closes the header; text without such a tag gives -1.
int Lines(const std::u16string &html) {
    int lines = 0;
    for (std::size_t at = html.find(u"<br>"); at != std::u16string::npos; at = html.find(u"<br>", at + 1)) ++lines;
    return lines - 1;  // the header's
}

// Runs from the first bold tag to the end. When there is none, substr throws and the test fails
// instead of comparing two empty texts.
std::u16string Totals(const std::u16string &html) { return html.substr(html.find(u"<b>")); }

bool Has(const std::u16string &html, const std::u16string &part) { return html.find(part) != std::u16string::npos; }
}  // namespace

TEST_F(CareerTables, CoachPagesHoldFifteenRowsAndTheSameTotals) {
    for (int k = 0; k < 16; ++k) CoachSeasons.push_back({0, 30, 10 + k, 5, 40, k % 2, 0, k - 12});
    const t_info first = BuildCoachCareerHtml(0, 0);
    EXPECT_EQ(Lines(first.Html), 15);
    EXPECT_EQ(first.NextRow, 15);
    EXPECT_EQ(first.HasPrevious, -1);
    const t_info second = BuildCoachCareerHtml(0, first.NextRow);
    EXPECT_EQ(Lines(second.Html), 1);
    EXPECT_EQ(second.NextRow, -1);
    EXPECT_EQ(second.HasPrevious, 1);
    // The oldest row alone, its year shown; totals over the whole career on both pages.
    EXPECT_TRUE(Has(second.Html, u"<br>1997<IND x=\"40\">Alder<IND x=\"173\">30<IND x=\"207\">10<IND x=\"238\">5"));
    // Sums of the sixteen rows: 16 x 30 is 480, 10 up to 25 is 280, 16 x 5 is 80, 16 x 40 is 640,
    // and k % 2 is 1 in eight of them.
    const std::u16string totals = u"<b>T322<IND x=\"173\">480<IND x=\"207\">280<IND x=\"238\">80<IND x=\"268\">640 "
                                  u"<IND x=\"300\">8</b>";
    EXPECT_EQ(Totals(first.Html), totals);
    EXPECT_EQ(Totals(second.Html), totals);
    // A negative first row gives the same page as row 0.
    EXPECT_EQ(BuildCoachCareerHtml(0, -4).Html, first.Html);
}

TEST_F(CareerTables, SecondClubOfASeasonShowsNoYearAndEachPageStartsWithOne) {
    // Both rows are of season 2, shown as 2009 + 2 = 2011. The one appended last, Birch, comes
    // first and carries the year.
    CoachSeasons.push_back({2, 12, 6, 2, 20, 0, 0, 2});
    CoachSeasons.push_back({2, 18, 9, 3, 30, 1, 1, 2});
    const std::u16string html = BuildCoachCareerHtml(2, 0).Html;
    EXPECT_TRUE(Has(html, u"<br>2011<IND x=\"40\">Birch<IND x=\"173\">18"));
    EXPECT_TRUE(Has(html, u"<br><IND x=\"40\">Alder<IND x=\"173\">12"));
    // A page that starts on the second row of a season shows its year, and "<<" shows from row 1.
    const t_info fromSecond = BuildCoachCareerHtml(2, 1);
    EXPECT_TRUE(Has(fromSecond.Html, u"<br>2011<IND x=\"40\">Alder"));
    EXPECT_EQ(fromSecond.HasPrevious, 1);
    EXPECT_TRUE(Has(html, u"T406<IND x=\"40\">T321 <IND x=\"173\">T84<IND x=\"205\">T79"));
}

TEST_F(CareerTables, PlayerPagesHoldSeventeenRows) {
    struct Case {
        int rows, nextRow;
    };
    // Seventeen rows fill one page exactly, so there is no next row; an eighteenth starts a second
    // page at row 17.
    for (const Case c : {Case{17, -1}, Case{18, 17}}) {
        SCOPED_TRACE(c.rows);
        PlayerSeasons.clear();
        AddPlayerSeasons(c.rows, WorldSeason);
        const t_info first = BuildPlayerCareerHtml(player_, 0);
        EXPECT_EQ(Lines(first.Html), 17);
        EXPECT_EQ(first.NextRow, c.nextRow);
        EXPECT_EQ(first.HasPrevious, -1);
        if (c.nextRow < 0) continue;
        const t_info second = BuildPlayerCareerHtml(player_, c.nextRow);
        EXPECT_EQ(Lines(second.Html), 1);
        EXPECT_EQ(second.NextRow, -1);
        EXPECT_EQ(second.HasPrevious, 1);
        // The oldest of 18 rows is of season WorldSeason - 17, and years count from 2009.
        EXPECT_TRUE(Has(second.Html, u"<br>" + Utf8ToUtf16(std::to_string(2009 + WorldSeason - 17)) + u"<IND x=\"40\">"));
        EXPECT_EQ(Totals(first.Html), Totals(second.Html));
    }
}

TEST_F(CareerTables, ZeroLineStandsForThisSeasonsClubUntilItHasARow) {
    const std::u16string zeroLine = u"<br>2012<IND x=\"40\">Birch<IND x=\"173\">0<IND x=\"207\">0<IND x=\"238\">0"
                                    u"<IND x=\"268\">0<IND x=\"295\">0<br>";
    struct Case {
        const char *what;
        int rows, newest, team, firstRow;
        bool shown;
    };
    // The zero line needs a club, the first page and no row of the current season; each of the
    // last three cases breaks one of these.
    for (const Case c : {Case{"no row yet", 3, WorldSeason - 1, 1, 0, true},
                         Case{"without any row", 0, WorldSeason, 1, 0, true},
                         Case{"a row of this season", 3, WorldSeason, 1, 0, false},
                         Case{"retired", 3, WorldSeason - 1, -1, 0, false},
                         Case{"a later page", 20, WorldSeason - 1, 1, 17, false}}) {
        SCOPED_TRACE(c.what);
        PlayerSeasons.clear();
        AddPlayerSeasons(c.rows, c.newest);
        Players[static_cast<std::size_t>(player_)].Team = c.team;
        const std::u16string html = BuildPlayerCareerHtml(player_, c.firstRow).Html;
        EXPECT_EQ(Has(html, zeroLine), c.shown);
        if (c.shown) {
            // The first br tag closes the header, so equal positions put the zero line right under
            // it, ahead of the season rows.
            EXPECT_EQ(html.find(zeroLine), html.find(u"<br>"));
        }
    }
    PlayerSeasons.clear();
    Players[static_cast<std::size_t>(player_)].Team = 1;
    EXPECT_EQ(Totals(BuildPlayerCareerHtml(player_, 0).Html),
              u"<b>T322:<IND x=\"173\">0<IND x=\"207\">0<IND x=\"238\">0<IND x=\"268\">0 <IND x=\"295\">0</b>");
}

TEST_F(CareerTables, PlayerHeaderNamesTheLabelsPictures) {
    // Both sides are cut at 170 characters, which takes in the header cells and ends just inside
    // the closing br tag.
    EXPECT_EQ(BuildPlayerCareerHtml(player_, 0).Html.substr(0, 170),
              std::u16string(u"<IND x=\"5\">T320<IND x=\"40\"> T321<IND x=\"173\">T84<IND x=\"207\"><IMG src=\"idx:15\">"
                             u"<IND x=\"235\"><IMG src=\"idx:2\"><IND x=\"265\"><IMG src=\"idx:1\"><IND x=\"287\">"
                             u"<IMG src=\"idx:3\"><br>").substr(0, 170));
}
