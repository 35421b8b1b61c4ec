// The season summary's rows.
#include "flow/season_summary_view.h"

#include "state/codepage.h"
#include "state/competition_registry.h"
#include "state/language.h"
#include "state/tables.h"
#include "state/text_lookups.h"
#include "tables/history_writers.h"

namespace {
// Country 29 also stands in for the current club's country when no club is set. Both values serve
// as lookup keys that select a continental cup in InternationalSummary.
constexpr int HomeCountry = 29, EuropeanLookupCountry = 3;
// Each row holds champion then runner-up for division after division, so its eight entries cover
// four divisions. A league's DivisionCount must not exceed 4.
constexpr int64_t DivisionPrizes[2][8] = {
    {7000000, 3500000, 2500000, 2000000, 1500000, 1000000, 750000, 500000},  // 20-club divisions
    {5000000, 3500000, 2500000, 2000000, 1500000, 1000000, 750000, 500000},  // 10-club divisions
};

bool IsTeam(int team) { return team >= 0 && team < static_cast<int>(Teams.size()); }
bool IsCoach(int coach) { return coach >= 0 && coach < static_cast<int>(Coaches.size()); }
std::u16string TeamName(int team) {
    return IsTeam(team) ? Cp1252ToUtf16(Teams[static_cast<std::size_t>(team)].Name.view()) : std::u16string{};
}
std::u16string CoachName(int coach) {
    return IsCoach(coach) ? Cp1252ToUtf16(Coaches[static_cast<std::size_t>(coach)].Name.view()) : std::u16string{};
}
std::u16string PlayerName(int player) {
    return player >= 0 && player < static_cast<int>(Players.size())
               ? Cp1252ToUtf16(Players[static_cast<std::size_t>(player)].Name.view())
               : std::u16string{};
}
std::u16string Number(int64_t n) { return Utf8ToUtf16(std::to_string(n)); }
std::u16string Prize(int64_t amount) { return u" ($" + SpaceGroupedAmount(amount) + u")"; }

// The placing row of a competition's place in a season; -1 when none.
int FindHistoryPlace(int country, int place, int season, int kind) {
    // A competition number of 0 or less counts as none. The walk returns the first matching row,
    // and PlacingRow takes the -1 as it is.
    const int competition = FindCompetition(kind, country, 1);
    if (competition <= 0) return -1;
    for (std::size_t p = 0; p < Placings.size(); ++p)
        if (Placings[p].Season == season && Placings[p].Competition == competition && Placings[p].Place == place)
            return static_cast<int>(p);
    return -1;
}

void AddTopScorer(std::vector<SummaryRow> &rows, int competition, int season, const std::u16string &prize) {
    // A missing competition, record or row adds nothing, so a block may end without a scorer line.
    if (competition <= 0) return;
    const int row = FindTopScorerRecord(competition, season);
    if (row < 0 || row >= static_cast<int>(TopScorers.size())) return;
    const TTopScorer &t = TopScorers[static_cast<std::size_t>(row)];
    // The prize goes inside the closing bracket, so callers pass it with its own leading separator
    // or empty. Club stays -1 and the row shows no crest.
    rows.push_back({5, PlayerName(t.Player) + u" (" + TeamName(t.Team) + u" - " + Number(t.Goals) + u" " +
                           GetLanguageText(392) + prize + u")",
                    -1});
}

// A champion or runner-up row from a placing, the text empty when the placing is missing.
SummaryRow PlacingRow(int icon, int placing, const std::u16string &prize) {
    // The icon is set before the checks, so a missing placing or an invalid team still gives a row
    // with its icon but no text or crest.
    SummaryRow row{icon, {}, -1};
    if (placing < 0) return row;
    const TPlacing &p = Placings[static_cast<std::size_t>(placing)];
    if (!IsTeam(p.Team)) return row;
    row.Club = p.Team;
    row.Text = TeamName(p.Team) + u" - " + CoachName(p.Coach) + prize;
    return row;
}
}  // namespace

std::u16string SpaceGroupedAmount(int64_t amount) {
    // Grouping works on the digits without the sign. Blanks go in from the right, so the positions
    // still to come stay valid: 7000000 has 7 digits, gets a blank at 4, then at 1, giving "7 000
    // 000". Stopping at 0 keeps 500000 from starting with a blank.
    std::u16string digits = Number(amount < 0 ? -amount : amount);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), u" ");
    return amount < 0 ? u"-" + digits : digits;
}

int32_t DefaultSummaryLeague() {
    const int club = GameState.CurrentClub;
    const int country = IsTeam(club) ? Teams[static_cast<std::size_t>(club)].Country : HomeCountry;
    const int league = FindLeagueOfCountry(country);
    // Index 0 is returned even when the league table is empty; NationalSummary checks the range
    // and then gives no rows.
    return league >= 0 && league < static_cast<int>(Leagues.size()) ? league : 0;
}

std::vector<SummaryRow> NationalSummary(int32_t league, int32_t season) {
    std::vector<SummaryRow> rows;
    if (league < 0 || league >= static_cast<int>(Leagues.size())) return rows;
    const TLeague &l = Leagues[static_cast<std::size_t>(league)];
    const int country = l.Country;
    const auto &prizes = DivisionPrizes[GameState.LeagueFormat == 2 ? 0 : 1];
    for (int d = 1; d <= l.DivisionCount; ++d) {
        // The division headers are consecutive language texts: division 1 uses text 35, division 2
        // text 36.
        rows.push_back({0, GetLanguageText(34 + d), -1});
        for (int place = 1; place <= 2; ++place) {
            SummaryRow row{place, {}, -1};
            const int team = GetPlacingTeam(country, place, season, 1, d);
            if (IsTeam(team)) {
                // The coach is looked up by the same keys as the team, not taken from a placing
                // row, so PlacingRow is not used for divisions.
                const int coach = GetTitleCoach(country, place, season, 1, d);
                row.Club = team;
                // Division 2's champion has index (2 - 1) * 2 + 1 - 1 = 2, which is 2 500 000 in
                // both formats.
                row.Text = TeamName(team) + u" - " + CoachName(coach) + Prize(prizes[(d - 1) * 2 + place - 1]);
            }
            // The row is added even without a team, so each division keeps its champion and
            // runner-up lines.
            rows.push_back(std::move(row));
        }
        AddTopScorer(rows, FindCompetition(1, country, d), season, d == 1 ? u" - $1 500 000" : u"");
    }
    if (GameState.NationalCupsOn) {
        rows.push_back({0, GetCupName(country), -1});
        rows.push_back(PlacingRow(1, FindHistoryPlace(country, 1, season, 2), u"($4 000 000)"));
        rows.push_back(PlacingRow(2, FindHistoryPlace(country, 2, season, 2), u"($2 000 000)"));
        AddTopScorer(rows, FindCompetition(2, country, 0), season, u"");
    }
    return rows;
}

std::vector<SummaryRow> InternationalSummary(int32_t season) {
    struct Block {
        int Kind, Header, Country;
        int64_t Champion, RunnerUp;
    };
    // The order here is the order on screen. Header is a language text number, and Country goes
    // unchanged into the competition lookup.
    std::vector<Block> blocks = {{5, 224, -1, 5000000, 3000000},
                                 {4, 222, HomeCountry, 5000000, 3000000},
                                 {4, 220, EuropeanLookupCountry, 7000000, 4000000}};
    if (GameState.ContinentalCup2On) {
        blocks.push_back({6, 223, HomeCountry, 3000000, 1500000});
        blocks.push_back({6, 221, EuropeanLookupCountry, 3000000, 1500000});
    }
    std::vector<SummaryRow> rows;
    for (const Block &b : blocks) {
        rows.push_back({0, GetLanguageText(b.Header), -1});
        for (int place = 1; place <= 2; ++place) {
            const int placing = FindHistoryPlace(b.Country, place, season, b.Kind);
            // Unlike in the national summary, a missing placing leaves out the whole row; the
            // block's header still stands.
            if (placing >= 0) rows.push_back(PlacingRow(place, placing, Prize(place == 1 ? b.Champion : b.RunnerUp)));
        }
        AddTopScorer(rows, FindCompetition(b.Kind, b.Country, 0), season, u"");
    }
    return rows;
}
