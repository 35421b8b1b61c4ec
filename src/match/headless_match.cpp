/*
 * Fills the round's match slots and plays them tick by tick without a screen. Line-ups must be
 * built before the slots are set up, because a slot takes its line-up indexes from the teams, and
 * the slot count must be set before players are copied or ticks are played. Everything passes
 * through the shared RoundMatches and RoundMatchCount, so a later set-up overwrites the results.
 */
#include "match/headless_match.h"

#include <algorithm>

#include "club/team_players.h"
#include "match/ai_lineups.h"
#include "match/engine_access.h"
#include "match/engine_state.h"
#include "match/match_tick.h"

namespace {
constexpr int32_t NormalTimeTicks = 182;
constexpr int32_t LatestTick = 190;

// A section holds as many matches as the round has slots; the rest wait for the next one.
std::span<const THeadlessFixture> FirstSection(std::span<const THeadlessFixture> fixtures) {
    // Nothing here remembers the fixtures cut off, so the caller has to pass them again.
    return fixtures.first(std::min<std::size_t>(fixtures.size(), MaxRoundMatches));
}
}  // namespace

void SetUpMatchSlot(int32_t slot, int32_t home, int32_t away) {
    jogos &match = RoundMatches.at(static_cast<std::size_t>(slot));
    // The slot is wiped before the teams are checked, so an unknown team leaves it blank and not
    // holding the previous match.
    match = jogos{};
    const TTeam *h = TeamRecord(home);
    const TTeam *a = TeamRecord(away);
    if (!h || !a) return;
    // CurrentKind must be set before this call, since it decides which substitution allowance both
    // sides get.
    const int32_t subs = GameState.CurrentKind == 0 ? FriendlySubstitutionsAllowed : SubstitutionsAllowed;
    match.HomeDivision = h->Division;
    match.HomeTeam = home;
    match.AwayTeam = away;
    match.HomeLineup = h->LineupIndex;
    match.AwayLineup = a->LineupIndex;
    match.HomeSubsLeft = subs;
    match.AwaySubsLeft = subs;
    match.FixtureIndex = -1;
}

void CopyLineupsIntoSlots() {
    for (int32_t slot = 1; slot <= RoundMatchCount; ++slot) {
        jogos &match = RoundMatches.at(static_cast<std::size_t>(slot));
        const TLineup *home = LineupRow(match.HomeLineup);
        const TLineup *away = LineupRow(match.AwayLineup);
        if (!home || !away) continue;
        for (int j = 1; j <= StarterCount; ++j) {
            match.HomePlayers[j] = home->Players[j];
            match.AwayPlayers[j] = away->Players[j];
            match.HomePositions[j] = home->Positions[j];
            match.AwayPositions[j] = away->Positions[j];
        }
    }
}

void SetUpSectionOfTodaysLineups(std::span<const THeadlessFixture> fixtures) {
    ResetSectionTables();
    const std::span<const THeadlessFixture> section = FirstSection(fixtures);
    for (std::size_t k = 0; k < section.size(); ++k)
        SetUpMatchSlot(static_cast<int32_t>(k) + 1, section[k].Home, section[k].Away);
    // CopyLineupsIntoSlots walks up to this count, so it has to be set first.
    RoundMatchCount = static_cast<int32_t>(section.size());
    CopyLineupsIntoSlots();
}

void SetUpHeadlessSection(std::span<const THeadlessFixture> fixtures) {
    ResetRoundTables();
    {
        // Each line-up reads its club's squad three times; without the lists every read is a scan of
        // all players. Inside a caller's scope (a whole day) this one costs nothing.
        TeamPlayersScope teamPlayers;
        for (const THeadlessFixture &f : FirstSection(fixtures)) {
            BuildAiLineup(f.Home);
            BuildAiLineup(f.Away);
        }
    }
    SetUpSectionOfTodaysLineups(fixtures);
}

void PlaySection() {
    // All matches play a tick before any moves to the next. Up to 182 every slot takes part, then
    // only those whose LastTick reaches that far: with LastTick 185 a match also plays 183, 184
    // and 185.
    for (int32_t tick = 1; tick <= LatestTick; ++tick)
        for (int32_t slot = 1; slot <= RoundMatchCount; ++slot)
            if (tick <= NormalTimeTicks || RoundMatches[static_cast<std::size_t>(slot)].LastTick >= tick)
                PlayMatchTick(slot);
}

void PlayHeadlessMatches(std::span<const THeadlessFixture> fixtures) {
    // The flag stays on after the call. InjuryCheck reads it and lets the computer choose
    // substitutes for human clubs too, so no dialog opens.
    InstantSimulation = true;
    SetUpHeadlessSection(fixtures);
    PlaySection();
}

jogos PlayHeadlessMatch(int32_t home, int32_t away) {
    const THeadlessFixture fixture{home, away};
    PlayHeadlessMatches(std::span<const THeadlessFixture>(&fixture, 1));
    // The slot is returned by value, so the caller's result outlives the next set-up.
    return RoundMatches.at(1);
}
