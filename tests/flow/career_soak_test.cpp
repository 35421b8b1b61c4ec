// Ten seasons through the day cycle with three human coaches whose port takes job offers and
// national-team invitations on a seeded coin and calls its squads up through the call-up's own
// rules: the coaches and human clubs stay consistent every day, a human national team's squad
// keeps its quotas, at most six national teams are human, and after each tournament every player
// it called up is back at his club with his loan as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "club/career_prompts.h"
#include "club/coach_hiring.h"
#include "club/national_teams.h"
#include "club/player_value.h"
#include "state/money.h"
#include "club/squad_rules.h"
#include "flow/day_cycle.h"
#include "flow/new_season_first_day.h"
#include "flow/results_view.h"
#include "match/match_day.h"
#include "season/season_rollover.h"
#include "state/tables.h"
#include "support/career_invariants.h"
#include "support/match_day_world.h"

namespace {
#ifdef __SANITIZE_ADDRESS__
constexpr int Seasons = 2;  // the sanitizer pass plays a shorter soak
#else
constexpr int Seasons = 10;
#endif

struct Away {
    int32_t club, loanStatus;
};

class CoinPort : public AutomaticCareerPrompts {
public:
    explicit CoinPort(uint32_t seed) : coin_(seed) {}
    int ChooseJobOffer(const JobOfferPrompt &) override {
        ++offers;
        return Flip() ? 0 : -1;
    }
    int32_t AnswerInvitation(const InvitationPrompt &prompt) override {
        // A team whose country can field a squad, so that its call-up is asked.
        for (const InvitationChoice &choice : InvitationChoices(prompt.Pot))
            if (choice.Enabled && CanFieldNationalSquad(choice.Country) && Flip()) return choice.Team;
        return -1;
    }
    bool PickCallUp(int32_t position) override {
        const int32_t team = GameState.HumanNationalTeams[position];
        CallUpSelection selection;
        // The players as the search lists them, from the front or, on the coin, from the back; the
        // quotas stop the selection at 3 goalkeepers and 20 outfield players.
        std::vector<int32_t> found = SearchCallUpCandidates(team, {});
        if (Flip()) std::reverse(found.begin(), found.end());
        for (int32_t p : found) selection.Add(p);
        if (!selection.OkEnabled()) return false;
        for (int32_t p : selection.Players())
            away[p] = {Players[static_cast<std::size_t>(p)].Team, Players[static_cast<std::size_t>(p)].LoanStatus};
        if (!CommitCallUp(team, selection.Players()).Done) return false;
        ++callUps;
        return true;
    }
    bool Flip() { return coin_() % 2 == 0; }

    std::map<int32_t, Away> away;
    int offers = 0, callUps = 0, invitations = 0;

private:
    std::mt19937 coin_;
};

void ExpectHumanSquadsWithinQuotas() {
    for (int k = 1; k <= GameState.NationalHumanCount && k <= 6; ++k) {
        const int32_t team = GameState.HumanNationalTeams[k];
        int keepers = 0, outfield = 0;
        for (const TPlayer &p : Players)
            if (p.Team == team) ++(p.Position == 0 ? keepers : outfield);
        if (keepers + outfield == 0) continue;  // knocked out and back home, or not called up
        EXPECT_TRUE(keepers >= 2 && keepers <= 3) << "team " << team << ": " << keepers;
        EXPECT_TRUE(outfield >= 18 && outfield <= 20) << "team " << team << ": " << outfield;
    }
}

// Each human club coach is invited with a chance, from a pot of the coin's, as the between-round
// events do it; the invitation is answered through the port.
void InviteHumanCoaches(CoinPort &port) {
    for (int k = 1; k <= 6; ++k) {
        const int32_t coach = GameState.HumanCoaches[k];
        if (coach < 0 || GameState.NationalHumanCount >= 6 || !port.Flip()) continue;
        for (int32_t pot = 1; pot <= 4; ++pot) {
            const int32_t team = CareerPort().AnswerInvitation({.Coach = coach, .Pot = pot, .Kind = 7});
            if (team >= 0 && AcceptInvitation(coach, team).Done) {
                ++port.invitations;
                break;
            }
        }
    }
}
}  // namespace

TEST(CareerSoak, TenSeasonsOfOffersInvitationsAndCallUpsKeepEverythingTrue) {
    StartMatchDaySeason(20);
    // As the world build and the season have it: every club's coach is employed there, and every
    // player has his market value (the call-up lists none worth 1 000 or less).
    for (int32_t p = 1; p < static_cast<int32_t>(Players.size()); ++p)
        if (Players[p].Team >= 0) Players[p].MarketValue = UnitsToCurrency(ComputeMarketValue(p));
    for (int t = 0; t < GameState.ClubCount; ++t)
        if (Teams[t].Coach >= 0) Coaches[static_cast<std::size_t>(Teams[t].Coach)].Employed = 1;
    for (int k = 0; k < 3; ++k) {
        TCoach human;
        human.Name.assign("Human " + std::to_string(k));
        human.Human = 1;
        human.Team = -1;
        human.PreviousTeam = -1;
        Coaches.push_back(human);
        const int32_t coach = static_cast<int32_t>(Coaches.size()) - 1;
        GameState.HumanCoaches[k + 1] = coach;
        const int club = 3 + 7 * k;
        ReleaseCoach(club, Teams[club].Coach);
        HireCoach(club, coach);
    }
    auto port = std::make_shared<CoinPort>(20);
    std::shared_ptr<CareerPrompts> previous = InstallCareerPort(port);
    GameState.CurrentKind = 0;
    ScreenRequest next = ContinueAfterDay();
    const int first = GameState.Season;
    for (int s = 0; s < Seasons; ++s) {
        SCOPED_TRACE(GameState.Season);
        InviteHumanCoaches(*port);
        int days = 0;
        while (next.Screen != ScreenId::SeasonSummary && days <= CalendarDays) {
            BuildTodaysComputerLineups();
            PlayMatchDayAtOnce();
            SettleTablesOfTheDay();
            const bool tournamentEnds = TournamentJustEnded;
            next = ContinueAfterDay();
            ++days;
            ExpectCareerInvariants("day " + std::to_string(GameState.CurrentDay));
            ExpectHumanSquadsWithinQuotas();
            EXPECT_LE(GameState.NationalHumanCount, 6);
            if (tournamentEnds) {
                EXPECT_TRUE(CallUpReturns.empty());
                for (const auto &[player, was] : port->away) {
                    EXPECT_EQ(Players[player].Team, was.club) << "player " << player;
                    EXPECT_EQ(Players[player].LoanStatus, was.loanStatus) << "player " << player;
                }
                port->away.clear();
            }
            if (HasFailure()) break;
        }
        ASSERT_EQ(next.Screen, ScreenId::SeasonSummary);
        StartNewSeason();
        next = OpenFirstDayOfNewSeason();
        ExpectCareerInvariants("first day");
        if (HasFailure()) break;
    }
    InstallCareerPort(previous);
    EXPECT_EQ(GameState.Season, first + Seasons);
    EXPECT_GT(port->offers, 0) << "the soak met the career's questions";
    RecordProperty("offers", port->offers);
    RecordProperty("invitations", port->invitations);
    RecordProperty("callUps", port->callUps);
}
