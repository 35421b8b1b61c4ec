// The histories read back after five headless seasons of a three-country game with every
// competition on: the champions list against the final tables and the finals, the trophy room
// against the champions list, the careers' totals against their pages' rows, and the coaches'
// title counters against the placings.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "state/competition_registry.h"
#include "state/tables.h"
#include "support/history_game.h"
#include "tables/career_tables.h"
#include "tables/champions_history.h"
#include "tables/coach_rankings.h"

namespace {
// Plays one long game, then checks each history against a second source built from the same global
// tables. The helpers rebuild the expected values: Finalists and TopTwo from results and placings,
// PageRows and TotalsOf from the HTML of the career pages. The tests only read the tables, so they
// can share one game and run in any order. Closing checks such as a minimum count keep empty
// histories from passing.
constexpr int Seasons = 5;

class HistoryCrossCheck : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so the seasons are played a single time. The
    // outcome is stored because the tests check it later, in SetUp.
    static void SetUpTestSuite() {
        std::string error;
        built_ = PlayHistoryGame(Seasons, error);
        error_ = error;
    }
    // A fatal failure here skips the test body, so no test reads tables of a game that was not
    // built.
    void SetUp() override { ASSERT_TRUE(built_) << error_; }
    static bool built_;
    static std::string error_;
};
bool HistoryCrossCheck::built_ = false;
std::string HistoryCrossCheck::error_;

// As a set the pair has no order, so champion and runner-up may stand on either side of home and
// away. Two equal ids collapse into one element and then cannot match two different clubs.
std::set<int32_t> Pair(int32_t a, int32_t b) { return {a, b}; }

// Each competition's index and what its champions list shows, for every competition of the game.
std::vector<std::pair<int, std::vector<ChampionLine>>> EveryChampionsList() {
    std::vector<std::pair<int, std::vector<ChampionLine>>> lists;
    // Starts at 1, so entry 0 of Competitions is not asked for a list.
    for (int c = 1; c < static_cast<int>(Competitions.size()); ++c) lists.push_back({c, ShowChampions(c)});
    return lists;
}

// The two clubs of the champion's last match of a knock-out competition in a season: its final.
std::set<int32_t> Finalists(const TCompetition &competition, int32_t season, int32_t champion) {
    // Walks from the newest result back, so the first hit is the champion's last match; this
    // relies on results being stored in playing order. No hit gives an empty set, which never
    // equals a pair.
    for (auto r = PastResults.rbegin(); r != PastResults.rend(); ++r) {
        if (r->Season != season || r->CompetitionKind != competition.Kind) continue;
        if (r->HomeTeam == champion || r->AwayTeam == champion) return Pair(r->HomeTeam, r->AwayTeam);
    }
    return {};
}

// The clubs placed first and second in a division's final table of a season.
std::set<int32_t> TopTwo(const TCompetition &division, int32_t season) {
    std::set<int32_t> top;
    // Division numbers repeat from country to country, so the club's own country has to match the
    // division's region as well.
    for (const TCompetitionFinish &f : CompetitionFinishes)
        if (f.Season == season && f.CompetitionKind == 1 && f.Group == division.DivisionOrZone &&
            (f.Position == 1 || f.Position == 2) &&
            Teams[static_cast<std::size_t>(f.Team)].Country == division.Region)
            top.insert(f.Team);
    return top;
}

// The numbers of each line of a career page (after its header, before its totals).
std::vector<std::array<int64_t, 5>> PageRows(const std::u16string &html) {
    std::vector<std::array<int64_t, 5>> rows;
    std::size_t at = html.find(u"<br>") + 4;
    // A row counts only when a <br> closes it; text after the last <br> is ignored, which keeps
    // the totals out.
    for (std::size_t end = html.find(u"<br>", at); end != std::u16string::npos; end = html.find(u"<br>", at)) {
        std::array<int64_t, 5> numbers{};
        std::size_t cursor = at;
        // A row has six cells. Pass -1 steps over the first, which is not one of the numbers, and
        // passes 0 to 4 fill the array. In <IND x="40">12< the cursor lands behind the "> and the
        // text up to the next < gives 12.
        for (int k = -1; k < 5; ++k) {
            cursor = html.find(u"\">", html.find(u"<IND", cursor)) + 2;
            if (k >= 0) numbers[static_cast<std::size_t>(k)] = std::stoll(std::string(html.begin() + static_cast<std::ptrdiff_t>(cursor), html.begin() + static_cast<std::ptrdiff_t>(html.find(u"<", cursor))));
        }
        rows.push_back(numbers);
        at = end + 4;
    }
    return rows;
}

// Reuses PageRows on the bold totals. The added <br> stands in for the page header, the added
// <IND> for the skipped first cell, and the last <br> closes the row, so the five totals come back
// as one ordinary row.
std::array<int64_t, 5> TotalsOf(const std::u16string &html) {
    const std::u16string totals = html.substr(html.find(u"<IND", html.find(u"<b>")));
    return PageRows(u"<br><IND x=\"40\">" + totals.substr(0, totals.find(u"</b>")) + u"<br>").front();
}

// Pages through a whole career and checks that its rows add up to its totals on every page.
template <typename Build>
void ExpectPagesAddUp(Build build, int32_t person, int pageRows, bool zeroLine) {
    std::array<int64_t, 5> sums{};
    std::array<int64_t, 5> totals{};
    int pages = 0;
    // NextRow is the first row of the following page and turns negative after the last one, which
    // ends the loop.
    for (int32_t first = 0; first >= 0; ++pages) {
        const t_info page = build(person, first);
        std::vector<std::array<int64_t, 5>> rows = PageRows(page.Html);
        // With zeroLine set, an all-zero row at the top of the first page is dropped before the
        // count, so it does not use up one of the pageRows places.
        if (first == 0 && zeroLine && !rows.empty() && rows.front() == std::array<int64_t, 5>{}) rows.erase(rows.begin());
        ASSERT_LE(static_cast<int>(rows.size()), pageRows);
        for (const auto &row : rows)
            for (std::size_t k = 0; k < 5; ++k) sums[k] += row[k];
        if (pages == 0) totals = TotalsOf(page.Html);
        EXPECT_EQ(TotalsOf(page.Html), totals);
        EXPECT_EQ(page.HasPrevious, first > 0 ? 1 : -1);
        first = page.NextRow;
    }
    // Summing over all pages shows a row lost or repeated at a page break, which the equal totals
    // on each page would not reveal.
    EXPECT_EQ(sums, totals) << "person " << person << " over " << pages << " pages";
}
}  // namespace

TEST_F(HistoryCrossCheck, ChampionsAreTheTopTwoOfTheTableOrTheFinalists) {
    int checked = 0;
    for (const auto &[index, lines] : EveryChampionsList()) {
        const TCompetition &competition = Competitions[static_cast<std::size_t>(index)];
        // Leaves kinds 1, 2, 4, 5 and 6: kind 1 is decided by its table, the others by a final.
        if (competition.Kind == 3 || competition.Kind > 6) continue;
        for (const ChampionLine &line : lines) {
            SCOPED_TRACE("competition " + std::to_string(index) + " kind " + std::to_string(competition.Kind) +
                         " season " + std::to_string(line.Season));
            ASSERT_GE(line.Champion, 0);
            ASSERT_GE(line.RunnerUp, 0);
            const std::set<int32_t> expected =
                competition.Kind == 1 ? TopTwo(competition, line.Season) : Finalists(competition, line.Season, line.Champion);
            EXPECT_EQ(Pair(line.Champion, line.RunnerUp), expected);
            ++checked;
        }
    }
    // More than 35 lines, seven for each of the five seasons, must have been compared.
    EXPECT_GT(checked, 5 * 7);
}

TEST_F(HistoryCrossCheck, TrophyCountsAreTheSeasonsTheChampionsListNames) {
    std::map<int32_t, ClubTitleCounts> named;
    for (const auto &[index, lines] : EveryChampionsList()) {
        const TCompetition &competition = Competitions[static_cast<std::size_t>(index)];
        for (const ChampionLine &line : lines) {
            ClubTitleCounts &counts = named[line.Champion];
            switch (competition.Kind) {
                // The conditional picks which counter is raised: division 1 adds to League, any
                // other division to LowerDivision.
                case 1: ++(competition.DivisionOrZone == 1 ? counts.League : counts.LowerDivision); break;
                case 2: ++counts.Cup; break;
                case 4: ++counts.ContinentalCup1; break;
                case 5: ++counts.ClubWorld; break;
                case 6: ++counts.ContinentalCup2; break;
                default: break;
            }
        }
    }
    int champions = 0;
    for (int32_t club = 0; club < GameState.ClubCount + GameState.ForeignClubCount; ++club) {
        SCOPED_TRACE("club " + std::to_string(club));
        const ClubTitleCounts counts = CountTitles(club);
        // A club no list names gets a fresh entry of zeros here, so a title the lists do not back
        // up fails too.
        const ClubTitleCounts &expected = named[club];
        EXPECT_EQ(counts.League, expected.League);
        EXPECT_EQ(counts.LowerDivision, expected.LowerDivision);
        EXPECT_EQ(counts.Cup, expected.Cup);
        EXPECT_EQ(counts.ContinentalCup1, expected.ContinentalCup1);
        EXPECT_EQ(counts.ClubWorld, expected.ClubWorld);
        EXPECT_EQ(counts.ContinentalCup2, expected.ContinentalCup2);
        champions += counts.League > 0 ? 1 : 0;
    }
    EXPECT_GT(champions, 1);
}

TEST_F(HistoryCrossCheck, CareerTotalsAreTheSumsOfTheirRows) {
    std::map<int32_t, int> coachRows, playerRows;
    for (const TCoachSeason &row : CoachSeasons) ++coachRows[row.Coach];
    for (const TPlayerSeason &row : PlayerSeasons) ++playerRows[row.Player];
    // Gives the person with the most rows, the likeliest to need several pages. max_element
    // returns end() for an empty map, so both maps are checked before it is used.
    auto longest = [](const std::map<int32_t, int> &rows) {
        return std::max_element(rows.begin(), rows.end(), [](auto &a, auto &b) { return a.second < b.second; })->first;
    };
    ASSERT_FALSE(coachRows.empty());
    ASSERT_FALSE(playerRows.empty());
    ExpectPagesAddUp(BuildCoachCareerHtml, longest(coachRows), CoachCareerPageRows, false);
    ExpectPagesAddUp(BuildPlayerCareerHtml, longest(playerRows), PlayerCareerPageRows, true);
    // Besides the longest career, players whose id divides by 97 are sampled, as paging through
    // everyone would take longer.
    for (const auto &[player, rows] : playerRows)
        if (player % 97 == 0) ExpectPagesAddUp(BuildPlayerCareerHtml, player, PlayerCareerPageRows, true);
}

TEST_F(HistoryCrossCheck, CoachTitleCountersMatchThePlacings) {
    int titles = 0;
    for (int32_t coach = 0; coach < static_cast<int32_t>(Coaches.size()); ++coach) {
        std::array<int32_t, 15> counted{};
        for (const CoachTitleRow &row : CoachTitleRows(coach)) {
            if (row.IsCompetition) continue;
            const int32_t competition = row.Competition;
            ASSERT_GE(competition, 0);
            const TCompetition &c = Competitions[static_cast<std::size_t>(competition)];
            // Lower divisions have counters of their own: division 2 goes to element 10, 3 to 11
            // and 4 to 12, while division 1 and the cups use their kind.
            const int element = c.Kind == 1 && c.DivisionOrZone > 1 ? c.DivisionOrZone + 8 : c.Kind;
            ++counted[static_cast<std::size_t>(element)];
            ++titles;
        }
        const TCoach &c = Coaches[static_cast<std::size_t>(coach)];
        // Only these elements are compared; titles of other kinds are counted but not held against
        // the coach's counters.
        for (int k : {1, 2, 4, 5, 6, 10, 11, 12})
            EXPECT_EQ(counted[static_cast<std::size_t>(k)], c.Titles[k]) << "coach " << coach << " kind " << k;
    }
    EXPECT_GT(titles, 10);
}
