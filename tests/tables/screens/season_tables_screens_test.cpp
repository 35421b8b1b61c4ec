// The season's table screens on a world on its first day and on one midway through its first
// season (played with the headless day loop): each opens, names no team -1, and leaves its picture
// in build/screenshots; a played match opens the viewer as the player reaches it.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <functional>
#include <memory>

#include "flow/screens/results_screen.h"
#include "match/national_tournament_view.h"
#include "platform/bracket_panel.h"
#include "platform/gradient_button.h"
#include "platform/html_combo_box.h"
#include "platform/html_label.h"
#include "platform/nx_grid.h"
#include "platform/picture_list.h"
#include "platform/screen_registry.h"
#include "platform/screen_test_support.h"
#include "platform/screenshots.h"
#include "season/calendar.h"
#include "match/stage_transitions.h"
#include "season/fixtures.h"
#include "state/tables.h"
#include "support/game_snapshot.h"
#include "support/match_day_world.h"
#include "tables/bracket_view.h"
#include "tables/round_results_view.h"
#include "tables/screens/national_tournament_screen.h"
#include "tables/screens/round_results_screen.h"
#include "tables/screens/standings_screen.h"
#include "tables/standings_view.h"

namespace {
// A fixed seed gives the worlds the same fixtures and results on each run, which the checks on
// particular rounds and rows depend on.
constexpr uint64_t Seed = 16;

// Plays the first season's days at once until the condition holds after a day (or the season ends);
// the league tables are sorted after each league day, as the results screen does.
void PlayUntil(const std::function<bool()> &done) {
    // The condition is tested before a day is played, so a world that already meets it is left
    // untouched. The loop can also end without the condition being met, so tests that need it
    // assert it again.
    while (!done()) {
        const int before = GameState.CurrentDay;
        AdvanceToNextMatchDay();
        const int day = GameState.CurrentDay;
        // A day that did not move on means there is nothing left to play; without this return the
        // loop would not end.
        if (day == before) return;
        if (Calendar[day].Kind > 0) PlaySeasonDay(day);
        // Sorting has to follow the day's matches, because the tables are ordered by the points
        // those matches have just given.
        if (Calendar[day].Kind == 1) UpdateLeagueStandings();
        // The last calendar day is played and sorted before the loop stops.
        if (day == CalendarDays) return;
    }
}

// The test world's clubs wear no colours of their own; the brackets show them in these.
void GiveClubsColours() {
    for (std::size_t t = 0; t < Teams.size(); ++t) {
        TTeam &team = Teams[t];
        // Equal background and text colours mark a club without colours. Clubs that have a
        // readable pair keep it.
        if (team.BackColour != team.TextColour) continue;
        // Gives seven backgrounds in turn: club 0 gets 0x203000, club 1 gets 0x3F3B17, club 6 gets
        // 0xDA728A and club 7 starts again. No byte overflows into the next at the largest step,
        // so the shades stay distinct and differ from the white text.
        team.BackColour = static_cast<Colour>(0x203000 + 0x1F0B17 * (t % 7));
        team.TextColour = 0xFFFFFF;
    }
}

// Worlds built once: each test starts from a copy.
const GameSnapshot &FirstDay() {
    // Moves to the first match day but plays nothing on it. CurrentKind is copied from the
    // calendar because the screens choose their content by it.
    static const GameSnapshot snapshot = [] {
        StartMatchDaySeason(Seed, 1);
        GiveClubsColours();
        AdvanceToNextMatchDay();
        GameState.CurrentKind = Calendar[GameState.CurrentDay].Kind;
        return GameSnapshot::Take();
    }();
    return snapshot;
}
// Built on the first-day snapshot, which is made here if no test has asked for it yet. Building
// leaves the live tables in the played state, so callers use Restore() to start from a known world
// in either case.
const GameSnapshot &MidSeason() {
    static const GameSnapshot snapshot = [] {
        FirstDay().Restore();
        // Stops in the second half of the league, when at least one round of that half has been
        // reached and there are results to show.
        PlayUntil([] { return GameState.LeagueTurn == 2 && GameState.LeagueRound >= 2; });
        return GameSnapshot::Take();
    }();
    return snapshot;
}
const GameSnapshot &AfterWorldGroups() {
    static const GameSnapshot snapshot = [] {
        FirstDay().Restore();
        // Both parts are needed: the day must be one of the tournament's, and its phase must be
        // past the groups.
        PlayUntil([] { return GameState.CurrentKind == 7 && GameState.NationalPhase >= 4; });
        return GameSnapshot::Take();
    }();
    return snapshot;
}

// Report 0 is the first one held. Before any match there is none, and -1 opens the viewer without
// a report.
int FirstPlayedReport() { return MatchReports.empty() ? -1 : 0; }

// The list is built anew on each call, since the viewer's report number depends on the world
// restored at that moment.
std::vector<ScreenRequest> SixScreens() {
    return {{.Screen = ScreenId::Standings},
            {.Screen = ScreenId::MatchViewer, .Side = 1, .Report = FirstPlayedReport()},
            {.Screen = ScreenId::NationalTournament},
            {.Screen = ScreenId::RoundResults},
            {.Screen = ScreenId::CupBracket},
            {.Screen = ScreenId::ContinentalBracket, .Kind = 4}};
}

// Rejects both -1, which stands for no club, and numbers past the end of Teams.
bool IsTeam(int32_t team) { return team >= 0 && team < static_cast<int32_t>(Teams.size()); }

// Every row of the core's views that names a club names one that exists.
void ExpectNoRowNamesAMissingTeam() {
    for (int league = 0; league < static_cast<int>(Leagues.size()); ++league) {
        for (const auto &table : LeagueTables(league))
            for (const TableRow &row : table) {
                EXPECT_TRUE(IsTeam(row.Team));
                // More than one character is required, so a name that is nothing but a leading
                // space fails.
                EXPECT_GT(row.Name.size(), 1u);
            }
        for (const RoundChoice &choice : RoundChoices(1))
            for (const RoundResultRow &row : RoundResults(1, league, choice.Round, choice.Leg))
                if (row.Fixture != HeaderRow) {
                    // Header rows carry a round's title and no clubs, so they are left out of the
                    // check.
                    EXPECT_TRUE(IsTeam(row.Home) && IsTeam(row.Away));
                }
        // A tie may still lack its second club, which is then -1, but its first club must exist.
        for (const BracketTie &tie : CupBracket(FindFixture(league, 2, 1), FindFixture(league, 2, 2)))
            EXPECT_TRUE(IsTeam(tie.First) && (tie.Second == -1 || IsTeam(tie.Second)));
    }
    // The national tables are read with the current kind set to the tournament's. It is put back
    // afterwards so that the screens opened next see the day as it was; EXPECT does not return
    // early, so the restoring line is reached even when a check fails.
    const int kind = GameState.CurrentKind;
    GameState.CurrentKind = 7;
    for (int group = 1; group <= NationalGroupCount(); ++group) {
        for (const TableRow &row : NationalGroupTable(group)) EXPECT_TRUE(IsTeam(row.Team));
        // Either side of a tournament match may be undecided and hold -1. Any other number must
        // name a club.
        for (const TournamentMatchRow &m : NationalGroupMatches(group))
            EXPECT_TRUE((m.Home == -1 || IsTeam(m.Home)) && (m.Away == -1 || IsTeam(m.Away)));
    }
    GameState.CurrentKind = kind;
}

class SeasonTablesScreenTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        InitPictureResources();
    }
};

// Opens the screens one after another on the world that was restored last. The world's name goes
// into failure messages and into the file names, as in TForm36_mid_season.png.
void OpenEach(const char *world, bool screenshots) {
    for (const ScreenRequest &request : SixScreens()) {
        // Saved for each screen, because the tournament screen changes it and the screen after it
        // must open on the real kind of day.
        const int kind = GameState.CurrentKind;
        // The tournament screen is opened on the tournament's days.
        if (request.Screen == ScreenId::NationalTournament) GameState.CurrentKind = 7;
        std::unique_ptr<GameForm> form(CreateScreen(request, nullptr));
        ASSERT_TRUE(form) << world;
        form->show();
        const QString name = FindScreenEntry(request.Screen)->FormClass;
        // Grabbing makes the form paint itself, so drawing is exercised even in the world whose
        // pictures are not saved.
        const QImage shot = form->grab().toImage();
        EXPECT_FALSE(shot.isNull()) << world << " " << name.toStdString();
        if (screenshots) {
            EXPECT_TRUE(shot.save(ScreenshotFolder() + "/" + name + "_" + world + ".png"));
        }
        form->close();
        GameState.CurrentKind = kind;
    }
}

TEST_F(SeasonTablesScreenTest, EveryScreenOpensOnTheFirstDayAndMidwayThroughTheFirstSeason) {
    FirstDay().Restore();
    ExpectNoRowNamesAMissingTeam();
    OpenEach("first_day", false);

    MidSeason().Restore();
    // Without a report the viewer would open empty here too, and the second pass would add little
    // to the first.
    ASSERT_FALSE(MatchReports.empty());
    ExpectNoRowNamesAMissingTeam();
    OpenEach("mid_season", true);
}

TEST_F(SeasonTablesScreenTest, TheStandingsShowTheSeasonsTablesInTheirZoneColours) {
    MidSeason().Restore();
    // Kind 1 opens the screen on the league tables, and no current club makes it fall back to its
    // default country.
    GameState.CurrentKind = 1;
    GameState.CurrentClub = -1;
    TForm36 form;
    form.show();
    EXPECT_TRUE(form.panel1->isVisible());
    const TLeague &league = Leagues[static_cast<std::size_t>(form.League())];
    EXPECT_EQ(league.Country, 29);  // no coach's club: the default country
    // Division 1, place 1. The expected leader is read from the sorted table and compared with the
    // first row on screen.
    const TTeam &leader = Teams[static_cast<std::size_t>(league.Standings(1, 1))];
    // The screen puts a space before the name, so the expected text needs it too.
    EXPECT_EQ(form.divisions[0]->Name(1)->text(), " " + QString::fromLatin1(leader.Name.view().data(),
                                                                                  static_cast<int>(leader.Name.size())));
    EXPECT_EQ(form.divisions[0]->Number(1, 1)->text(), QString::number(leader.Points[1]));
    // Shows that the tables hold played matches; on the first day a leader with 0 points would
    // also match the label.
    EXPECT_GT(leader.Played[1], 0);
    // The other countries come from the chooser as the player picks them.
    ChooseInCombo(form.comboboxd1, 2);
    EXPECT_EQ(form.League(), 2);
    EXPECT_FALSE(form.divisions[1]->Name(1)->isVisible()) << "a country of one division";
    // Season 1: the group tabs carry only their title and note.
    QTest::mouseClick(form.but[7], Qt::LeftButton);
    EXPECT_TRUE(form.panel4->isVisible());
    EXPECT_EQ(form.Zone(), 1);
    EXPECT_TRUE(form.labtitulo4->text().endsWith(")"));
    // No continental cup is played in the first season, so the group rows are expected to have no
    // names.
    EXPECT_EQ(form.groups[0]->Name(1)->text(), "");
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(SeasonTablesScreenTest, ADoubleClickOnAPlayedMatchOpensTheViewer) {
    MidSeason().Restore();
    QPointer<TForm63> form = static_cast<TForm63 *>(CreateScreen({.Screen = ScreenId::RoundResults}, nullptr));
    ASSERT_TRUE(form);
    form->show();
    // The round the season has reached is still to be played; the one before is played.
    QTest::mouseClick(form->bt3, Qt::LeftButton);
    NxGrid *grid = form->t1;
    int played = -1, header = -1;
    // Finds the first fixture row and the first header row in one pass. A fixture number is 0 or
    // more, while a header holds the HeaderRow mark.
    for (int r = 0; r < grid->RowCount(); ++r) {
        const int fixture = grid->CellInt("NxNumberColumn1", r);
        if (fixture >= 0 && played < 0) played = r;
        if (fixture == HeaderRow && header < 0) header = r;
    }
    ASSERT_GE(played, 0);
    ASSERT_EQ(header, 0);
    // The final release leaves the button up, so the second use of this helper starts cleanly
    // after the first.
    const auto doubleClick = [&](int row) {
        const QPoint at = grid->visualRect(grid->model()->index(row, grid->ColumnIndex("NxTextColumn3"))).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, at);
    };
    DialogScript script;
    QString home;
    QString homeFormation, awayFormation;
    // Texts are copied into outer variables because the viewer is gone once the double click
    // returns. The first text read is the home club's eleven, which the viewer shows on opening.
    script.Then([&](QDialog &viewer) {
        viewer.show();
        home = viewer.findChild<QLabel *>("nometime1")->text();
        auto *info = viewer.findChild<HtmlLabel *>("info1");
        homeFormation = info->Html();
        // The other club's name shows its eleven; the shown one changes nothing.
        QTest::mouseClick(viewer.findChild<QLabel *>("nometime2"), Qt::LeftButton);
        awayFormation = info->Html();
        QTest::mouseClick(viewer.findChild<QLabel *>("nometime2"), Qt::LeftButton);
        EXPECT_EQ(info->Html(), awayFormation);
        QTest::mouseClick(viewer.findChild<GradientButton *>("bt_irprojogo"), Qt::LeftButton);
        return viewer.result();
    });
    // The header is tried while the step is still waiting: if it opened a dialog, that would
    // appear in script.seen before the real match is clicked.
    doubleClick(header);  // a header row opens nothing
    EXPECT_TRUE(script.seen.isEmpty());
    doubleClick(played);
    ASSERT_EQ(script.seen, QStringList({"TForm52"}));
    EXPECT_EQ(home, grid->CellText("NxTextColumn2", played));
    EXPECT_TRUE(homeFormation.contains(home));
    EXPECT_TRUE(awayFormation.contains(grid->CellText("NxTextColumn4", played)));
    delete form.data();
}

TEST_F(SeasonTablesScreenTest, TheResultsScreensStandingsButtonOpensTheTablesOfTheDay) {
    MidSeason().Restore();
    const int day = GameState.CurrentDay;
    // The mid-season world stops right after a league day, and the tables opened from the results
    // depend on that kind.
    ASSERT_EQ(Calendar[day].Kind, 1);
    GameState.CurrentKind = 1;
    // No step is queued, as the test asks just which dialog the button opens.
    DialogScript script;
    QPointer<TForm67> results = static_cast<TForm67 *>(CreateScreen({.Screen = ScreenId::Results}, nullptr));
    results->show();
    QTest::mouseClick(results->bt2, Qt::LeftButton);
    EXPECT_EQ(script.seen, QStringList({"TForm36"}));
    delete results.data();
}

TEST_F(SeasonTablesScreenTest, TheTournamentAfterItsGroupStage) {
    AfterWorldGroups().Restore();
    // The season could have ended before the phase was reached, so the condition is asserted again
    // before the screen is read.
    ASSERT_GE(GameState.NationalPhase, 4);
    GameState.CurrentKind = 7;
    TForm78 form;
    form.show();
    EXPECT_EQ(form.Group(), 1);
    // Every group's six matches are played and the round of 16 is drawn.
    for (int g = 1; g <= 8; ++g) {
        // Groups are numbered from 1 and their buttons from 0, so group 1 is gr[0] and group 8 is
        // gr[7].
        QTest::mouseClick(form.gr[static_cast<std::size_t>(g - 1)], Qt::LeftButton);
        EXPECT_EQ(form.Group(), g);
        // A report number of 0 or more means the match was played and can be opened in the viewer.
        for (const TForm78::MatchRow &row : form.groupMatches) EXPECT_GE(row.Report, 0) << g;
        EXPECT_FALSE(form.table->Place(1)->text().isEmpty());
    }
    QTest::mouseClick(form.gr[0], Qt::LeftButton);
    // An undrawn tie shows a placeholder such as "1 - " and a group in place of a club. None of
    // the eight may still begin that way.
    for (int k = 0; k < 8; ++k) EXPECT_FALSE(form.knockout[static_cast<std::size_t>(k)].HomeName->text().startsWith("1 - "));
    EXPECT_TRUE(form.grab().save(ScreenshotFolder() + "/TForm78_after_group_stage.png"));
    // A played match's score opens the viewer over this screen.
    DialogScript script;
    script.Then([](QDialog &viewer) {
        viewer.show();
        return int(QDialog::Rejected);
    });
    // Group 1 was selected again above, so this is the first match of that group.
    QTest::mouseClick(form.groupMatches[0].Score, Qt::LeftButton);
    EXPECT_EQ(script.seen, QStringList({"TForm52"}));
    QTest::keyClick(&form, Qt::Key_Return);
    EXPECT_FALSE(form.isVisible());
}
// A later season, whose continental cups have passed their round of 16: the groups, the results by
// round of a group stage and the knock-out tree read the cups' own fixtures.
TEST_F(SeasonTablesScreenTest, TheContinentalCupsOfALaterSeason) {
    // Starts directly in season 5, so the cups have their entrants without four seasons being
    // played first.
    StartMatchDaySeason(Seed, 5);
    GiveClubsColours();
    PlayUntil([] { return GameState.Cup1Round >= 5; });
    ASSERT_GE(GameState.Cup1Round, 5);
    ExpectNoRowNamesAMissingTeam();

    // Kind 4 makes the standings open on the continental tab, with the first zone chosen.
    GameState.CurrentKind = 4;
    TForm36 standings;
    standings.show();
    EXPECT_EQ(standings.Tab(), 4);
    EXPECT_EQ(standings.Zone(), 0);
    for (const auto &group : standings.groups)
        for (int r = 1; r <= 4; ++r) EXPECT_FALSE(group->Name(r)->text().isEmpty());
    EXPECT_TRUE(standings.grab().save(ScreenshotFolder() + "/TForm36_continental_groups.png"));

    TForm63 results;
    results.show();
    QTest::mouseClick(results.btlib, Qt::LeftButton);
    // The index counts from 0, so 5 is the sixth round: four clubs meeting home and away play 3 x
    // 2 = 6 rounds.
    EXPECT_EQ(results.c1->currentIndex(), 5) << "the group stage is over: its last round";
    // Row 0 is the round's heading and row 1 its first fixture.
    EXPECT_EQ(results.t1->CellInt("NxNumberColumn1", 0), HeaderRow);
    EXPECT_GE(results.t1->CellInt("NxNumberColumn1", 1), 0);

    std::unique_ptr<GameForm> form(CreateScreen({.Screen = ScreenId::ContinentalBracket, .Kind = 4}, nullptr));
    auto *bracket = form->findChild<BracketPanel *>("bracket");
    ASSERT_TRUE(bracket);
    form->show();
    // Ties 1 to 8 are the round of 16. Both sides and a score are expected in each, as the round
    // has been played.
    for (int tie = 1; tie <= 8; ++tie) {
        EXPECT_FALSE(bracket->SideLabel(tie, 1)->text().isEmpty()) << tie;
        EXPECT_FALSE(bracket->ScoreLabel(tie)->text().isEmpty()) << tie;
        EXPECT_FALSE(bracket->SideLabel(tie, 2)->isHidden()) << tie;
    }
    // Ties 9 to 12 are the quarter-finals, already drawn, so 9 has a club. Tie 13 is the first
    // semi-final and stays empty until they are played.
    EXPECT_FALSE(bracket->SideLabel(9, 1)->text().isEmpty());
    EXPECT_TRUE(bracket->SideLabel(13, 1)->text().isEmpty());
    EXPECT_TRUE(form->grab().save(ScreenshotFolder() + "/TForm69_round_of_16.png"));
}
}  // namespace
