// The career screens played as a coach plays them: offers, the dismissal after a resignation, the
// notices, the coaches' list, the national-team invitation, call-up and window, the friendlies.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "club/career_moves.h"
#include "club/careers.h"
#include "club/national_teams.h"
#include "club/sacking.h"
#include "flow/main_window_commands.h"
#include "club/screens/register_career_prompts.h"
#include "match/turn_handover.h"
#include "platform/form_style.h"
#include "platform/game_form.h"
#include "platform/gradient_button.h"
#include "platform/nx_grid.h"
#include "platform/picture_list.h"
#include "platform/screen_registry.h"
#include "platform/screen_test_support.h"
#include "platform/screenshots.h"
#include "state/money.h"
#include "state/random.h"
#include "state/save_file.h"
#include "state/tables.h"
#include "support/career_world.h"
#include "support/game_snapshot.h"

namespace {
void ClickRow(NxGrid *grid, int row, const QString &column) {
    // visualRect answers in viewport coordinates, so the click below goes to the viewport and not
    // to the grid itself.
    const QRect cell = grid->visualRect(grid->model()->index(row, grid->ColumnIndex(column)));
    ASSERT_TRUE(cell.isValid()) << row;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

// Saving reports failure by its return value, so a picture that could not be written fails the
// test.
void Shoot(QWidget *form, const QString &name) {
    EXPECT_TRUE(form->grab().save(ScreenshotFolder() + "/" + name + ".png")) << name.toStdString();
}

template <typename Widget>
Widget *Child(QDialog &dialog, const char *name) {
    // A missing child is recorded as a failure without stopping the test, and the result is then
    // null. That is why Click looks at the pointer before using it.
    Widget *widget = dialog.findChild<Widget *>(name);
    EXPECT_TRUE(widget) << name;
    return widget;
}

void Click(QDialog &dialog, const char *button) {
    if (auto *b = Child<GradientButton>(dialog, button)) QTest::mouseClick(b, Qt::LeftButton);
}

std::string SaveBytes() {
    // Each call overwrites the same file, so two results differ just by the game's state. Reading
    // in binary mode keeps line-end translation out of the comparison.
    const std::filesystem::path path = SaveFilePath("bytes.s10");
    EXPECT_TRUE(WriteSaveFile(path));
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Runs each test with the Qt dialogs as the career port and puts the earlier port back afterwards,
// so the choice does not reach other tests.
class CareerScreensTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        InitPictureResources();
        previous_ = InstallCareerPort(std::make_shared<QtCareerPrompts>());
    }
    void TearDown() override {
        // The port is put back before the base class tears down, in the reverse order of SetUp.
        InstallCareerPort(previous_);
        ScreenTest::TearDown();
    }
    // The career world of a country of two divisions, one human coach at club 4.
    int StartWorld() {
        // The world must exist before the country, and the country before the coach, who needs a
        // club to sit at. The result is the coach's index, not the club's.
        StartCareerWorld(2);
        league_ = AddCareerCountry(SouthAmericanCountry, 2);
        return AddHumanCoachAt(HumanClubIndex, "Ana Human");
    }
    static constexpr int HumanClubIndex = 4;
    int league_ = -1;

private:
    std::shared_ptr<CareerPrompts> previous_;
};

TEST_F(CareerScreensTest, TheCoachTakesTheSecondOffer) {
    const int human = StartWorld();
    const int first = ClubAt(league_, 2, 10), second = ClubAt(league_, 2, 14);
    // Three players of different positions give the offering club a squad, without which the list
    // in the offer form could be empty.
    for (int group : {3, 0, 1}) {
        TPlayer player;
        player.Name.assign("Jogador");
        player.Team = second;
        player.Position = group;
        Players.push_back(player);
    }
    // There are four places for offers, and -1 marks an empty one; the third is empty, so its
    // button r3 must be hidden.
    JobOffers = {first, second, -1, -1};
    DialogScript script;
    script.Then([&](QDialog &form) {
        // The form has to be shown first: children of a hidden window report themselves invisible,
        // and the check on r3 would pass without proving anything.
        form.show();
        EXPECT_FALSE(Child<QRadioButton>(form, "r3")->isVisible()) << "an empty slot has no button";
        // The click aims near the left edge, where the round mark sits, because the middle of a
        // wide radio button can lie outside the part that reacts.
        QTest::mouseClick(Child<QRadioButton>(form, "r2"), Qt::LeftButton, {}, QPoint(8, 10));
        EXPECT_GT(Child<NxGrid>(form, "ljog")->RowCount(), 0);
        Shoot(&form, "TForm30");
        Click(form, "bt3");
        return form.result();
    });
    PresentJobOffers(human);
    EXPECT_EQ(script.seen, QStringList({"TForm30"}));
    EXPECT_EQ(Teams[second].Coach, human);
    // The human flag has left his old club, while the club he chose now has him as its coach.
    EXPECT_EQ(Teams[HumanClubIndex].Human, 0) << "the two clubs swapped coaches";
}

TEST_F(CareerScreensTest, AResignationAsksThenShowsTheNoticeClosedByEnter) {
    StartWorld();
    DialogScript script;
    script.Then([](QDialog &question) {
        question.show();
        Shoot(&question, "TForm65");
        // XiButton2 confirms the resignation; the next test refuses it with XiButton1.
        Click(question, "XiButton2");
        return question.result();
    });
    script.Then([](QDialog &notice) {
        notice.show();
        EXPECT_TRUE(Child<QLabel>(notice, "label4")->text().endsWith(LanguageString(420)));
        Shoot(&notice, "TForm31");
        QTest::keyClick(&notice, Qt::Key_Return);
        return notice.result();
    });
    const int second = ClubAt(league_, 2, 5);
    // A second human gives the turn somebody to go to once the first has resigned.
    AddHumanCoachAt(second, "Bruno Human");
    // The day's kind is held both in the calendar and in GameState, so the two are set together to
    // agree.
    Calendar[GameState.CurrentDay].Kind = GameState.CurrentKind = 1;
    GameState.CurrentClub = HumanClubIndex;
    TurnPosition = 1;
    // The main window's resignation command; the click on its menu item waits for the window.
    const MainCommandAnswer answer = RunMainCommand(MainCommand::Resign);
    EXPECT_TRUE(answer.Result.Done);
    // The order matters: the question comes first, and the notice appears once the resignation is
    // confirmed.
    EXPECT_EQ(script.seen, QStringList({"TForm65", "TForm31"}));
    EXPECT_EQ(Teams[HumanClubIndex].Human, 0);
    EXPECT_EQ(answer.HandOver.Screen, ScreenId::MainWindow);
    EXPECT_EQ(answer.HandOver.Team, second) << "the next coach's turn";
}

TEST_F(CareerScreensTest, ANoQuestionLeavesTheCoachInPlace) {
    const int human = StartWorld();
    DialogScript script;
    script.Then([](QDialog &question) {
        question.show();
        Click(question, "XiButton1");
        return question.result();
    });
    EXPECT_FALSE(ResignFromClub(HumanClubIndex));
    EXPECT_EQ(Teams[HumanClubIndex].Coach, human);
}

TEST_F(CareerScreensTest, ADismissalThroughTheNoticeLeavesTheSameSaveAsHeadless) {
    StartWorld();
    Teams[HumanClubIndex].BoardConfidence = 5;
    SeedRandom(7);
    // The snapshot follows the seed and the lowered confidence, so both runs set out from the same
    // position.
    const GameSnapshot start = GameSnapshot::Take();
    std::string headless;
    {
        // Installing a null port returns the Qt one, which is kept and put back for the second
        // run. In between the sacking runs without a dialog.
        std::shared_ptr<CareerPrompts> qt = InstallCareerPort(nullptr);
        SackFailingCoaches();
        headless = SaveBytes();
        InstallCareerPort(qt);
    }
    // The first run has already replaced the coach, so without this step the second would find
    // nothing left to dismiss.
    start.Restore();
    DialogScript script;
    script.Then([](QDialog &notice) {
        notice.show();
        QTest::mouseClick(Child<GradientButton>(notice, "XiButton2"), Qt::LeftButton);
        return notice.result();
    });
    SackFailingCoaches();
    EXPECT_EQ(script.seen, QStringList({"TForm31"}));
    // Byte equality covers the whole save, so a table touched by the dialog shows up even if no
    // check names it. The bool form keeps the bytes out of a failure message.
    EXPECT_TRUE(SaveBytes() == headless) << "the notice only shows what the core did";
}

TEST_F(CareerScreensTest, TheCoachChangeNoticeInBothFormsClosesOnEnter) {
    StartWorld();
    const int club = ClubAt(league_, 1, 8), from = ClubAt(league_, 2, 2);
    const int freeCoach = AddFreeCoach(SouthAmericanCountry, 1, "Rui Livre");
    // With -1 as the other club the newcomer is a free coach, heading 544. With a real club the
    // coaches trade places, heading 545, and the text shows "<>".
    for (auto [other, name] : {std::pair{-1, "TForm57_free_coach"}, {from, "TForm57_swap"}}) {
        const ScreenRequest request{.Screen = ScreenId::CoachChangeNotice,
                                    .Team = club,
                                    .Coach = other < 0 ? freeCoach : Teams[from].Coach,
                                    .OtherTeam = other};
        std::unique_ptr<GameForm> form(CreateScreen(request, nullptr));
        form->show();
        const QString heading = Child<QLabel>(*form, "label2")->text();
        EXPECT_EQ(heading, LanguageString(other < 0 ? 544 : 545));
        EXPECT_EQ(Child<QLabel>(*form, "Label3")->text().contains("<>"), other >= 0);
        Shoot(form.get(), name);
        QTest::keyClick(form.get(), Qt::Key_Return);
        EXPECT_EQ(form->result(), QDialog::Accepted);
    }
}

TEST_F(CareerScreensTest, ACoachJoinsByNameAndLeavesAgain) {
    StartWorld();
    const std::size_t rows = Coaches.size();
    DialogScript script;
    // The entry dialog opens inside the click on the list's bt2, so its script must be queued
    // before that click.
    script.Then([](QDialog &entry) {
        entry.show();
        auto *ok = Child<GradientButton>(entry, "bt2");
        // An empty name cannot be confirmed; the button wakes up once text is typed.
        EXPECT_FALSE(ok->isEnabled());
        QTest::keyClicks(Child<QLineEdit>(entry, "Edit1"), "Bia Nova");
        EXPECT_TRUE(ok->isEnabled());
        Shoot(&entry, "TForm51");
        QTest::mouseClick(ok, Qt::LeftButton);
        return entry.result();
    });
    std::unique_ptr<GameForm> list(CreateScreen({.Screen = ScreenId::AddCoach}, nullptr));
    list->show();
    auto *grid = Child<NxGrid>(*list, "list1");
    QTest::mouseClick(Child<GradientButton>(*list, "bt2"), Qt::LeftButton);
    ASSERT_EQ(Coaches.size(), rows + 1);
    // Row 0 is the coach from StartWorld and row 1 the newcomer, which is the row clicked below.
    ASSERT_EQ(grid->RowCount(), 2);
    Shoot(list.get(), "TForm50");
    ClickRow(grid, 1, "nome");
    QTest::mouseClick(Child<GradientButton>(*list, "bt1"), Qt::LeftButton);
    EXPECT_EQ(grid->RowCount(), 1);
    // Leaving blanks the name in the last row of Coaches, the one the dialog had added.
    EXPECT_TRUE(Coaches.back().Name.empty());
}

TEST_F(CareerScreensTest, TheInvitationTakesTheChosenTeamAndShowsTakenOnesDisabled) {
    const int human = StartWorld();
    for (int slot = 1; slot <= 3; ++slot) {
        TTeam team;
        team.Name.assign(("Selecao " + std::to_string(slot)).c_str());
        team.Country = 10 + slot;
        team.Coach = -1;
        Teams.push_back(team);
        // Pots hold team indexes and their slots count from 1. Filling slots 1 to 3 leaves button
        // r4 without a team, so it must be hidden.
        GameState.NationalPots[2][slot] = static_cast<int>(Teams.size()) - 1;
    }
    const int taken = GameState.NationalPots[2][1], wanted = GameState.NationalPots[2][3];
    // A team already led by a human stays visible, but its button is disabled.
    Teams[taken].Human = 1;
    DialogScript script;
    script.Then([](QDialog &form) {
        form.show();
        EXPECT_FALSE(Child<QRadioButton>(form, "r1")->isEnabled());
        EXPECT_FALSE(Child<QRadioButton>(form, "r4")->isVisible());
        auto *ok = Child<GradientButton>(form, "btfechar");
        // Nothing is chosen at first, so the form cannot be confirmed until a free team is picked.
        EXPECT_FALSE(ok->isEnabled());
        QTest::mouseClick(Child<QRadioButton>(form, "r3"), Qt::LeftButton, {}, QPoint(8, 10));
        EXPECT_TRUE(ok->isEnabled());
        Shoot(&form, "TForm76");
        QTest::mouseClick(ok, Qt::LeftButton);
        return form.result();
    });
    // The answer is the index of the team in slot 3, not the number of the slot or the button.
    EXPECT_EQ(CareerPort().AnswerInvitation({.Coach = human, .Pot = 2, .Kind = 8}), wanted);
}
}  // namespace

namespace {
TEST_F(CareerScreensTest, YesToFriendliesThenAFriendlyArrangedAndConfirmed) {
    StartWorld();
    // Days 3, 6, 9 and so on become league days. Day 1 is the current date and day 3 the first
    // league day, which leaves day 2 as the one day on offer.
    for (int d = 1; d <= CalendarDays; ++d) {
        Calendar[d].Date = CareerWorldDate + d - 1;
        Calendar[d].Kind = d % 3 == 0 ? 1 : 0;
    }
    const int opponent = ClubAt(league_, 1, 1);
    Teams[HumanClubIndex].Cash = UnitsToCurrency(1'000'000);
    DialogScript script;
    script.Then([](QDialog &question) {
        question.show();
        Shoot(&question, "TForm85");
        Click(question, "xibutton1");
        return question.result();
    });
    // The question is answered here, before the second handler is queued, so each dialog meets the
    // handler written for it.
    EXPECT_TRUE(CareerPort().WantFriendlies());
    // Queued before the planner's button is pressed, because the confirmation opens during that
    // click and would find no answer otherwise.
    script.Then([](QDialog &confirmation) {
        confirmation.show();
        EXPECT_TRUE(Child<QLabel>(confirmation, "label2")->text().endsWith("50 000"));
        Shoot(&confirmation, "TForm84");
        Click(confirmation, "xibutton1");
        return confirmation.result();
    });
    std::unique_ptr<GameForm> planner(
        CreateScreen({.Screen = ScreenId::Friendlies, .Team = HumanClubIndex, .Kind = 1}, nullptr));
    planner->show();
    auto *days = Child<QComboBox>(*planner, "combo1");
    auto *opponents = Child<QComboBox>(*planner, "ComboBox1");
    EXPECT_EQ(days->count(), 1) << "pre-season: day 2 only, before the first league day";
    // An opponent can be picked only after a day, so the second list starts disabled.
    EXPECT_FALSE(opponents->isEnabled());
    ChooseInCombo(days, 0);
    EXPECT_TRUE(opponents->isEnabled());
    // The row is looked up by the club's name, so the test does not depend on the order of the
    // list.
    const int row = opponents->findText(QString::fromStdString(Teams[opponent].Name.str()));
    ChooseInCombo(opponents, row);
    QTest::mouseClick(Child<GradientButton>(*planner, "bt1"), Qt::LeftButton);
    EXPECT_EQ(Child<QLabel>(*planner, "Label4")->text(), LanguageString(696));
    Shoot(planner.get(), "TForm81");
    ASSERT_EQ(Friendlies.size(), 1u);
    EXPECT_EQ(Friendlies[0].HomeTeam, opponent) << "away, at the opponent's ground";
    EXPECT_EQ(Friendlies[0].Date, Calendar[2].Date);
    // The 50,000 named in the confirmation is paid at once: 1,000,000 becomes 950,000.
    EXPECT_EQ(Teams[HumanClubIndex].Cash, UnitsToCurrency(950'000));
    EXPECT_EQ(days->count(), 0) << "the day drops out of the list";
    EXPECT_EQ(script.seen, QStringList({"TForm85", "TForm84"}));
}
}  // namespace
