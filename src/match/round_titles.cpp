/*
 * Builds the heading of a section from language texts and the stage counters in GameState.
 * SectionTitles picks the builder by kind; the league, cup and continental builders also return
 * the round part on its own. Stage names are consecutive texts, so each knock-out title adds its
 * phase to a base chosen to make the last stage land on text 217, the final.
 */
#include "match/round_titles.h"

#include "season/calendar.h"
#include "state/language.h"
#include "state/table_rows.h"
#include "state/tables.h"
#include "state/text_lookups.h"

namespace {
std::u16string T(int n) { return GetLanguageText(n); }

std::u16string Number(int32_t n) {
    const std::string digits = std::to_string(n);
    return std::u16string(digits.begin(), digits.end());
}

// The word for a round and its number, always with a blank between them.
std::u16string RoundWord(int32_t number) { return T(209) + u" " + Number(number); }

int32_t LeagueCountry(int32_t section) {
    const TLeague *league = RowAt(Leagues, section);
    // -1 stands for a section without a league row.
    return league ? league->Country : -1;
}

RoundTitles LeagueTitles(int32_t section) {
    const std::u16string round = u" - " + RoundWord(GetLeagueRoundNumber(GameState.LeagueRound, GameState.LeagueTurn));
    return {GetLeagueName(LeagueCountry(section)) + round, round};
}

RoundTitles CupTitles(int32_t section) {
    // Phase 1 gives text 213 and phase 5 text 217.
    const std::u16string stage = u" - " + T(212 + GameState.CupPhase) + u" - " + GetLegText(GameState.CupLeg);
    return {GetCupName(LeagueCountry(section)) + stage, stage};
}

RoundTitles ContinentalTitles(int32_t kind, int32_t section) {
    const bool cup1 = kind == 4;
    const std::u16string zone = section == 1 ? T(cup1 ? 222 : 223) : T(cup1 ? 220 : 221);
    const int32_t round = cup1 ? GameState.Cup1Round : GameState.Cup2Round;
    const int32_t turn = cup1 ? GameState.Cup1Turn : GameState.Cup2Turn;
    const int32_t leg = cup1 ? GameState.Cup1Leg : GameState.Cup2Leg;
    // Group rounds are numbered from round and turn together and name no leg; from round 4 on, the
    // stage text and the leg take their place.
    if (round <= 3) {
        const std::u16string number = RoundWord(GetGroupRoundNumber(round, turn));
        return {zone + u" - " + number, u" -  - " + number};
    }
    const std::u16string stage = u" - " + T(210 + round) + u" - " + GetLegText(leg);
    return {zone + stage, stage};
}

RoundTitles NationalTitles(int32_t kind) {
    const int32_t phase = GameState.NationalPhase;
    const std::u16string name = T(kind == 7 ? 326 : kind == 8 ? 327 : 328);
    if (phase <= 3) return {name + u" - " + RoundWord(phase), {}};
    // The knock-out stages: the world tournament starts at its round of 16, the others at their
    // quarter-finals.
    const int32_t text = kind == 7 ? 210 + phase : 211 + phase;
    return {name + u" - " + T(text), {}};
}
}  // namespace

RoundTitles SectionTitles(int32_t kind, int32_t section) {
    switch (kind) {
        case 0: return {T(212), {}};
        case 1: return LeagueTitles(section);
        case 2: return CupTitles(section);
        case 4:
        case 6: return ContinentalTitles(kind, section);
        // Phases 1 to 3 give texts 215 to 217.
        case 5: return {T(224) + u" - " + T(214 + GameState.ClubWorldCupPhase), {}};
        case 7:
        case 8:
        case 9: return NationalTitles(kind);
        default: return {};
    }
}
