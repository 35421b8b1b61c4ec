/*
 * Checks how coaches lose their clubs and who follows them, both when a human's dismissal is
 * called directly and when SackFailingCoaches passes over the clubs. Each test builds a career
 * world in the global tables, lowers a club's confidence, and then reads Teams, Coaches and
 * GameState to see who sits where. The recording port has to be in place before the call, because
 * it catches the notices given along the way. Free coaches, hire guards and scripted draws narrow
 * the choice of successor, so the expected coach is known beforehand.
 */
#include <gtest/gtest.h>

#include "club/coach_hiring.h"
#include "club/sacking.h"
#include "state/tables.h"
#include "support/career_world.h"
#include "support/recording_career_port.h"
#include "support/scripted_random.h"

namespace {

// Every club of the chosen countries is led by a coach whose record points back at it.
void ExpectCoachesAndClubsAgree() {
    for (int t = 0; t < GameState.ClubCount; ++t) {
        const int coach = Teams[t].Coach;
        // A club may rightly be left without a coach, as happens to one without a division whose
        // coach is hired away, so it is passed over.
        if (coach < 0) continue;
        EXPECT_EQ(Coaches[coach].Team, t) << "club " << t;
        EXPECT_EQ(Coaches[coach].Employed, 1) << "club " << t;
    }
}
}  // namespace

// Fans below 15 win over debts: 14 gives 416 whatever the cash, 15 with negative cash gives 417,
// and 15 with cash 0 gives 418. A missing division overrides these with 419, and a resignation
// overrides everything with 420.
TEST(DismissalReasonText, FansDebtsOrResultsThenNoDivisionThenResignation) {
    struct Case {
        int fans;
        int64_t cash;
        int division;
        bool resigned;
        int text;
    } cases[] = {
        {14, 1, 1, false, 416},  {15, -1, 1, false, 417}, {15, 0, 1, false, 418},
        {14, -1, 0, false, 419}, {14, -1, 0, true, 420},  {50, 5, 2, true, 420},
    };
    StartCareerWorld(2);
    AddCareerCountry(SouthAmericanCountry, 1);
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.fans << " " << c.cash << " " << c.division << " " << c.resigned);
        Teams[0].FansConfidence = c.fans;
        Teams[0].Cash = c.cash;
        Teams[0].Division = c.division;
        EXPECT_EQ(DismissalReasonText(0, c.resigned), c.text);
        // The notice for computer clubs has no text for a resignation or a missing division, so
        // the two functions are compared just where both apply.
        if (!c.resigned && c.division) {
            EXPECT_EQ(CoachChangeReasonText(0), c.text);
        }
    }
}

TEST(DismissHumanCoach, TheSuccessorIsInstalledAndTheNoticeNamesBoth) {
    StartCareerWorld(2);
    AddCareerCountry(SouthAmericanCountry, 2, 1);  // club 40 has no division
    const int club = 25;
    const int human = AddHumanCoachAt(club);
    // With no free coach left, the successor has to be taken from another club, here the one
    // without a division.
    RetireFreeCoaches();
    const int nonLeagueCoach = Teams[40].Coach;
    Teams[club].FansConfidence = 10;
    ScopedCareerPort port;

    const int successor = DismissHumanCoach(club).SuccessorCoach;

    EXPECT_EQ(successor, nonLeagueCoach);
    EXPECT_EQ(Teams[club].Coach, successor);
    EXPECT_EQ(Teams[club].Human, 0);
    EXPECT_EQ(Teams[club].BoardConfidence, 100);
    EXPECT_EQ(Teams[40].Coach, -1) << "the club without a division stays without a coach";
    EXPECT_EQ(Coaches[human].Team, -1);
    EXPECT_EQ(Coaches[human].PreviousTeam, club);
    // The slots count from 1. The slot survives the dismissal while HumanCount drops to 0, so the
    // two must not be taken for the same number.
    EXPECT_EQ(GameState.HumanCoaches[1], human) << "he keeps his slot, without a club";
    EXPECT_EQ(GameState.HumanCount, 0);
    ASSERT_EQ(port->dismissals.size(), 1u);
    EXPECT_EQ(port->dismissals[0].Club, club);
    EXPECT_EQ(port->dismissals[0].OutgoingCoach, human);
    EXPECT_EQ(port->dismissals[0].SuccessorCoach, successor);
    EXPECT_EQ(port->dismissals[0].ReasonText, 416);
    ExpectCoachesAndClubsAgree();
}

// A board confidence of 5 is low enough in all five cases, so place and day decide: place 5 is
// spared on a day of kind 1, and even place 20 is spared on days of kind 0 or 2.
TEST(SackFailingCoaches, AComputerClubChangesCoachOnlyFromSixthPlaceAndBeforeALeagueDay) {
    struct Case {
        int place, kind;
        bool changes;
    } cases[] = {{5, 1, false}, {6, 1, true}, {6, 2, false}, {20, 1, true}, {20, 0, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "place " << c.place << " kind " << c.kind);
        StartCareerWorld(2);
        const int league = AddCareerCountry(SouthAmericanCountry, 2);
        const int club = ClubAt(league, 1, c.place);
        const int coach = Teams[club].Coach;
        Teams[club].BoardConfidence = 5;
        GameState.CurrentKind = c.kind;
        SackFailingCoaches();
        EXPECT_EQ(Teams[club].Coach != coach, c.changes);
        ExpectCoachesAndClubsAgree();
    }
}

TEST(SackFailingCoaches, ALuredCoachSwapsClubsWithTheSackedOne) {
    StartCareerWorld(2);
    const int league = AddCareerCountry(SouthAmericanCountry, 2);
    const int club = ClubAt(league, 1, 8);
    // Being under threat itself, this club would lose its coach again when the pass reaches place
    // 17, unless the swap protects the newcomer.
    const int poachedFrom = ClubAt(league, 1, 17);  // later in the pass, and failing too
    const int sacked = Teams[club].Coach;
    const int lured = Teams[poachedFrom].Coach;
    Teams[club].BoardConfidence = 5;
    Teams[poachedFrom].BoardConfidence = 5;
    Teams[poachedFrom].Cash = 0;
    // Bounds 17 and 2, own division, the 8th's second draw keeps it there: places 17 down to 5.
    ScriptedRandom script{0, 0, 1, 0};

    SackFailingCoaches();

    EXPECT_EQ(Teams[club].Coach, lured);
    EXPECT_EQ(Teams[poachedFrom].Coach, sacked) << "the pass never sacks a coach it has just placed";
    // The swap resets the board's confidence from 5 to 100, so the club no longer counts as
    // failing later in the same pass.
    EXPECT_EQ(Teams[poachedFrom].BoardConfidence, 100);
    EXPECT_GE(Teams[poachedFrom].Cash, 6'000'000LL * 10'000);
    // Both coaches who moved get the guard, which keeps them from being hired again at once.
    EXPECT_EQ(Coaches[lured].HireGuard, 5);
    EXPECT_EQ(Coaches[sacked].HireGuard, 5);
    EXPECT_EQ(Coaches[sacked].PreviousTeam, club);
    ExpectCoachesAndClubsAgree();
}

TEST(SackFailingCoaches, WithNobodyToComeTheComputerCoachStaysAndAHumanClubGetsAMadeUpCoach) {
    StartCareerWorld(2);
    const int league = AddCareerCountry(SouthAmericanCountry, 1);
    const int computerClub = ClubAt(league, 1, 12);
    const int humanClub = ClubAt(league, 1, 15);
    const int human = AddHumanCoachAt(humanClub);
    RetireFreeCoaches();
    // Free coaches are gone already, and the guard bars those in work from being lured, so neither
    // source can supply a successor.
    for (TCoach &coach : Coaches) coach.HireGuard = 5;
    const int computerCoach = Teams[computerClub].Coach;
    Teams[computerClub].BoardConfidence = 5;
    Teams[humanClub].BoardConfidence = 9;
    const std::size_t rows = Coaches.size();
    ScopedCareerPort port;

    SackFailingCoaches();

    EXPECT_EQ(Teams[computerClub].Coach, computerCoach);
    // The made-up coach is appended, so his index is the old row count. The ASSERT comes before
    // that row is read.
    ASSERT_EQ(Coaches.size(), rows + 1);
    const int made = static_cast<int>(rows);
    EXPECT_EQ(Teams[humanClub].Coach, made);
    EXPECT_FALSE(Coaches[made].Name.empty());
    EXPECT_EQ(Coaches[human].Team, -1);
    ASSERT_EQ(port->dismissals.size(), 1u);
    EXPECT_EQ(port->dismissals[0].SuccessorCoach, made);
    // Neither the fans nor the cash explain this dismissal, which leaves results, text 418.
    EXPECT_EQ(port->dismissals[0].ReasonText, 418);
    EXPECT_TRUE(port->coachChanges.empty());
    ExpectCoachesAndClubsAgree();
}

TEST(SackFailingCoaches, TheCoachChangeNoticeComesBeforeTheMoveWhenTheUserWatchesThatCountry) {
    struct Case {
        bool showChanges;
        bool humanInCountry;
        bool shown;
    } cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.showChanges << " " << c.humanInCountry);
        StartCareerWorld(2);
        const int home = AddCareerCountry(SouthAmericanCountry, 1);
        AddCareerCountry(EuropeanCountry, 1);
        // The first country fills clubs 0 to 19, so club 30 puts the human in the second one, away
        // from the change.
        AddHumanCoachAt(c.humanInCountry ? ClubAt(home, 1, 1) : 30);
        RetireFreeCoaches();
        GameState.ShowCoachChanges = c.showChanges;
        const int club = ClubAt(home, 1, 10);
        const int outgoing = Teams[club].Coach;
        // Added after the others were retired, which makes him the one free coach and so the
        // expected successor.
        const int free = AddFreeCoach(SouthAmericanCountry, 1);
        Teams[club].BoardConfidence = 0;
        Teams[club].FansConfidence = 3;
        ScopedCareerPort port;

        SackFailingCoaches();

        EXPECT_EQ(Teams[club].Coach, free);
        ASSERT_EQ(port->coachChanges.size(), c.shown ? 1u : 0u);
        if (!c.shown) continue;
        const RecordingCareerPort::Shown &shown = port->coachChanges[0];
        // The port noted who led the club at the moment of the notice. Finding the outgoing coach
        // there proves the notice ran before the move.
        EXPECT_EQ(shown.coachWhenShown, outgoing);
        EXPECT_EQ(shown.notice.Club, club);
        EXPECT_EQ(shown.notice.OutgoingCoach, outgoing);
        EXPECT_EQ(shown.notice.ReplacementCoach, free);
        EXPECT_EQ(shown.notice.PoachedFromClub, -1);
        EXPECT_EQ(shown.notice.ReasonText, 416);
    }
}

TEST(SackFailingCoaches, ClubsWithoutDivisionAndConfidentBoardsKeepTheirCoaches) {
    StartCareerWorld(2);
    AddCareerCountry(SouthAmericanCountry, 1, 2);
    // Two free coaches stand ready, so a club that keeps its coach does so by rule and not for
    // want of a successor.
    AddFreeCoach(SouthAmericanCountry, 1);
    AddFreeCoach(SouthAmericanCountry, 0);
    Teams[20].BoardConfidence = 0;  // no division
    // Place 9 would be low enough for a change, which leaves the missing division as the reason
    // the coach stays.
    Teams[20].TablePosition[1] = 9;
    // 10 is the lowest confidence that protects a coach; the tests above sack at 5 and 9.
    Teams[10].BoardConfidence = 10;
    const int before20 = Teams[20].Coach, before10 = Teams[10].Coach;
    SackFailingCoaches();
    EXPECT_EQ(Teams[20].Coach, before20);
    EXPECT_EQ(Teams[10].Coach, before10);
}
