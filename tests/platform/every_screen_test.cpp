// Every screen of the registry opens on a small world, on a small and on a large screen, and leaves
// its picture in build/screenshots/registry/. A screen registered without a case here fails, so a
// new screen cannot join the game unseen.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <map>
#include <memory>

#include "flow/screens/start_menu.h"
#include "platform/game_form.h"
#include "platform/gradient_button.h"
#include "platform/screen_metrics.h"
#include "platform/screen_registry.h"
#include "platform/screen_test_support.h"
#include "platform/screenshots.h"
#include "state/tables.h"
#include "support/lineup_world.h"
#include "support/saved_games.h"

namespace {
// The request each registered screen is opened with.
std::map<ScreenId, ScreenRequest> ScreenCases() {
    std::map<ScreenId, ScreenRequest> cases;
    // The new-game screens open on the empty data root (no club file: no country offered) and on the
    // small world (its leagues have no divisions yet); the build window is looked at before its timer
    // starts the build.
    for (ScreenId screen : {ScreenId::StartMenu, ScreenId::DpiWarning, ScreenId::LoadGame, ScreenId::Options,
                            ScreenId::SaveName, ScreenId::OverwriteQuestion, ScreenId::About, ScreenId::NewGame,
                            ScreenId::ClubChoice, ScreenId::WorldBuild})
        cases[screen] = {.Screen = screen};
    cases[ScreenId::Message] = {.Screen = ScreenId::Message, .Text = u"Ficou sem treinador."};
    cases[ScreenId::Lineup] = {.Screen = ScreenId::Lineup, .Team = HumanClub};
    cases[ScreenId::InMatch] = {.Screen = ScreenId::InMatch, .Side = 1, .Slot = 1};
    // The round screen opens on the fresh game's day: friendlies, none arranged, an empty section.
    cases[ScreenId::RoundScreen] = {.Screen = ScreenId::RoundScreen};
    // The team editor's screens on its empty tables (no club or national team loaded); the loading
    // screen is looked at before its timer starts the load, the dialogs in their add modes.
    for (ScreenId screen : {ScreenId::TeamEditorLoad, ScreenId::TeamEditor, ScreenId::EditorNewClub,
                            ScreenId::EditorClubHeader, ScreenId::EditorAddPlayer, ScreenId::EditorEditPlayer,
                            ScreenId::EditorMovePlayer})
        cases[screen] = {.Screen = screen};
    cases[ScreenId::EditorCrestPicker] = {.Screen = ScreenId::EditorCrestPicker, .Kind = CrestForNewClub};
    cases[ScreenId::EditorNationalTeam] = {.Screen = ScreenId::EditorNationalTeam, .Kind = 0};
    cases[ScreenId::Results] = {.Screen = ScreenId::Results};
    cases[ScreenId::SeasonSummary] = {.Screen = ScreenId::SeasonSummary};
    // The main window.
    cases[ScreenId::MainWindow] = {.Screen = ScreenId::MainWindow, .Team = HumanClub};
    // Between rounds and the auction. The auction is the coach's own at a price nobody pays, so
    // it decides at once and leaves every squad as it is.
    int32_t humanPlayer = 0;
    for (std::size_t p = Players.size(); p-- > 1;)
        if (Players[p].Team == HumanClub) humanPlayer = static_cast<int32_t>(p);
    cases[ScreenId::BuyOffer] = {.Screen = ScreenId::BuyOffer, .Team = 1, .Player = humanPlayer, .Amount = 1'250'000'000};
    cases[ScreenId::LoanRequest] = {.Screen = ScreenId::LoanRequest, .Team = 1, .Player = humanPlayer};
    cases[ScreenId::SellPlayer] = {.Screen = ScreenId::SellPlayer, .Team = HumanClub, .Player = humanPlayer};
    cases[ScreenId::Auction] = {.Screen = ScreenId::Auction, .Team = HumanClub, .Player = humanPlayer,
                                .Amount = 9'999'990'000'000};

    // The market: the club screen on the coach's club, a bid and the other coach's answer for a
    // player of club 1, a refusal in the result box, the search before it searched.
    cases[ScreenId::ClubScreen] = {.Screen = ScreenId::ClubScreen, .Team = HumanClub};
    cases[ScreenId::BidForPlayer] = {.Screen = ScreenId::BidForPlayer, .Team = HumanClub, .Player = 23};
    cases[ScreenId::HumanSellerAnswer] = {.Screen = ScreenId::HumanSellerAnswer, .Player = 23,
                                          .OtherTeam = HumanClub, .Amount = 1'500'000'000};
    cases[ScreenId::BidResult] = {.Screen = ScreenId::BidResult, .Text = u"The club turns the offer down."};
    cases[ScreenId::PlayerSearch] = {.Screen = ScreenId::PlayerSearch};

    // The club's own affairs, on the human club and its first player.
    for (ScreenId screen : {ScreenId::Bank, ScreenId::FinanceReport, ScreenId::TicketPrices, ScreenId::StadiumExpansion,
                            ScreenId::Inbox, ScreenId::ClubColours})
        cases[screen] = {.Screen = screen, .Team = HumanClub};
    for (ScreenId screen : {ScreenId::ContractRenewal, ScreenId::Retirement, ScreenId::VeteranNotice, ScreenId::ShirtNumber})
        cases[screen] = {.Screen = screen, .Player = 1};
    cases[ScreenId::ContractDemand] = {.Screen = ScreenId::ContractDemand, .Player = 1, .Kind = 0, .Amount = 25'000'000};
    cases[ScreenId::RowColours] = {.Screen = ScreenId::RowColours};
    cases[ScreenId::RefereeCard] = {.Screen = ScreenId::RefereeCard, .Kind = 1};

    // Careers and national teams: the small world's two clubs (club 0 the human one), its coaches.
    cases[ScreenId::JobOffers] = {.Screen = ScreenId::JobOffers, .Coach = 0};
    cases[ScreenId::DismissalNotice] = {.Screen = ScreenId::DismissalNotice, .Team = HumanClub, .Kind = 418, .Coach = 1};
    cases[ScreenId::CoachChangeNotice] = {.Screen = ScreenId::CoachChangeNotice, .Team = 1, .Coach = 0, .OtherTeam = 0};
    for (ScreenId screen : {ScreenId::ResignQuestion, ScreenId::AddCoach, ScreenId::RemoveCoach,
                            ScreenId::FriendliesQuestion})
        cases[screen] = {.Screen = screen};
    cases[ScreenId::NationalInvitation] = {.Screen = ScreenId::NationalInvitation, .Kind = 7, .Coach = 0, .Round = 1};
    cases[ScreenId::CallUp] = {.Screen = ScreenId::CallUp, .Team = 1};
    cases[ScreenId::Friendlies] = {.Screen = ScreenId::Friendlies, .Team = HumanClub};
    cases[ScreenId::FriendlyConfirmation] = {.Screen = ScreenId::FriendlyConfirmation, .OtherTeam = 1, .Amount = 50'000'0000};
    cases[ScreenId::NationalTeamWindow] = {.Screen = ScreenId::NationalTeamWindow, .Team = 1};

    // The season's tables, on the small world's leagues with nothing played; the viewer on no
    // report at all.
    for (ScreenId screen : {ScreenId::Standings, ScreenId::NationalTournament, ScreenId::RoundResults,
                            ScreenId::CupBracket})
        cases[screen] = {.Screen = screen};
    cases[ScreenId::MatchViewer] = {.Screen = ScreenId::MatchViewer, .Side = 1, .Report = -1};
    cases[ScreenId::ContinentalBracket] = {.Screen = ScreenId::ContinentalBracket, .Kind = 4};

    // Histories and rankings.
    // Rankings, champions and trophies: on the small world, no coach chosen, club 0's trophies.
    for (ScreenId screen : {ScreenId::ClubRankings, ScreenId::CoachRankings, ScreenId::Champions})
        cases[screen] = {.Screen = screen};
    cases[ScreenId::CoachTitles] = {.Screen = ScreenId::CoachTitles, .Coach = 0};
    cases[ScreenId::TrophyRoom] = {.Screen = ScreenId::TrophyRoom, .Team = 0};
    // End of rankings, champions and trophies.

    // A club's histories, scorers and logs, on the small world with nothing archived; the player
    // history on no player; the log of a club.
    for (ScreenId screen : {ScreenId::ClubRecord, ScreenId::FixtureList})
        cases[screen] = {.Screen = screen, .Team = HumanClub};
    cases[ScreenId::HeadToHead] = {.Screen = ScreenId::HeadToHead, .Team = HumanClub, .OtherTeam = -1};
    cases[ScreenId::PlayerHistory] = {.Screen = ScreenId::PlayerHistory, .Player = 0};
    cases[ScreenId::TopScorers] = {.Screen = ScreenId::TopScorers};
    cases[ScreenId::TransferLog] = {.Screen = ScreenId::TransferLog, .Team = HumanClub, .Kind = 3};

    return cases;
}

class EveryScreenTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        WriteLeagueAndCupSaves("Temporada 2011.s10", "Copa.s10");
        // Two clubs in match slot 1 for the line-up and in-match screens.
        BuildLineupMatch();
        // A small world for the screens that list it.
        Leagues.resize(3);
        const int countries[] = {154, 97, 3};
        for (int i = 0; i < 3; ++i) Leagues[i].Country = countries[i];
        Leagues[1].Watched = 1;
        GameState.CurrentDay = 1;  // a day of the calendar, for the round screen
    }
    void TearDown() override {
        OverridePrimaryScreenSize({});
        ScreenTest::TearDown();
    }
};

TEST_F(EveryScreenTest, EachRegisteredScreenOpensOnASmallAndALargeScreen) {
    const std::map<ScreenId, ScreenRequest> cases = ScreenCases();
    const QString folder = ScreenshotFolder() + "/registry";
    QDir().mkpath(folder);
    ASSERT_FALSE(RegisteredScreens().empty());
    for (QSize size : {QSize(800, 600), QSize(1280, 1024)}) {
        OverridePrimaryScreenSize(size);
        for (const ScreenEntry *entry : RegisteredScreens()) {
            auto found = cases.find(entry->Screen);
            if (found == cases.end()) {
                ADD_FAILURE() << entry->FormClass << " is registered but has no case in this test";
                continue;
            }
            // The round screen sets up a day in the match-day tables: every screen finds them as the
            // fixture left them.
            const std::vector<jogos> matches = RoundMatches;
            const std::vector<TLineup> lineups = Lineups;
            const std::vector<TMatchEvent> events = DayEvents;
            const int32_t matchCount = RoundMatchCount;
            std::unique_ptr<GameForm> form(CreateScreen(found->second, nullptr));
            ASSERT_TRUE(form) << entry->FormClass;
            form->show();
            const QImage shot = form->grab().toImage();
            EXPECT_FALSE(shot.isNull()) << entry->FormClass;
            const QString name = QString("%1_%2x%3.png").arg(entry->FormClass).arg(size.width()).arg(size.height());
            EXPECT_TRUE(shot.save(folder + "/" + name)) << name.toStdString();
            form->close();
            form.reset();
            RoundMatches = matches;
            Lineups = lineups;
            DayEvents = events;
            RoundMatchCount = matchCount;
        }
    }
}

TEST_F(EveryScreenTest, AFullScreenRequestFillsItsOwnerOnlyOnSmallScreens) {
    QMainWindow owner;
    owner.setGeometry(0, 0, 800, 600);
    const ScreenRequest request{.Screen = ScreenId::About, .FullScreenOnSmallScreens = true};
    struct Case {
        QSize screen;
        QSize expected;
    };
    for (const Case &c : {Case{{800, 600}, {800, 600}}, Case{{640, 480}, {800, 600}}, Case{{1024, 768}, {508, 103}}}) {
        OverridePrimaryScreenSize(c.screen);
        std::unique_ptr<GameForm> form(CreateScreen(request, &owner));
        ASSERT_TRUE(form);
        EXPECT_EQ(form->size(), c.expected) << c.screen.width();
    }
    OverridePrimaryScreenSize({800, 600});
    std::unique_ptr<GameForm> plain(CreateScreen({.Screen = ScreenId::About}, &owner));
    EXPECT_EQ(plain->size(), QSize(508, 103));
}

TEST_F(EveryScreenTest, OpeningRunsModalScreensAndHandsBackTheirAnswer) {
    DialogScript script;
    script.Then([](QDialog &question) {
        question.show();
        QTest::mouseClick(question.findChild<GradientButton *>("bt1"), Qt::LeftButton);  // yes
        return question.result();
    });
    EXPECT_EQ(OpenScreen({.Screen = ScreenId::OverwriteQuestion}).Result, QDialog::Accepted);
    EXPECT_EQ(OpenScreen({.Screen = ScreenId::About}).Result, QDialog::Rejected);  // beyond the script
    EXPECT_EQ(OpenScreen({.Screen = ScreenId::None}).Result, QDialog::Rejected);   // nothing registered
    EXPECT_EQ(script.seen, QStringList({"TForm41", "TForm45"}));
}
// The round screen, the results screen and the season summary hand the game on this way: the next
// screen opens over the same owner before the old one closes, and while the next one is still to
// come the owner (the start menu) comes back, so the program never ends for want of a window.
TEST_F(EveryScreenTest, AHandOverOpensTheNextScreenOverTheSameOwnerOrGivesTheOwnerBack) {
    QWidget owner;
    QPointer<GameForm> from = CreateScreen({.Screen = ScreenId::About}, &owner);
    from->show();
    HandOverScreen(*from, {.Screen = ScreenId::None});  // a screen still to come
    EXPECT_TRUE(owner.isVisible());
    EXPECT_FALSE(from->isVisible());

    owner.hide();
    from = CreateScreen({.Screen = ScreenId::About}, &owner);
    from->show();
    HandOverScreen(*from, {.Screen = ScreenId::StartMenu});
    EXPECT_FALSE(owner.isVisible());
    EXPECT_FALSE(from->isVisible());
    TForm1 *next = owner.findChild<TForm1 *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->isVisible());
    next->close();
}
}  // namespace
