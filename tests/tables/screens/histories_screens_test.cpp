// The rankings, champions and trophy screens on a new game's first day and after five headless
// seasons of a three-country game: each opens, no row names team -1 or player 0, and the player
// changes the country, pages a coach's career and opens his title list as a player does. The
// pictures of five seasons go to build/screenshots.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <algorithm>
#include <map>
#include <memory>

#include "platform/gradient_button.h"
#include "platform/html_combo_box.h"
#include "platform/html_label.h"
#include "platform/nx_grid.h"
#include "platform/picture_list.h"
#include "platform/screen_registry.h"
#include "platform/screen_test_support.h"
#include "platform/screenshots.h"
#include "state/competition_registry.h"
#include "state/tables.h"
#include "support/game_snapshot.h"
#include "support/generated_world.h"
#include "support/history_game.h"
#include "tables/champions_history.h"
#include "tables/club_rankings.h"
#include "tables/coach_rankings.h"
#include "tables/screens/champions_screen.h"
#include "tables/screens/club_rankings_screen.h"
#include "tables/screens/coach_rankings_screen.h"
#include "tables/screens/coach_titles_screen.h"
#include "tables/screens/trophy_room_screen.h"

namespace {
// Playing seasons is slow, so each length is played once per process and later tests get the
// stored snapshot. The returned reference stays valid when another length is added, because a
// std::map does not move its elements. Callers still have to call Restore, since earlier tests
// change the global tables.
const GameSnapshot &GameAfter(int seasons) {
    static std::map<int, GameSnapshot> games;
    auto found = games.find(seasons);
    if (found == games.end()) {
        std::string error;
        EXPECT_TRUE(PlayHistoryGame(seasons, error)) << error;
        found = games.emplace(seasons, GameSnapshot::Take()).first;
    }
    return found->second;
}

bool IsTeam(int32_t team) { return team >= 0 && team < static_cast<int32_t>(Teams.size()); }

// Every row of the views behind the screens names a club, coach and player that exist.
void ExpectNoRowNamesAMissingIndex() {
    // RankingWorld is negative, so the loop covers the world view before the leagues.
    for (int league = RankingWorld; league < static_cast<int>(Leagues.size()); ++league) {
        for (const ClubRankingRow &row : FillTitlePoints(league)) EXPECT_TRUE(IsTeam(row.Team));
        for (const ClubRankingRow &row : FillAllTimeTable(league)) EXPECT_TRUE(IsTeam(row.Team));
        // The champions chooser needs a real league, so the world pass stops here.
        if (league < 0) continue;
        for (const ChooserItem &item : ChampionsChooserItems(league))
            for (const ChampionLine &line : ShowChampions(ChampionsCompetition(item.Entry, league))) {
                EXPECT_TRUE(IsTeam(line.Champion));
                // A champion may stand without a runner-up, and -1 is accepted there but not for
                // the champion.
                EXPECT_TRUE(line.RunnerUp == -1 || IsTeam(line.RunnerUp));
                // Empty brackets before the dash would mean that the scorer line was built without
                // a name to put in them.
                EXPECT_EQ(line.TopScorer.find(u" () - "), std::u16string::npos);
            }
    }
    for (const CoachListRow &row : FillCoachGrid(CoachWorld)) {
        EXPECT_TRUE(row.Rank.Coach >= 0 && row.Rank.Coach < static_cast<int32_t>(Coaches.size()));
        // Heading rows stand for a competition and are excused from the team check.
        for (const CoachTitleRow &title : CoachTitleRows(row.Rank.Coach))
            EXPECT_TRUE(title.IsCompetition || IsTeam(title.Team));
    }
}

// The coach with most titles among those a country's list holds, and the club with most titles.
int32_t MostTitledCoach() {
    // Counts first places per coach. The range check comes before the name is read, because a
    // placing can hold -1 or a number beyond the Coaches table. Unnamed coaches and those whose
    // country has no league are skipped, as no country's list would show them.
    std::map<int32_t, int> titles;
    for (const TPlacing &p : Placings)
        if (p.Place == 1 && p.Coach >= 0 && p.Coach < static_cast<int32_t>(Coaches.size()) &&
            !Coaches[static_cast<std::size_t>(p.Coach)].Name.empty() && FindLeagueOfCountry(CoachCountry(p.Coach)) >= 0)
            ++titles[p.Coach];
    // With no titles recorded, coach 0 stands in so that the title screen can still be opened.
    if (titles.empty()) return 0;
    // The map is ordered by coach and max_element keeps the first maximum, so a tie goes to the
    // lowest number and the choice is repeatable.
    return std::max_element(titles.begin(), titles.end(), [](auto &a, auto &b) { return a.second < b.second; })->first;
}

int32_t MostTitledClub() {
    // Starting from -1 lets club 0 be taken with no titles at all. The strict comparison below
    // keeps the lowest club on a tie.
    int32_t best = 0, most = -1;
    for (int32_t club = 0; club < GameState.ClubCount; ++club) {
        const ClubTitleCounts c = CountTitles(club);
        const int shown = c.League + c.Cup + c.ContinentalCup1 + c.ContinentalCup2 + c.ClubWorld;
        if (shown > most) most = shown, best = club;
    }
    return best;
}

// Sets up the picture resources after the base class and keeps the generated crests in a member,
// so they last until the test ends and the forms can load them throughout.
class HistoriesScreenTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        InitPictureResources();
    }
    // The crests of the generated world.
    void UseGeneratedCrests() { crests_ = std::make_unique<GeneratedWorldRoot>(); }
    std::unique_ptr<GeneratedWorldRoot> crests_;
};

// Saves a picture of the form under the given name; an empty grab or a failed write fails the test
// but does not stop it.
void Shoot(GameForm &form, const QString &name) {
    const QImage shot = form.grab().toImage();
    EXPECT_FALSE(shot.isNull()) << name.toStdString();
    EXPECT_TRUE(shot.save(ScreenshotFolder() + "/" + name + ".png")) << name.toStdString();
}

// The coach and club are chosen when this is called, so the wanted game must be restored first. A
// screen that cannot be created ends this helper, not the calling test.
void OpenEach(const QString &world, bool screenshots) {
    const std::vector<ScreenRequest> requests = {{.Screen = ScreenId::ClubRankings},
                                                 {.Screen = ScreenId::CoachRankings},
                                                 {.Screen = ScreenId::CoachTitles, .Coach = MostTitledCoach()},
                                                 {.Screen = ScreenId::Champions},
                                                 {.Screen = ScreenId::TrophyRoom, .Team = MostTitledClub()}};
    for (const ScreenRequest &request : requests) {
        std::unique_ptr<GameForm> form(CreateScreen(request, nullptr));
        ASSERT_TRUE(form);
        form->show();
        // The registry's class name goes into the file name, which keeps the pictures of the five
        // screens apart.
        const QString name = FindScreenEntry(request.Screen)->FormClass;
        if (screenshots) Shoot(*form, name + "_" + world);
        form->close();
    }
}
}  // namespace

TEST_F(HistoriesScreenTest, EveryScreenOpensOnTheFirstDayAndAfterFiveSeasons) {
    GameAfter(0).Restore();
    UseGeneratedCrests();
    ExpectNoRowNamesAMissingIndex();
    OpenEach("first_day", false);

    // The second game replaces the first in the same global tables, so everything is checked
    // again. Only this pass saves pictures.
    GameAfter(5).Restore();
    ExpectNoRowNamesAMissingIndex();
    OpenEach("five_seasons", true);
}

TEST_F(HistoriesScreenTest, ClubRankingsShowBothViewsForTheChoosersCountry) {
    GameAfter(5).Restore();
    UseGeneratedCrests();
    TForm71 form;
    form.show();
    ASSERT_TRUE(form.combopais->isVisible());
    // The extra entry is the world, placed after the leagues, which is why index Leagues.size()
    // selects it further down.
    EXPECT_EQ(form.combopais->count(), static_cast<int>(Leagues.size()) + 1);
    EXPECT_TRUE(form.listr1->isVisible());
    EXPECT_FALSE(form.label2->isVisible());
    const int clubs = form.listr1->RowCount();
    ASSERT_GT(clubs, 0);
    EXPECT_EQ(form.listr1->CellInt("nxcolocacao1", 0), 1);
    Shoot(form, "TForm71_ranking_points");

    ChooseInCombo(form.combopais, static_cast<int>(Leagues.size()));  // the world
    EXPECT_EQ(form.listr1->RowCount(), GameState.ClubCount);
    EXPECT_EQ(form.listr1->Model().ColumnIndex("nxlibertadores1") >= 0, true);
    // bt2 switches to the all-time view and bt1 goes back; label2 is visible only in the former.
    QTest::mouseClick(form.bt2, Qt::LeftButton);
    EXPECT_TRUE(form.listr2->isVisible());
    EXPECT_TRUE(form.label2->isVisible());
    // The all-time view was filled for the first country; shown again it follows the chooser.
    EXPECT_EQ(form.listr2->RowCount(), GameState.ClubCount);
    const int32_t leader = FillAllTimeTable(RankingWorld).front().Team;
    EXPECT_EQ(form.listr2->CellInt("nxid2", 0), leader);
    Shoot(form, "TForm71_all_time");
    ChooseInCombo(form.combopais, 0);
    EXPECT_EQ(form.listr2->RowCount(), static_cast<int>(FillAllTimeTable(0).size()));
    QTest::mouseClick(form.bt1, Qt::LeftButton);
    // This list was last filled for the world. Its row count shows that it is filled again for
    // league 0 when it returns to view.
    EXPECT_EQ(form.listr1->RowCount(), static_cast<int>(FillTitlePoints(0).size()));
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(HistoriesScreenTest, ACoachsCareerPagesAndHisTitleListOpens) {
    GameAfter(5).Restore();
    UseGeneratedCrests();
    const int32_t coach = MostTitledCoach();
    // A career longer than a page: earlier seasons at his club.
    for (int k = 0; k < 20; ++k) CoachSeasons.insert(CoachSeasons.begin(), {coach, 30, 10, 10, 5, 0, 0, -k});
    QPointer<TForm47> form = static_cast<TForm47 *>(CreateScreen({.Screen = ScreenId::CoachRankings, .Coach = coach}, nullptr));
    ASSERT_TRUE(form);
    form->show();
    ASSERT_EQ(form->SelectedCoach(), coach);
    // On the first page only the button that leads onward is visible; the way back appears once a
    // page has been turned.
    EXPECT_TRUE(form->XiButton1->isVisible());
    EXPECT_FALSE(form->XiButton3->isVisible());
    EXPECT_FALSE(form->label5->text().isEmpty());
    const QString first = form->labinfo->Html();
    QTest::mouseClick(form->XiButton1, Qt::LeftButton);
    EXPECT_NE(form->labinfo->Html(), first);
    EXPECT_TRUE(form->XiButton3->isVisible());
    // A change of country and back keeps the coach whose career a page button showed.
    const int home = form->combopais->currentIndex();
    // The remainder wraps the last league round to the first and can never give the world entry,
    // whose index equals the number of leagues.
    ChooseInCombo(form->combopais, (home + 1) % static_cast<int>(Leagues.size()));
    ChooseInCombo(form->combopais, home);
    EXPECT_EQ(form->SelectedCoach(), coach);
    QTest::mouseClick(form->XiButton1, Qt::LeftButton);
    QTest::mouseClick(form->XiButton3, Qt::LeftButton);
    // One page on and two back must end on the first page, whether or not the change of country
    // had kept the page. The text then equals the first one and the back button is gone.
    QTest::mouseClick(form->XiButton3, Qt::LeftButton);
    EXPECT_EQ(form->labinfo->Html(), first);
    EXPECT_FALSE(form->XiButton3->isVisible());
    // The world list holds him too; from there, with no page turned, the home list opens on its
    // first row.
    ChooseInCombo(form->combopais, static_cast<int>(Leagues.size()));
    EXPECT_EQ(form->SelectedCoach(), coach);

    DialogScript script;
    int titleRows = 0;
    // The handler is set before the click, because the click runs the dialog and does not return
    // until it is closed. It writes to titleRows by reference, and the cast leaves titles null for
    // any other dialog.
    script.Then([&titleRows](QDialog &dialog) {
        auto *titles = qobject_cast<TForm19 *>(&dialog);
        if (titles) {
            titles->show();
            titleRows = titles->grid1->RowCount();
            // The coach in the first row may have no titles, and then there is no cell to read.
            if (titleRows > 0) {
                EXPECT_TRUE(titles->grid1->CellBold("nxclube", 0));  // the first row names a competition
                EXPECT_EQ(titles->grid1->CellText("nxano", 0), "");
            }
            Shoot(*titles, "TForm19_five_seasons_titles");
        }
        // Rejecting closes the dialog and lets the click below return.
        return int(QDialog::Rejected);
    });
    ChooseInCombo(form->combopais, home);
    // The list now opens on its first row, which need not be the most titled coach. The row count
    // is therefore compared with the titles of SelectedCoach() and not of `coach`.
    EXPECT_EQ(form->gridview1->SelectedRow(), 0);
    QTest::mouseClick(form->Label4, Qt::LeftButton);
    EXPECT_EQ(script.seen, QStringList({"TForm19"}));
    EXPECT_EQ(titleRows, static_cast<int>(CoachTitleRows(form->SelectedCoach()).size()));
    form->close();
}

TEST_F(HistoriesScreenTest, ChampionsOfADivisionAndOfANationalTournament) {
    GameAfter(5).Restore();
    UseGeneratedCrests();
    TForm29 form;
    form.show();
    // The combo gives -1 when nothing is selected, and that must not be used as a league.
    const int league = std::max(0, form.combopais->currentIndex());
    const int division = ChampionsCompetition({0, 1, league, 1}, league);
    // Each champion line ends in one break, so counting the breaks counts the lines.
    EXPECT_EQ(form.p_camp->Html().count("<br>"), static_cast<int>(ShowChampions(division).size()));
    EXPECT_EQ(form.p_camp->height(), 400);
    Shoot(form, "TForm29_first_division");
    const std::vector<ChooserItem> items = ChampionsChooserItems(league);
    int national = -1;
    // Keeps the last tournament of kind 7 or above that has a champion. Ones without a champion
    // are passed over, as their page would have no lines to check.
    for (std::size_t k = 0; k < items.size(); ++k)
        if (items[k].Entry.Kind >= 7 && !ShowChampions(ChampionsCompetition(items[k].Entry, league)).empty())
            national = static_cast<int>(k);
    ASSERT_GE(national, 0);
    // The items fill the combo in the same order, so an index into one selects the same entry in
    // the other.
    ChooseInCombo(form.combo1, national);
    // The country has no bearing on a national tournament, so its chooser is hidden; going back to
    // the first entry brings it up again.
    EXPECT_FALSE(form.combopais->isVisible());
    EXPECT_TRUE(form.p_camp->Html().contains("<IND x=\"338\">"));
    Shoot(form, "TForm29_national_tournament");
    ChooseInCombo(form.combo1, 0);
    EXPECT_TRUE(form.combopais->isVisible());
    QTest::keyClick(&form, Qt::Key_Return);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(HistoriesScreenTest, TheTrophyRoomShowsEachTrophyWonWithItsCount) {
    GameAfter(5).Restore();
    UseGeneratedCrests();
    const int32_t club = MostTitledClub();
    const std::vector<TrophyItem> items = TrophyRoomItems(club);
    ASSERT_FALSE(items.empty());
    TForm74 form(club);
    form.show();
    EXPECT_FALSE(form.label2->isVisible());
    // The form has a fixed set of picture labels. The first items.size() of them are filled in
    // item order and the rest stay hidden.
    for (std::size_t k = 0; k < form.trophies.size(); ++k) {
        SCOPED_TRACE(k);
        const bool shown = k < items.size();
        EXPECT_EQ(form.trophies[k]->isVisible(), shown);
        if (!shown) continue;
        EXPECT_FALSE(form.trophies[k]->pixmap().isNull());
        // The count is shown in brackets, so a trophy won three times reads [3].
        EXPECT_EQ(form.labc[k]->text(), QString("[%1]").arg(items[k].Count));
        if (k > 0) {
            // Each trophy must start beyond the right edge of the one before it, so that pictures
            // of different widths do not overlap.
            EXPECT_GT(form.trophies[k]->x(), form.trophies[k - 1]->x() + form.trophies[k - 1]->width());
        }
    }
    // Club -1 has no trophies, and label2 appears in their place.
    TForm74 none(-1);
    none.show();
    EXPECT_TRUE(none.label2->isVisible());
}
