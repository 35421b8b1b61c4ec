// Cards, injuries, a keeper sent off and penalties: the line-ups, statistics and event rows of the
// match must stay consistent whatever happens.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "match/engine_access.h"
#include "match/engine_state.h"
#include "match/match_prompts.h"
#include "match/match_tick.h"
#include "match/penalty_dialogs.h"
#include "match/player_ratings.h"
#include "match/set_pieces.h"
#include "state/interaction.h"
#include "state/tables.h"
#include "support/match_consistency.h"
#include "support/scripted_random.h"
#include "support/small_world.h"

namespace {
// The ball with the away side, which was fouled by the home side in state `state`.
jogos &AwayFouledAt(int32_t state, int32_t tick = 49) {
    jogos &m = RoundMatches[1];
    m.Possessor = 2;
    m.BallZone = 5;
    m.EngineState = state;
    m.Tick = tick;
    return m;
}

void ExpectConsistent() {
    for (const std::string &fault : MatchInconsistencies(1)) ADD_FAILURE() << fault;
}

// In a 4-4-2, card draws of row 4 entry 1 reach code 16 (slot 6) first.
constexpr int CodeSixteenSlot = 6;
}  // namespace

TEST(MatchIncidents, ACautionOrASecondCaution) {
    for (const bool bookedBefore : {false, true}) {
        SetUpSmallMatch();
        const int32_t player = Lineups[0].Players[CodeSixteenSlot];
        if (bookedBefore) BookedPlayers.push_back(player);
        const int32_t attackBefore = Lineups[0].ZoneAttack[7];
        jogos &m = AwayFouledAt(StateFoul);
        ScriptedRandom script{99, 0, 0, 0, 0};
        const int32_t row = PlayMatchTick(1);
        ASSERT_EQ(row, 0);
        EXPECT_EQ(DayEvents[0].Kind, EventCard);
        EXPECT_EQ(DayEvents[0].Player, player);
        EXPECT_EQ(DayEvents[0].Value, bookedBefore ? CardSecondCaution : CardCaution);
        EXPECT_EQ(DayEvents[0].Team, m.HomeTeam);
        EXPECT_EQ(m.EngineState, StateCardShown);
        EXPECT_EQ(m.RedCards[1], bookedBefore ? 1 : 0);
        EXPECT_EQ(m.YellowCards[1], bookedBefore ? 0 : 1);
        EXPECT_EQ(Players[static_cast<std::size_t>(player)].OnPitch, bookedBefore ? 0 : 1);
        EXPECT_EQ(Lineups[0].Players[CodeSixteenSlot], player);  // he stays in his slot
        EXPECT_EQ(Lineups[0].ZoneAttack[7] < attackBefore, bookedBefore);
        EXPECT_EQ(std::count(BookedPlayers.begin(), BookedPlayers.end(), player), 1);
        ExpectConsistent();
    }
}

TEST(MatchIncidents, StraightRedCardsComeMoreOftenLate) {
    struct Case {
        int32_t tick, odds;
    };
    for (const Case c : {Case{50, 420}, Case{89, 420}, Case{90, 380}}) {
        SetUpSmallMatch();
        AwayFouledAt(StateFoul, c.tick - 1);
        ScriptedRandom script{50, 1, 0, 0, 0, 0};
        PlayMatchTick(1);
        EXPECT_EQ(script.Asked()[1], c.odds);
        ASSERT_FALSE(DayEvents.empty());
        EXPECT_EQ(DayEvents[0].Value, CardSentOff);
        EXPECT_EQ(Players[static_cast<std::size_t>(DayEvents[0].Player)].OnPitch, 0);
        ExpectConsistent();
    }
}

TEST(MatchIncidents, ACautionWithNobodyOnThePitchGivesNoCard) {
    SetUpSmallMatch();
    for (int32_t p : Lineups[0].Players) Players[static_cast<std::size_t>(p)].OnPitch = 0;
    const TCardDecision card = CardAfterFoul(Lineups[0], 50);
    EXPECT_EQ(card.Player, -1);
    EXPECT_EQ(card.Card, -1);
}

TEST(MatchIncidents, AnInjuredPlayerIsReplacedWhileSubstitutionsAreLeft) {
    for (const int32_t subsLeft : {0, 3}) {
        SetUpSmallMatch();
        jogos &m = AwayFouledAt(StateCardShown);
        m.BallZone = 8;  // the away side's own zone 5
        m.AwaySubsLeft = subsLeft;
        TLineup &away = Lineups[1];
        const int32_t injured = away.Players[3];  // code 11, first of row 5 from entry 1
        const int32_t substitute = away.Bench[4];  // the first midfielder on the bench
        ScriptedRandom script{0, 0, 1};
        PlayMatchTick(1);
        EXPECT_EQ(script.Asked()[2], 26);  // a fresh player is hurt one time in 26
        EXPECT_EQ(m.EngineState, StateInjury);
        EXPECT_EQ(m.Injuries[2], 1);
        EXPECT_EQ(Players[static_cast<std::size_t>(injured)].OnPitch, 0);
        if (subsLeft == 0) {
            ASSERT_EQ(DayEvents.size(), 1u);
            EXPECT_EQ(DayEvents[0].Value, -1);
            EXPECT_EQ(away.Players[3], injured);
            EXPECT_EQ(away.Bench[4], substitute);
        } else {
            ASSERT_EQ(DayEvents.size(), 2u);
            EXPECT_EQ(DayEvents[1].Kind, EventInjurySubstitution);
            EXPECT_EQ(DayEvents[1].Value, substitute);
            EXPECT_EQ(away.Players[3], substitute);
            EXPECT_EQ(away.Bench[4], -1);
            EXPECT_EQ(Players[static_cast<std::size_t>(substitute)].OnPitch, 1);
            EXPECT_EQ(m.AwaySubsLeft, 2);
        }
        ExpectConsistent();
    }
}

TEST(MatchIncidents, AComputerSideReplacesItsKeeperSentOff) {
    SetUpSmallMatch();
    jogos &m = AwayFouledAt(StateFoul);
    TLineup &home = Lineups[0];
    const int32_t keeper = home.Players[GoalkeeperSlot];
    const int32_t forward = home.Players[2];  // code 24, the most advanced square
    const int32_t benchKeeper = home.Bench[1];
    // A straight red card, and the keeper replaces the drawn player one time in 20.
    ScriptedRandom script{50, 1, 0, 0, 0, 1};
    PlayMatchTick(1);
    ASSERT_EQ(DayEvents.size(), 1u);
    ASSERT_EQ(DayEvents[0].Player, keeper);
    m.Possessor = 1;
    m.Tick = 51;  // the next tick is one on which the computer looks at its bench
    const int32_t row = PlayMatchTick(1);
    ASSERT_EQ(row, 1);
    EXPECT_EQ(DayEvents[1].Kind, EventSubstitution);
    EXPECT_EQ(DayEvents[1].Player, forward);
    EXPECT_EQ(DayEvents[1].Value, benchKeeper);
    EXPECT_EQ(home.Players[GoalkeeperSlot], benchKeeper);
    EXPECT_EQ(home.Positions[GoalkeeperSlot], GoalkeeperPositionCode);
    EXPECT_EQ(home.Players[2], keeper);
    EXPECT_EQ(home.Positions[2], 24);
    EXPECT_EQ(home.Bench[1], -1);
    EXPECT_EQ(m.HomeSubsLeft, 2);
    EXPECT_EQ(Players[static_cast<std::size_t>(benchKeeper)].OnPitch, 1);
    ExpectConsistent();

    // The keeper keeps his game and his rating, the forward gets his as a player taken off.
    RecordStarterRatings(0, 1);
    RecordSubstituteRatings(0, 1);
    const auto rated = [](int32_t player) {
        return std::count_if(StarterRatings.begin(), StarterRatings.end(),
                             [player](const TStarterRating &r) { return r.Player == player; });
    };
    EXPECT_EQ(rated(keeper), 1);
    EXPECT_EQ(rated(benchKeeper), 1);
    ASSERT_EQ(SubstituteRatings.size(), 1u);
    EXPECT_EQ(SubstituteRatings[0].Player, forward);
    EXPECT_EQ(StarterRatings.size(), 22u);
}

namespace {
// A coach who picks the last kicker offered and is told the outcome.
class PickingCoach : public AutomaticMatchPrompts {
public:
    int32_t ChoosePenaltyKicker(const PenaltyDialogRequest &request) override {
        ++penaltyDialogs;
        return request.Candidates.back();
    }
    void ShowPenaltyOutcome(int32_t text) override { outcomeText = text; }
    int32_t outcomeText = 0;
};
}  // namespace

TEST(MatchIncidents, PenaltiesOfAHumanSide) {
    struct Case {
        const char *what;
        int32_t humanSide;
        bool instant;
        bool picking;
        int dialogs;
        long long pausedMs;
    };
    const Case cases[] = {
        {"human kicks, automatic port", 2, false, false, 1, 0},
        {"human defends, automatic port", 1, false, false, 1, 0},
        {"human kicks, simulated at once", 2, true, false, 0, 0},
        {"human kicks and picks the taker", 2, false, true, 1, 2500},
    };
    for (const Case &c : cases) {
        SetUpSmallMatch();
        jogos &m = AwayFouledAt(StateInjury);
        Teams[static_cast<std::size_t>(c.humanSide == 1 ? m.HomeTeam : m.AwayTeam)].Human = 1;
        InstantSimulation = c.instant;
        std::shared_ptr<AutomaticMatchPrompts> port =
            c.picking ? std::make_shared<PickingCoach>() : std::make_shared<AutomaticMatchPrompts>();
        auto user = std::make_shared<AutomaticInteraction>();
        InstallMatchPort(port);
        InstallUserPort(user);
        ScriptedRandom script{95, 0, 0};  // a penalty, and the kick goes in
        const int32_t row = PlayMatchTick(1);
        InstallMatchPort(nullptr);
        InstallUserPort(nullptr);
        ASSERT_EQ(row, 0) << c.what;
        const TMatchEvent &e = DayEvents[0];
        EXPECT_EQ(e.Kind, EventPenaltyGoal) << c.what;
        EXPECT_EQ(e.Team, m.AwayTeam) << c.what;
        // The computer's taker is the last outfield player on the pitch; the coach picked the last
        // of the board's order (code 22, slot 1).
        EXPECT_EQ(e.Player, c.picking ? Lineups[1].Players[1] : Lineups[1].Players[10]) << c.what;
        EXPECT_EQ(m.AwayGoals, 1);
        EXPECT_EQ(m.PenaltiesTaken[2], 1);
        EXPECT_EQ(m.Shots[2], 1);
        EXPECT_EQ(m.Possessor, 1);
        EXPECT_EQ(m.BallZone, 5);
        EXPECT_EQ(port->penaltyDialogs, c.dialogs) << c.what;
        EXPECT_EQ(user->pausedMs, c.pausedMs) << c.what;
        EXPECT_EQ(user->soundsPlayed.empty(), c.instant) << c.what;
        if (c.picking) {
            EXPECT_EQ(static_cast<PickingCoach &>(*port).outcomeText, 463);
        }
        ExpectConsistent();
    }
}

TEST(MatchIncidents, FreeKickTakers) {
    SetUpSmallMatch();
    TLineup &home = Lineups[0];
    TTeam &club = Teams[static_cast<std::size_t>(RoundMatches[1].HomeTeam)];
    const int32_t taker = home.Players[4];
    club.SetPieceTaker = taker;
    {
        ScriptedRandom script{0};  // scores (Random(100) <= 2)
        EXPECT_EQ(FreeKick(home, 70).Taker, taker);
    }
    // A taker sent off is replaced for the free kick, and the replacement stored.
    Players[static_cast<std::size_t>(taker)].OnPitch = 0;
    {
        ScriptedRandom script{3, 0};  // slot 4 drawn: the taker himself, off the pitch
        EXPECT_EQ(FreeKick(home, 70).Taker, home.Players[10]);
        EXPECT_EQ(club.SetPieceTaker, home.Players[10]);
    }
    // Nobody on the pitch in slots 1..10: no taker, no goal, the club's taker unchanged.
    for (int slot = 1; slot <= 10; ++slot) Players[static_cast<std::size_t>(home.Players[slot])].OnPitch = 0;
    {
        ScriptedRandom script{3};
        EXPECT_EQ(FreeKick(home, 70).Taker, -1);
        EXPECT_EQ(script.Asked().size(), 1u);
        EXPECT_EQ(club.SetPieceTaker, home.Players[10]);
    }
}

TEST(MatchIncidents, ASetPieceTakerOutsideTheLineupNeverKicks) {
    enum class Kick { Free, ComputerPenalty, PenaltyAtAHumanSide };
    struct Case {
        const char *what;
        Kick kick;
        bool takerInLineup;
    };
    const Case cases[] = {
        {"free kick, taker in the eleven", Kick::Free, true},
        {"free kick, taker left out today", Kick::Free, false},
        {"computer penalty, taker in the eleven", Kick::ComputerPenalty, true},
        {"computer penalty, taker left out today", Kick::ComputerPenalty, false},
        {"penalty at a human side, taker in the eleven", Kick::PenaltyAtAHumanSide, true},
        {"penalty at a human side, taker left out today", Kick::PenaltyAtAHumanSide, false},
    };
    for (const Case &c : cases) {
        SetUpSmallMatch();
        TLineup &home = Lineups[0];
        TTeam &club = Teams[static_cast<std::size_t>(RoundMatches[1].HomeTeam)];
        // A centre-back of the club in neither the eleven nor the bench, still marked on the pitch from
        // his last match.
        const int32_t leftOut = 12;
        ASSERT_EQ(SlotOfPlayer(home, leftOut), 0);
        ASSERT_EQ(std::count(home.Bench.begin(), home.Bench.end(), leftOut), 0);
        Players[leftOut].OnPitch = 1;
        const int32_t stored = c.takerInLineup ? home.Players[4] : leftOut;
        club.SetPieceTaker = stored;
        // Slot 6 drawn when the stored taker cannot kick, then the kick goes in against a weak keeper.
        ScriptedRandom script{5, 0};
        int32_t taker = -1;
        if (c.kick == Kick::Free) taker = FreeKick(home, 10).Taker;
        if (c.kick == Kick::ComputerPenalty) taker = ComputerPenalty(home, 10, -1).Taker;
        if (c.kick == Kick::PenaltyAtAHumanSide) taker = ComputerKickerAgainstHuman(RoundMatches[1].HomeTeam, home);
        // A free kick draws the stand-in and keeps him; a penalty goes to the last outfield player.
        const int32_t standIn = c.kick == Kick::Free ? home.Players[6] : home.Players[10];
        EXPECT_EQ(taker, c.takerInLineup ? stored : standIn) << c.what;
        const bool storesStandIn = c.kick == Kick::Free && !c.takerInLineup;
        EXPECT_EQ(club.SetPieceTaker, storesStandIn ? standIn : stored) << c.what;
    }
}

TEST(MatchIncidents, AnInjuryFallsOnTheSquaresOfTheBallsZoneAsTheFouledSideSeesIt) {
    // Both sides in a 4-4-2: code 24 (slot 2) leads its attacking row 11, code 6 (slot 9) its own goal
    // row 2, code 16 (slot 6) its row 4 and code 14 (slot 5) its row 9.
    struct Case {
        int32_t side;
        int32_t ballZone;  // numbered from the home side
        int slot;
    };
    const Case cases[] = {
        {1, 11, 2}, {2, 2, 2},  // at the opponent's goal: a forward
        {1, 2, 9},  {2, 11, 9},  // at the own goal: a centre-back
        {1, 4, 6},  {2, 9, 6},  {1, 9, 5}, {2, 4, 5},
    };
    for (const Case &c : cases) {
        SetUpSmallMatch();
        jogos &m = RoundMatches[1];
        m.Possessor = c.side;
        m.BallZone = c.ballZone;
        m.EngineState = StateCardShown;
        m.Tick = 49;
        const int32_t hurt = Lineups[static_cast<std::size_t>(c.side - 1)].Players[c.slot];
        ScriptedRandom script{0, 0, 1};  // the row from its first entry, not the keeper, hurt
        PlayMatchTick(1);
        ASSERT_FALSE(DayEvents.empty()) << "side " << c.side << ", zone " << c.ballZone;
        EXPECT_EQ(DayEvents[0].Kind, EventInjury);
        EXPECT_EQ(DayEvents[0].Team, c.side == 1 ? m.HomeTeam : m.AwayTeam);
        EXPECT_EQ(DayEvents[0].Player, hurt) << "side " << c.side << ", zone " << c.ballZone;
        ExpectConsistent();
    }
}

namespace {
// A coach who takes the first substitute the injury dialog offers, and remembers the offer.
class InjuryCoach : public AutomaticMatchPrompts {
public:
    int32_t ChooseInjurySubstitute(const InjuryDialogRequest &request) override {
        ++injuryDialogs;
        offered = request.Candidates;
        return offered.empty() ? -1 : offered.front();
    }
    std::vector<int32_t> offered;
};
}  // namespace

TEST(MatchIncidents, AnInjuredPlayerOfAWatchedHumanSide) {
    struct Case {
        const char *what;
        bool keeper;       // the keeper is hurt (else the code-11 midfielder)
        bool emptyBench;
        std::size_t offered;
        bool sound;
    };
    const Case cases[] = {
        {"keeper hurt: only the bench keeper is offered", true, false, 1, false},
        {"outfield player hurt: every outfield substitute", false, false, 6, true},
        {"nobody left on the bench", false, true, 0, true},
    };
    for (const Case &c : cases) {
        SetUpSmallMatch();
        jogos &m = AwayFouledAt(StateCardShown);
        m.BallZone = c.keeper ? 11 : 8;  // the away side's own zones 2 (its goal) and 5
        TLineup &away = Lineups[1];
        Teams[static_cast<std::size_t>(m.AwayTeam)].Human = 1;
        if (c.emptyBench) away.Bench = {};
        const int32_t hurt = c.keeper ? away.Players[GoalkeeperSlot] : away.Players[3];
        auto coach = std::make_shared<InjuryCoach>();
        auto user = std::make_shared<AutomaticInteraction>();
        InstallMatchPort(coach);
        InstallUserPort(user);
        // The drawn entry, the keeper's 1-in-20 stand-in draw (taken when he is the one hurt), the injury.
        ScriptedRandom script{0, c.keeper ? 1 : 0, 1};
        PlayMatchTick(1);
        InstallMatchPort(nullptr);
        InstallUserPort(nullptr);
        ASSERT_EQ(DayEvents.at(0).Player, hurt) << c.what;
        EXPECT_EQ(coach->injuryDialogs, 1) << c.what;
        EXPECT_EQ(coach->offered.size(), c.offered) << c.what;
        EXPECT_EQ(!user->soundsPlayed.empty(), c.sound) << c.what;
        for (int32_t p : coach->offered)
            EXPECT_EQ(Players[static_cast<std::size_t>(p)].Position == 0, c.keeper) << c.what;
        if (c.emptyBench) {
            EXPECT_EQ(m.AwaySubsLeft, 0) << c.what;
            EXPECT_EQ(DayEvents.size(), 1u);
        } else {
            EXPECT_EQ(m.AwaySubsLeft, 2) << c.what;
            EXPECT_EQ(DayEvents.at(1).Value, coach->offered.front()) << c.what;
            EXPECT_EQ(InjurySubstituteChoice, coach->offered.front());
        }
        ExpectConsistent();
    }
}

TEST(MatchIncidents, ALateChangeWaitsWhileTheKeeperIsMissing) {
    struct Case {
        const char *what;
        bool forwardsOff;  // nobody left on the squares the computer takes off for a keeper
    };
    for (const Case c : {Case{"keeper brought on for the most advanced player", false},
                         Case{"nobody to take off: the bench keeper stays on the bench", true}}) {
        SetUpSmallMatch();
        jogos &m = RoundMatches[1];
        TLineup &home = Lineups[0];
        const int32_t benchKeeper = home.Bench[1];
        Players[static_cast<std::size_t>(home.Players[GoalkeeperSlot])].OnPitch = 0;
        Players[static_cast<std::size_t>(home.Players[7])].Energy = 50;  // a tired full-back
        if (c.forwardsOff)
            for (int slot = 1; slot <= 6; ++slot) Players[static_cast<std::size_t>(home.Players[slot])].OnPitch = 0;
        m.Possessor = 1;
        m.BallZone = 5;
        m.EngineState = StateRestart;
        m.Tick = 119;  // a tick on which the computer looks at its bench, late in the match
        ScriptedRandom script{99};  // the late change would be due
        PlayMatchTick(1);
        EXPECT_EQ(script.Asked().front(), 100) << c.what;
        if (c.forwardsOff) {
            EXPECT_EQ(home.Bench[1], benchKeeper) << c.what;
            EXPECT_EQ(m.HomeSubsLeft, 3) << c.what;
        } else {
            ASSERT_FALSE(DayEvents.empty()) << c.what;
            EXPECT_EQ(DayEvents[0].Kind, EventSubstitution);
            EXPECT_EQ(DayEvents[0].Value, benchKeeper);
            EXPECT_EQ(home.Players[GoalkeeperSlot], benchKeeper);
            EXPECT_EQ(home.Bench[1], -1);
        }
        ExpectConsistent();
    }
}

TEST(MatchIncidents, AGoalNobodyCanBeCreditedWithIsASave) {
    SetUpSmallMatch();
    jogos &m = RoundMatches[1];
    for (int32_t p : Lineups[0].Players) Players[static_cast<std::size_t>(p)].OnPitch = 0;
    Lineups[1].Goalkeeper = 0;
    m.Possessor = 1;
    m.BallZone = 11;
    m.EngineState = StateRestart;
    m.Tick = 40;
    // No foul, duel won, a shot, the keeper beaten, not an own goal; then every scorer search fails.
    ScriptedRandom script{99, 99, 0, 107, 50};
    EXPECT_EQ(PlayMatchTick(1), -1);
    EXPECT_EQ(m.HomeGoals, 0);
    EXPECT_EQ(m.Shots[1], 1);
    EXPECT_EQ(m.Possessor, 2);
    EXPECT_EQ(m.BallZone, 11);
    EXPECT_EQ(m.EngineState, StateKeeperHolds);
    EXPECT_TRUE(DayEvents.empty());
}

TEST(MatchIncidents, APenaltyNobodyCanKickIsNotTaken) {
    SetUpSmallMatch();
    jogos &m = AwayFouledAt(StateInjury);
    Teams[static_cast<std::size_t>(m.AwayTeam)].Human = 1;
    for (int32_t p : Lineups[1].Players) Players[static_cast<std::size_t>(p)].OnPitch = 0;
    auto coach = std::make_shared<PickingCoach>();
    InstallMatchPort(coach);
    ScriptedRandom script{95};
    PlayMatchTick(1);
    InstallMatchPort(nullptr);
    EXPECT_EQ(coach->penaltyDialogs, 0);
    EXPECT_EQ(m.PenaltiesTaken[2], 0);
    EXPECT_TRUE(DayEvents.empty());
}
