// The round screen as the coach watches it: days of the season played on its clock (driven by the
// test clock, nothing waits), the speed keys, Enter and a click on a row opening the in-match
// screen, the division tabs, half-time, the change of section and the end of the day. A day played
// on the screen with nobody stepping in must leave exactly the game that the same day played at
// once leaves, so no tick is lost, doubled or played again after its section ended.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "flow/results_view.h"
#include "match/match_day.h"
#include "match/referee_draw.h"
#include "match/screens/in_match_screen.h"
#include "match/screens/register_match_prompts.h"
#include "match/screens/round_screen.h"
#include "match/screens/shootout_dialog.h"
#include "match/screens/shootout_order_dialog.h"
#include "platform/cylinder_gauge.h"
#include "platform/form_style.h"
#include "platform/game_timers.h"
#include "platform/html_label.h"
#include "platform/screen_test_support.h"
#include "platform/screenshots.h"
#include "season/calendar.h"
#include "season/friendlies.h"
#include "season/season_competitions.h"
#include "state/competition_registry.h"
#include "state/tables.h"
#include "state/text_lookups.h"
#include "support/game_snapshot.h"
#include "support/match_day_world.h"
#include "support/season_world.h"

namespace {
// Stands in for the in-match screen (built elsewhere): remembers what it was opened on.
class StandInMatchScreen : public GameForm {
public:
    StandInMatchScreen(const ScreenRequest &request, QWidget *parent) : GameForm(parent), request(request) {}
    ScreenRequest request;
};

struct InMatchVisit {
    int32_t slot = 0;
    int32_t side = 0;
    int32_t tick = 0;  // the round's tick while it was open
};

// Club names and colours of our own, so that the rows can be read in the screenshots.
void DressClubs() {
    static const char *const first[] = {"Vila", "Porto", "Serra", "Campo", "Rio", "Monte", "Lagoa", "Alto"};
    static const char *const second[] = {"Nova", "Verde", "Real", "do Sul", "Azul", "Velha", "Bela", "Leste"};
    static const Colour backs[] = {0x0000C0, 0xC00000, 0x008000, 0xFFFFFF, 0x00C0FF, 0x800080, 0x000000, 0xC0C000};
    static const Colour texts[] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0x000000, 0x000000, 0xFFFFFF, 0xFFFFFF, 0x000000};
    for (std::size_t t = 0; t < Teams.size(); ++t) {
        if (Teams[t].Country < 0) continue;
        Teams[t].Name.assign(std::string(first[t % 8]) + " " + second[(t / 8) % 8] + " " + std::to_string(t));
        Teams[t].BackColour = backs[t % 8];
        Teams[t].TextColour = texts[t % 8];
    }
}

// Two chosen countries of 20-club divisions, leagues only: country 97 has three divisions.
void StartLeagueWorld(uint64_t seed) {
    StartSeasonWorld(2, 5, seed);
    AddLeagueCountry(97, 3);
    AddLeagueCountry(29, 2);
    BuildCompetitionRegistry();
    StartSeasonCompetitions();
    EquipSeasonWorld();
    GameState.CurrentDay = 0;
    GameState.LeagueRound = GameState.LeagueTurn = GameState.CupPhase = GameState.CupLeg = 1;
    GameState.CupRound = 1;
}

// Plays the season at once up to its `skip`+1-th day of `kind`, then readies that day for the round
// screen as the line-up screens leave it (referees and line-ups drawn); returns the day.
int ReadyDayOfKind(int kind, int skip = 0) {
    for (;;) {
        const int before = GameState.CurrentDay;
        AdvanceToNextMatchDay();
        const int day = GameState.CurrentDay;
        if (day == before) return -1;
        const int k = Calendar[day].Kind;
        if (k == kind && skip-- == 0) {
            GameState.CurrentKind = k;
            DrawReferees();
            BuildTodaysComputerLineups();
            return day;
        }
        if (k > 0 || (k == 0 && HasFriendliesOn(day))) PlaySeasonDay(day);
    }
}

class RoundScreenTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        previousPort_ = InstallMatchPort(std::make_shared<QtMatchPrompts>());
    }
    void TearDown() override {
        InstallMatchPort(previousPort_);
        ScreenTest::TearDown();
    }

    // Opens the round screen on the readied day, as the last line-up screen does.
    void Open() {
        DressClubs();
        ASSERT_TRUE(FindScreenEntry(ScreenId::RoundScreen));
        screen = qobject_cast<TForm46 *>(CreateScreen({.Screen = ScreenId::RoundScreen}, nullptr));
        ASSERT_TRUE(screen);
        screen->SetFreeOnClose(true);
        screen->show();
    }
    bool Gone() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !screen;
    }
    // Moves the clock on one tick of the section shown.
    void Tick() { clock.Advance(screen->ClockInterval()); }
    void TickUntil(int tick) {
        ASSERT_TRUE(clock.AdvanceUntil([&] { return screen && screen->Day().TickCounter() == tick; }, 10'000'000))
            << "tick " << tick;
    }
    // Plays on until the screen has left (the day is over).
    void PlayToTheEnd() {
        ASSERT_TRUE(clock.AdvanceUntil([&] { return Gone(); }, 100'000'000));
    }
    // A stand-in in-match screen registered for the test's life; each visit is recorded.
    void StandInTheInMatchScreen() {
        inMatch_ = std::make_unique<ScopedScreenEntry>(
            ScreenEntry{ScreenId::InMatch, "TForm88", ScreenMode::Modal,
                        [](const ScreenRequest &request, QWidget *parent) {
                            return new StandInMatchScreen(request, parent);
                        }});
    }
    // Answers every dialog: the stand-in is looked at (the clock must not run under it), every
    // match dialog is left to the computer.
    ModalHook Answers() {
        return [this](QDialog &dialog) {
            seen << dialog.metaObject()->className();
            if (auto *standIn = dynamic_cast<StandInMatchScreen *>(&dialog)) {
                const int tick = screen->Day().TickCounter();
                clock.Advance(10'000);
                EXPECT_EQ(screen->Day().TickCounter(), tick) << "the clock ran under the in-match screen";
                visits.push_back({standIn->request.Slot, standIn->request.Side, tick});
                EXPECT_EQ(CurrentMatchSlot, standIn->request.Slot);
                EXPECT_EQ(standIn->request.HalfTimeBreak, tick == 92);
            }
            return int(QDialog::Rejected);
        };
    }
    QString Text(const QLabel *label) const { return label->text(); }
    void Shoot(const QString &name) {
        EXPECT_TRUE(screen->grab().save(ScreenshotFolder() + "/" + name + ".png")) << name.toStdString();
    }

    TestClock clock;
    QPointer<TForm46> screen;
    QStringList seen;
    std::vector<InMatchVisit> visits;

private:
    std::shared_ptr<MatchPrompts> previousPort_;
    std::unique_ptr<ScopedScreenEntry> inMatch_;
};

// The game left by the day played at once from the state now, which is then put back.
GameSnapshot DayPlayedAtOnce() {
    const GameSnapshot before = GameSnapshot::Take();
    PlayMatchDayAtOnce();
    // The results screen that the round screen opens at the end settles the day's tables.
    if (FindScreenEntry(ScreenId::Results)) SettleTablesOfTheDay();
    GameSnapshot atOnce = GameSnapshot::Take();
    before.Restore();
    return atOnce;
}

std::vector<int> PlayedFixturesOn(int day, int kind) {
    std::vector<int> played;
    for (std::size_t f = 0; f < Fixtures.size(); ++f)
        if (Fixtures[f].Date == Calendar[day].Date && Fixtures[f].Kind == kind)
            played.push_back(Fixtures[f].Played);
    return played;
}
}  // namespace

TEST_F(RoundScreenTest, ALeagueDayWithAHumanSidePlaysToTheEndAsTheDayPlayedAtOnce) {
    StartLeagueWorld(11);
    const int human = ClubsOfCountry(97).front();
    MakeHumanClub(human);
    Leagues[0].HasHumanClub = 1;
    Leagues[1].Watched = 1;  // a second section on the clock
    const int day = ReadyDayOfKind(1);
    ASSERT_GT(day, 0);
    DressClubs();
    const GameSnapshot atOnce = DayPlayedAtOnce();
    const int round = GameState.LeagueRound;
    StandInTheInMatchScreen();
    ScopedModalHook hook(Answers());
    Open();

    // The first country on the clock: the human's, 30 matches in three divisions of ten.
    ASSERT_EQ(screen->Day().Section().Section, 0);
    const RoundSectionInfo first = screen->Day().Section();
    EXPECT_EQ(Text(screen->lcamp), QString::fromStdU16String(first.Title));
    EXPECT_EQ(screen->ClockInterval(), GameState.MatchSpeed);
    for (int32_t slot = 1; slot <= first.MatchCount; ++slot) {
        const TForm46::MatchRowControls *row = screen->RowOfSlot(slot);
        ASSERT_TRUE(row) << slot;
        EXPECT_EQ(row->labt1->text(), QString::fromStdU16String(screen->Day().Row(slot).HomeName));
        EXPECT_EQ(row->labp1->text(), "0");
    }
    EXPECT_TRUE(screen->panels[0]->isVisible());
    EXPECT_TRUE(screen->panels[1]->isVisible());
    EXPECT_FALSE(screen->panels[2]->isVisible());

    // Half a minute passes on the clock, and not before.
    clock.Advance(screen->ClockInterval() - 1);
    EXPECT_EQ(screen->Day().TickCounter(), 0);
    clock.Advance(1);
    EXPECT_EQ(screen->Day().TickCounter(), 1);
    EXPECT_EQ(Text(screen->label1), "1'");
    TickUntil(60);
    EXPECT_EQ(Text(screen->label1), "30'");
    EXPECT_EQ(screen->g1->Value(), 30);
    Shoot("TForm46_league");

    // Half-time: its text, the second half's, and every row's latest event cleared.
    TickUntil(92);
    EXPECT_EQ(Text(screen->label1), LanguageString(506));
    EXPECT_EQ(Text(screen->labtempo), QString::fromStdU16String(GetHalfText(2)));
    EXPECT_EQ(screen->g1->Value(), 0);
    for (int32_t slot = 1; slot <= first.MatchCount; ++slot)
        EXPECT_TRUE(screen->RowOfSlot(slot)->labeven->Html().isEmpty()) << slot;
    TickUntil(182);
    EXPECT_EQ(Text(screen->label1), LanguageString(507));

    // Keys and a click queued while the last tick and the end of the section run reach the
    // screen only when the next section stands ready: none plays the finished one again.
    TickUntil(189);
    QTest::keyClick(screen, Qt::Key_A);  // any key: the coach's speed again
    const QPoint onRow = screen->RowOfSlot(1)->labt1->rect().center();
    QCoreApplication::postEvent(screen->RowOfSlot(1)->labt1,
                                new QMouseEvent(QEvent::MouseButtonRelease, onRow, screen->RowOfSlot(1)->labt1->mapToGlobal(onRow),
                                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    QCoreApplication::postEvent(screen, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
    Tick();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->Day().Section().Section, 1) << "the next country is on the clock";
    EXPECT_EQ(screen->Day().TickCounter(), 0);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(screen->Day().TickCounter(), 0);
    // Enter found no human match in this country; the click of a deleted row went nowhere.
    EXPECT_TRUE(visits.empty());
    EXPECT_EQ(Text(screen->label1), QString());

    PlayToTheEnd();
    EXPECT_EQ(GameSnapshot::Take().Differences(atOnce), std::vector<std::string>{});
    EXPECT_EQ(GameState.LeagueRound, round + 1);
    for (int played : PlayedFixturesOn(day, 1)) EXPECT_EQ(played, 1);
}

TEST_F(RoundScreenTest, ACupDayWithAHumanSidePlaysToTheEndAsTheDayPlayedAtOnce) {
    StartMatchDaySeason(23);
    const int human = ClubsOfCountry(97).front();
    MakeHumanClub(human);
    Leagues[1].HasHumanClub = 1;
    const int day = ReadyDayOfKind(2);
    ASSERT_GT(day, 0);
    DressClubs();
    const GameSnapshot atOnce = DayPlayedAtOnce();
    ScopedModalHook hook(Answers());
    Open();
    ASSERT_EQ(screen->Day().Section().Section, 1) << "the human's country, the only one on the clock";
    EXPECT_EQ(screen->ClockInterval(), GameState.MatchSpeed);
    EXPECT_TRUE(Text(screen->lcamp).contains(LanguageString(213)));
    TickUntil(120);
    Shoot("TForm46_cup");
    PlayToTheEnd();
    EXPECT_EQ(GameSnapshot::Take().Differences(atOnce), std::vector<std::string>{});
    for (int played : PlayedFixturesOn(day, 2)) EXPECT_EQ(played, 1);
}

TEST_F(RoundScreenTest, TheSpeedKeysSetTheCoachsSpeedAndEscOrAltF4LeaveTheScreenOpen) {
    StartLeagueWorld(5);  // nobody coaches a club: the first country is shown at the other speed
    ASSERT_GT(ReadyDayOfKind(1), 0);
    ScopedModalHook hook(Answers());
    Open();
    EXPECT_EQ(screen->ClockInterval(), GameState.OtherMatchSpeed);
    TickUntil(3);
    // Any key, whichever it is, puts the clock on the coach's speed.
    QTest::keyClick(screen, Qt::Key_Escape);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->ClockInterval(), GameState.MatchSpeed);
    struct SpeedCase {
        Qt::Key key;
        int32_t speed;
    };
    for (const SpeedCase &c : {SpeedCase{Qt::Key_F1, 3000}, {Qt::Key_F2, 2000}, {Qt::Key_F3, 600},
                               {Qt::Key_F4, 300}, {Qt::Key_F5, 100}, {Qt::Key_F6, 50}}) {
        QTest::keyClick(screen, c.key);
        EXPECT_EQ(GameState.MatchSpeed, c.speed) << c.key;
        EXPECT_EQ(screen->ClockInterval(), c.speed) << c.key;
        const int tick = screen->Day().TickCounter();
        clock.Advance(c.speed - 1);
        EXPECT_EQ(screen->Day().TickCounter(), tick) << c.key;
        clock.Advance(1);
        EXPECT_EQ(screen->Day().TickCounter(), tick + 1) << c.key;
    }
    // Neither Esc nor Alt+F4 closes the screen; the clock goes on.
    QTest::keyClick(screen, Qt::Key_F4, Qt::AltModifier);
    EXPECT_TRUE(screen->isVisible());
    const int tick = screen->Day().TickCounter();
    Tick();
    EXPECT_EQ(screen->Day().TickCounter(), tick + 1);
    // Closed, it stops its clock and frees itself; the day stays where it was.
    const std::size_t events = DayEvents.size();
    screen->close();
    EXPECT_TRUE(Gone());
    clock.Advance(100'000);
    EXPECT_EQ(DayEvents.size(), events);
}

TEST_F(RoundScreenTest, EnterOpensTheCoachsMatchAndAClickAnyMatchWhileTheClockWaits) {
    StartLeagueWorld(7);
    ASSERT_GT(ReadyDayOfKind(1), 0);
    // The human side plays away in its match of the day.
    int32_t human = -1, homeOfHisMatch = -1;
    for (const TFixture &f : Fixtures)
        if (f.Kind == 1 && f.Date == Calendar[GameState.CurrentDay].Date && Teams[static_cast<std::size_t>(f.HomeTeam)].Country == 97) {
            human = f.AwayTeam;
            homeOfHisMatch = f.HomeTeam;
            break;
        }
    ASSERT_GE(human, 0);
    MakeHumanClub(human);
    Leagues[0].HasHumanClub = 1;
    StandInTheInMatchScreen();
    ScopedModalHook hook(Answers());
    Open();
    ASSERT_EQ(screen->Day().Section().HumanSlots.size(), 1u);
    const int32_t humanSlot = screen->Day().Section().HumanSlots.front();
    EXPECT_EQ(screen->Day().Row(humanSlot).HomeTeam, homeOfHisMatch);
    TickUntil(10);

    QTest::keyClick(screen, Qt::Key_Return);
    const int32_t otherSlot = humanSlot == 1 ? 2 : 1;
    QTest::mouseClick(screen->RowOfSlot(otherSlot)->est, Qt::LeftButton);
    QTest::mouseClick(screen->RowOfSlot(humanSlot)->labeven, Qt::LeftButton);
    ASSERT_EQ(visits.size(), 3u);
    EXPECT_EQ(visits[0].slot, humanSlot);
    EXPECT_EQ(visits[0].side, 2) << "the away side is the coach's";
    EXPECT_EQ(visits[1].slot, otherSlot);
    EXPECT_EQ(visits[1].side, 1);
    EXPECT_EQ(visits[2].side, 2);
    for (const InMatchVisit &visit : visits) EXPECT_EQ(visit.tick, 10);
    // The clock starts again once the screen is closed, and waits its whole interval.
    clock.Advance(screen->ClockInterval() - 1);
    EXPECT_EQ(screen->Day().TickCounter(), 10);
    clock.Advance(1);
    EXPECT_EQ(screen->Day().TickCounter(), 11);
    screen->close();
}

TEST_F(RoundScreenTest, EnterOpensTheGamesInMatchScreenOnTheCoachsMatch) {
    StartLeagueWorld(7);
    ASSERT_GT(ReadyDayOfKind(1), 0);
    MakeHumanClub(ClubsOfCountry(97).front());
    Leagues[0].HasHumanClub = 1;
    int32_t shownSide = 0;
    ScopedModalHook hook([&](QDialog &dialog) {
        seen << dialog.metaObject()->className();
        if (auto *inMatch = qobject_cast<TForm88 *>(&dialog)) {
            inMatch->show();
            shownSide = inMatch->ShownSide();
        }
        return int(QDialog::Rejected);
    });
    Open();
    TickUntil(20);
    QTest::keyClick(screen, Qt::Key_Space);
    EXPECT_EQ(seen, QStringList{"TForm88"});
    EXPECT_EQ(CurrentMatchSlot, screen->Day().Section().HumanSlots.front());
    EXPECT_EQ(shownSide, 1);
    Tick();
    EXPECT_EQ(screen->Day().TickCounter(), 21) << "the clock goes on once it has closed";
    screen->close();
}

TEST_F(RoundScreenTest, AtHalfTimeTheInMatchScreenOpensForEachHumanMatchInTurn) {
    StartLeagueWorld(9);
    ASSERT_GT(ReadyDayOfKind(1), 0);
    std::vector<int32_t> humans;
    for (const TFixture &f : Fixtures)
        if (f.Kind == 1 && f.Date == Calendar[GameState.CurrentDay].Date && Teams[static_cast<std::size_t>(f.HomeTeam)].Country == 97 &&
            humans.size() < 2)
            humans.push_back(humans.empty() ? f.HomeTeam : f.AwayTeam);
    for (int32_t team : humans) MakeHumanClub(team);
    Leagues[0].HasHumanClub = 1;
    GameState.HalfTimeBreak = 1;
    StandInTheInMatchScreen();
    ScopedModalHook hook(Answers());
    Open();
    const std::vector<int32_t> humanSlots = screen->Day().Section().HumanSlots;
    ASSERT_EQ(humanSlots.size(), 2u);
    TickUntil(91);
    // Before half-time only a human side's player sent off opens it, on his match.
    for (const InMatchVisit &visit : visits)
        EXPECT_TRUE(visit.slot == humanSlots[0] || visit.slot == humanSlots[1]) << visit.tick;
    const std::size_t before = visits.size();
    Tick();
    ASSERT_EQ(visits.size(), before + 2);
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(visits[before + k].slot, humanSlots[k]);
        EXPECT_EQ(visits[before + k].side, 1) << "half-time opens each match on its home side";
        EXPECT_EQ(visits[before + k].tick, 92);
    }
    EXPECT_EQ(Text(screen->labtempo), QString::fromStdU16String(GetHalfText(2)));
    Tick();
    EXPECT_EQ(screen->Day().TickCounter(), 93);
    screen->close();
}

TEST_F(RoundScreenTest, TheTabsShowTheOtherDivisionsInTheSecondPlace) {
    StartLeagueWorld(13);
    ASSERT_GT(ReadyDayOfKind(1), 0);
    MakeHumanClub(ClubsOfCountry(97).front());
    Leagues[0].HasHumanClub = 1;
    ScopedModalHook hook(Answers());
    Open();
    ASSERT_TRUE(screen->labv[0]->isVisible());
    ASSERT_TRUE(screen->labv[1]->isVisible());
    EXPECT_FALSE(screen->labv[2]->isVisible()) << "three divisions: no fourth tab";
    EXPECT_TRUE(screen->panels[1]->isVisible());
    EXPECT_FALSE(screen->panels[2]->isVisible());
    TickUntil(4);
    QTest::mouseClick(screen->labv[1], Qt::LeftButton);
    EXPECT_FALSE(screen->panels[1]->isVisible());
    EXPECT_TRUE(screen->panels[2]->isVisible());
    EXPECT_TRUE(screen->labv[1]->Html().indexOf("<u>") < 0) << "the division shown is plain";
    EXPECT_TRUE(screen->labv[0]->Html().startsWith("<u>"));
    const auto captions = screen->findChildren<QLabel *>("caption2");
    ASSERT_EQ(captions.size(), 1);
    EXPECT_EQ(captions.front()->text(), LanguageString(37));
    Shoot("TForm46_league_division3");
    QTest::mouseClick(screen->labv[0], Qt::LeftButton);
    EXPECT_TRUE(screen->panels[1]->isVisible());
    EXPECT_EQ(captions.front()->text(), LanguageString(36));
    EXPECT_EQ(screen->Day().TickCounter(), 4);
    screen->close();
}

TEST_F(RoundScreenTest, KeysAndClicksDuringTheBookkeepingOfASectionDoNothing) {
    StartMatchDaySeason(1);  // four ties of the day go to shoot-outs
    MakeHumanClub(ClubsOfCountry(97).front());
    Leagues[1].HasHumanClub = 1;
    GameState.WatchShootouts = 1;
    ASSERT_GT(ReadyDayOfKind(2, 1), 0) << "the second leg of the cup's first round";
    DressClubs();
    const GameSnapshot atOnce = DayPlayedAtOnce();
    StandInTheInMatchScreen();
    int shootouts = 0;
    std::vector<int> pauses;
    ScopedModalHook hook(
        [&](QDialog &dialog) {
            seen << dialog.metaObject()->className();
            if (!qobject_cast<TForm38 *>(&dialog) && !qobject_cast<TForm37 *>(&dialog)) return int(QDialog::Rejected);
            ++shootouts;
            // The shoot-out is shown while the section is booked: the coach presses keys and
            // clicks a row, queues a key for later, and none of it acts.
            const int32_t speed = GameState.MatchSpeed;
            QTest::keyClick(screen, Qt::Key_F6);
            QTest::keyClick(screen, Qt::Key_Return);
            QTest::mouseClick(screen->RowOfSlot(1)->labt1, Qt::LeftButton);
            QCoreApplication::postEvent(screen, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier));
            EXPECT_EQ(GameState.MatchSpeed, speed);
            EXPECT_EQ(screen->Day().Phase(), MatchDayPhase::Bookkeeping);
            return int(QDialog::Rejected);
        },
        [&](int ms) { pauses.push_back(ms); });
    Open();
    PlayToTheEnd();
    EXPECT_GT(shootouts, 0) << "no tie of the day went to a shoot-out";
    EXPECT_TRUE(visits.empty());
    EXPECT_FALSE(pauses.empty()) << "the short pause after the shoot-outs";
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(GameSnapshot::Take().Differences(atOnce), std::vector<std::string>{});
}

TEST_F(RoundScreenTest, AContinentalDayPlaysBothZonesOnTheClock) {
    StartMatchDaySeason(31);
    MakeHumanClub(ClubsOfCountry(97).front());
    Leagues[1].HasHumanClub = 1;
    ASSERT_GT(ReadyDayOfKind(4), 0);
    DressClubs();
    const GameSnapshot atOnce = DayPlayedAtOnce();
    ScopedModalHook hook(Answers());
    Open();
    EXPECT_EQ(screen->Day().Section().Section, 1);
    TickUntil(70);
    Shoot("TForm46_continental");
    TickUntil(0);  // the first zone's last tick: the second zone stands ready
    EXPECT_EQ(screen->Day().Section().Section, 2);
    PlayToTheEnd();
    EXPECT_EQ(GameSnapshot::Take().Differences(atOnce), std::vector<std::string>{});
}
