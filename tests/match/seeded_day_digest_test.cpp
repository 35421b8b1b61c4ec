// Seeded league days played as the game plays a day nobody watches, through both ways of setting a
// section up: from the line-ups the clubs were given today, with the teams' player lists kept for
// the whole day as the match day keeps them, and by the headless driver, which picks the line-ups
// itself and is handed no lists. Each match is followed by its ratings and its players' recovery.
// Everything the days leave behind is read back as digests: every event row and match slot of
// every section, every line-up, rating and statistics row, every field of every player and team,
// and the generator's state after the last draw.
//
// The digests were recorded from this very run. Work that only makes a day cheaper must leave every
// one of them as it is; a change to a rule of the match day changes some of them, and then they are
// recorded again on purpose.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "club/team_players.h"
#include "match/ai_lineups.h"
#include "match/engine_state.h"
#include "match/headless_match.h"
#include "match/player_ratings.h"
#include "match/player_recovery.h"
#include "state/random.h"
#include "state/tables.h"
#include "support/league_season.h"

namespace {
constexpr int DaysOfEachSetUp = 3;

// FNV-1a over the bytes of records; the records have no byte that is not a member.
class Digest {
public:
    template <typename Row>
    void Add(const std::vector<Row> &rows) {
        const auto bytes = std::as_bytes(std::span(rows));
        for (std::byte b : bytes) value_ = (value_ ^ static_cast<uint64_t>(b)) * 0x100000001B3ULL;
    }
    uint64_t Value() const { return value_; }

private:
    uint64_t value_ = 0xCBF29CE484222325ULL;
};

// What the days went through, so that the digests are known to cover it.
struct DayCounts {
    int matches = 0;
    int substitutions = 0;
    int injuries = 0;
    int sendingsOff = 0;
    int exhausted = 0;  // young players who played and end below 20: their recovery is drawn
};

struct DayDigests {
    Digest events, slots, lineups;
    DayCounts counts;
    std::map<std::string, uint64_t> Values() const {
        std::map<std::string, uint64_t> values{{"events", events.Value()}, {"slots", slots.Value()},
                                               {"lineups", lineups.Value()}};
        const auto add = [&](const char *name, const auto &table) {
            Digest d;
            d.Add(table);
            values[name] = d.Value();
        };
        add("starter ratings", StarterRatings);
        add("substitute ratings", SubstituteRatings);
        add("player seasons", PlayerSeasons);
        add("competition goals", CompetitionGoals);
        add("competition games", CompetitionGames);
        add("players", Players);
        add("teams", Teams);
        values["random"] = RandomState();
        return values;
    }
};

void BuildSeededWorld(uint64_t seed) {
    StartLeagueSeasonWithSquads(seed);
    // Older players tire and get hurt more, and some start the days tired: substitutions, injuries
    // and young players left exhausted (whom their computer clubs' recovery draws for) come in.
    for (std::size_t p = 1; p < Players.size(); ++p) {
        Players[p].Age = 19 + static_cast<int32_t>(p % 37);
        Players[p].Energy = 20 + static_cast<int32_t>(p * 7 % 81);
    }
}

void FinishSection(DayDigests &digests) {
    GiveSlotsTheirLeagueCompetitions();
    PlaySection();
    DayCounts &counts = digests.counts;
    counts.matches += RoundMatchCount;
    for (const TMatchEvent &e : DayEvents) {
        counts.substitutions += e.Kind == EventSubstitution || e.Kind == EventInjurySubstitution;
        counts.injuries += e.Kind == EventInjury;
        counts.sendingsOff += e.Kind == EventCard && e.Value != CardCaution;
    }
    for (const TPlayer &p : Players)
        counts.exhausted += p.Team >= 0 && p.PlayedThisRound && p.Age < 27 && p.Energy < 20;
    for (int32_t slot = 1; slot <= RoundMatchCount; ++slot) {
        MatchReports.emplace_back();
        const auto report = static_cast<int32_t>(MatchReports.size()) - 1;
        RecordStarterRatings(report, slot);
        RecordSubstituteRatings(report, slot);
        RecoverMatchPlayers(slot);
    }
    digests.events.Add(DayEvents);
    digests.slots.Add(RoundMatches);
    digests.lineups.Add(Lineups);
}

// One league day, forty matches to a section; the line-ups from the day's selection or, with
// headless, picked by the driver for each section.
void PlayLeagueDay(int day, bool headless, DayDigests &digests) {
    std::optional<TeamPlayersScope> dayLists;
    if (!headless) dayLists.emplace();
    GameState.CurrentDay = day;
    GameState.CurrentKind = 1;
    ResetRoundTables();
    if (!headless) SelectAiLineups();
    const std::vector<THeadlessFixture> matches = LeagueMatchesOn(Calendar[day].Date);
    for (std::size_t first = 0; first < matches.size(); first += MaxRoundMatches) {
        const auto section = std::span(matches).subspan(first);
        headless ? SetUpHeadlessSection(section) : SetUpSectionOfTodaysLineups(section);
        FinishSection(digests);
    }
}

struct SeededDays {
    std::map<std::string, uint64_t> digests;
    DayCounts counts;
};

SeededDays PlaySeededDays(uint64_t seed) {
    BuildSeededWorld(seed);
    DayDigests digests;
    int played = 0;
    for (int day = 1; day <= CalendarDays && played < 2 * DaysOfEachSetUp; ++day)
        if (Calendar[day].Kind == 1) PlayLeagueDay(day, played++ >= DaysOfEachSetUp, digests);
    return {digests.Values(), digests.counts};
}
}  // namespace

TEST(SeededDayDigest, EveryEventRatingStatisticAndPlayerFieldAsRecorded) {
    const std::map<std::string, uint64_t> recorded = {
        {"events", 0x6C72C69C6319E9D4ULL},
        {"slots", 0x4F7642C8A346E575ULL},
        {"lineups", 0x6DB62F44F5D29DA4ULL},
        {"starter ratings", 0x15B95B36F5E24EC3ULL},
        {"substitute ratings", 0x5CD5D22DCAAD9A1AULL},
        {"player seasons", 0xC000C7D8392E0040ULL},
        {"competition goals", 0xC10296333786CA4CULL},
        {"competition games", 0x82A276DA5D03066AULL},
        {"players", 0xE0DC2BC727DF6270ULL},
        {"teams", 0x871F0192E95DA937ULL},
        {"random", 0xABE8850A70AE57B3ULL},
    };
    const SeededDays first = PlaySeededDays(2010);
    EXPECT_EQ(first.counts.matches, 2 * DaysOfEachSetUp * 80);
    EXPECT_GT(first.counts.substitutions, 1000);
    EXPECT_GT(first.counts.injuries, 10);
    EXPECT_GT(first.counts.sendingsOff, 10);
    EXPECT_GT(first.counts.exhausted, 20);
    for (const auto &[name, value] : first.digests) EXPECT_EQ(value, recorded.at(name)) << name;
    // Nothing a run leaves behind changes the next one.
    EXPECT_EQ(PlaySeededDays(2010).digests, first.digests);
}
