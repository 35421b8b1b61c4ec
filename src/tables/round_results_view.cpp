/*
 * Turns the global Fixtures into the rows of a round list. RoundResults copies the matching
 * fixtures in table order and then inserts the header rows that Headers places by competition kind
 * and league format. RoundChoices builds the round and leg pairs a chooser can offer, and
 * RoundChoiceIndex finds a pair's position in that list again.
 */
#include "tables/round_results_view.h"

#include "state/codepage.h"
#include "state/language.h"
#include "state/tables.h"
#include "state/text_format.h"

namespace {
bool IsTeam(int32_t team) { return team >= 0 && team < static_cast<int32_t>(Teams.size()); }
std::u16string TeamName(int32_t team) {
    return IsTeam(team) ? Cp1252ToUtf16(Teams[static_cast<std::size_t>(team)].Name.view()) : std::u16string{};
}
std::u16string Number(int64_t n) { return Utf8ToUtf16(std::to_string(n)); }

// (row, text) of each header, in the order they are inserted.
std::vector<std::pair<std::size_t, std::u16string>> Headers(int kind) {
    std::vector<std::pair<std::size_t, std::u16string>> headers;
    if (kind == 1) {
        // A header's place counts the headers inserted before it, so the step is the matches of a
        // division plus one. In format 2 that is 10 + 1, giving places 0, 11, 22 and 33.
        const std::size_t step = GameState.LeagueFormat == 2 ? 11 : 6;
        for (std::size_t d = 0; d < 4; ++d) headers.emplace_back(d * step, GetLanguageText(35 + static_cast<int>(d)));
    } else {
        // Each group has two matches a round and one header, hence the 3: the third group (g = 2)
        // has its header at place 6.
        for (std::size_t g = 0; g < 8; ++g)
            headers.emplace_back(g * 3, GetLanguageText(477) + u" " + Number(static_cast<int64_t>(g) + 1));
    }
    return headers;
}
}  // namespace

std::vector<RoundChoice> RoundChoices(int kind) {
    const int32_t perLeg = kind == 1 ? (GameState.LeagueFormat == 2 ? 19 : 9) : 3;
    std::vector<RoundChoice> choices;
    // The shown number runs on across the legs: with 9 rounds a leg, round 1 of leg 2 is number
    // 10.
    for (int32_t leg = 1; leg <= 2; ++leg)
        for (int32_t round = 1; round <= perLeg; ++round)
            choices.push_back({round, leg, static_cast<int32_t>(choices.size()) + 1});
    return choices;
}

int32_t RoundChoiceIndex(const std::vector<RoundChoice> &choices, int32_t round, int32_t leg) {
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (choices[i].Round == round && choices[i].Leg == leg) return static_cast<int32_t>(i);
    return -1;
}

std::vector<RoundResultRow> RoundResults(int kind, int32_t region, int32_t round, int32_t leg) {
    std::vector<RoundResultRow> rows;
    for (std::size_t i = 0; i < Fixtures.size(); ++i) {
        const TFixture &f = Fixtures[i];
        if (f.Region != region || f.Kind != kind || f.Round != round || f.Leg != leg) continue;
        RoundResultRow row;
        row.Fixture = f.Played ? static_cast<int32_t>(i) : UnplayedRow;
        row.Home = IsTeam(f.HomeTeam) ? f.HomeTeam : -1;
        row.Away = IsTeam(f.AwayTeam) ? f.AwayTeam : -1;
        row.HomeName = TeamName(f.HomeTeam);
        row.AwayName = TeamName(f.AwayTeam);
        row.Score = f.Played ? Number(f.HomeGoals) + u" x " + Number(f.AwayGoals) : u"x";
        if (f.Played) {
            row.Attendance = Utf8ToUtf16(FormatNumber(f.Attendance));
            row.Income = FormatNumberWide(f.Income);
        }
        rows.push_back(std::move(row));
    }
    for (auto &[at, text] : Headers(kind)) {
        // Places rise, so the first one without a match behind it ends the loop. Five matches
        // become six rows after the header at 0, and the next header, at 6, is dropped.
        if (rows.size() <= at) break;
        RoundResultRow header;
        header.Header = text;
        rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(at), std::move(header));
    }
    return rows;
}
