/*
 * Ranks coaches and lists their titles, reading shared tables without changing them. The ranking
 * takes its title counts and prestige from each coach's own record, sorts plain numeric rows and
 * then adds names and places. The title summary and the title list instead go through Placings and
 * pick the rows where the coach finished first. The summary counts by kind, division, country and
 * zone before writing text, while the list groups the same kind of rows by competition.
 */
#include "tables/coach_rankings.h"

#include <array>
#include <map>

#include "state/competition_registry.h"
#include "state/language.h"
#include "state/record_sort.h"
#include "state/tables.h"
#include "state/text_lookups.h"
#include "tables/history_text.h"

namespace {
bool IsCompetitionIndex(int32_t competition) {
    return competition >= 0 && competition < static_cast<int32_t>(Competitions.size());
}

TCoachRankRow RankRowOf(int32_t coach, bool world) {
    const TCoach &c = Coaches[static_cast<std::size_t>(coach)];
    // The values are given by position, so their order must match the fields of TCoachRankRow:
    // titles of kinds 1, 2, 4, 5 and 6, then points, then club.
    return {coach,        c.Titles[1], c.Titles[2], c.Titles[4], c.Titles[5], c.Titles[6],
            world ? c.PrestigeNoState : c.Prestige, c.Team};
}

// The title counts of the placings' champion rows of one coach.
struct TitleCounts {
    // The kind itself is the index, so slots 0 and 1 stay zero; league titles go to ByDivision
    // instead.
    std::array<int32_t, 10> ByKind{};        // kinds 2..9
    std::array<int32_t, 5> ByDivision{};     // league divisions 1..4
    std::map<int32_t, int32_t> FirstDivisionByCountry;
    std::array<std::array<int32_t, 2>, 7> ByZone{};  // kinds 4 and 6, zone 0 or 1
};

TitleCounts CountCoachTitles(int32_t coach) {
    TitleCounts counts;
    for (const TPlacing &p : Placings) {
        // The competition index is checked before it is used to read Competitions, so a placing
        // without a known competition is left out of the summary.
        if (p.Coach != coach || p.Place != 1 || !IsCompetitionIndex(p.Competition)) continue;
        const TCompetition &c = Competitions[static_cast<std::size_t>(p.Competition)];
        if (c.Kind == 1) {
            if (c.DivisionOrZone < 1 || c.DivisionOrZone > 4) continue;
            ++counts.ByDivision[static_cast<std::size_t>(c.DivisionOrZone)];
            // The country split covers first-division titles only. A title whose team or country
            // is out of range still counts in ByDivision, so the split can add up to less than the
            // total.
            if (c.DivisionOrZone == 1 && IsTeamIndex(p.Team)) {
                const int32_t country = Teams[static_cast<std::size_t>(p.Team)].Country;
                if (country >= 0 && country <= 202) ++counts.FirstDivisionByCountry[country];
            }
        } else if (c.Kind >= 2 && c.Kind <= 9) {
            ++counts.ByKind[static_cast<std::size_t>(c.Kind)];
            // A cup title outside zones 0 and 1 is counted by kind but in neither zone, so it gets
            // no zone line.
            if ((c.Kind == 4 || c.Kind == 6) && (c.DivisionOrZone == 0 || c.DivisionOrZone == 1))
                ++counts.ByZone[static_cast<std::size_t>(c.Kind)][static_cast<std::size_t>(c.DivisionOrZone)];
        }
    }
    return counts;
}

void AddLine(std::u16string &text, const std::u16string &caption, int32_t count) {
    // A count of zero writes nothing, which keeps the summary down to titles actually won.
    if (count > 0) text += caption + u":" + NumberText(count) + u"\r\n";
}

void AddZoneLines(std::u16string &text, const TitleCounts &counts, int kind, int zone1Text, int zone0Text) {
    const auto &zones = counts.ByZone[static_cast<std::size_t>(kind)];
    // Zone 1 is written before zone 0, and the text arguments come in that same order.
    AddLine(text, GetLanguageText(zone1Text), zones[1]);
    AddLine(text, GetLanguageText(zone0Text), zones[0]);
}
}  // namespace

int CompareCoachRows(const TCoachRankRow &a, const TCoachRankRow &b) {
    if (const int c = CompareDescending(a.Points, b.Points)) return c;
    if (const int c = CompareDescending(a.ClubWorldTitles, b.ClubWorldTitles)) return c;
    if (const int c = CompareDescending(a.ContinentalCup1Titles, b.ContinentalCup1Titles)) return c;
    if (const int c = CompareDescending(a.ContinentalCup2Titles, b.ContinentalCup2Titles)) return c;
    if (const int c = CompareDescending(a.LeagueTitles, b.LeagueTitles)) return c;
    if (const int c = CompareDescending(a.CupTitles, b.CupTitles)) return c;
    // The club index is the last tie-break and goes upwards, so -1 comes before club 0.
    return CompareAscending(a.Club, b.Club);
}

int32_t CoachCountry(int32_t coach) {
    if (!IsCoachIndex(coach)) return -1;
    const TCoach &c = Coaches[static_cast<std::size_t>(coach)];
    // The club's country wins over the coach's own, so a coach moves to another country's list
    // when he changes to a club there.
    return IsTeamIndex(c.Team) ? Teams[static_cast<std::size_t>(c.Team)].Country : c.Country;
}

std::vector<CoachListRow> FillCoachGrid(int32_t country) {
    const bool world = country == CoachWorld;
    std::vector<TCoachRankRow> sortRows;
    for (int32_t coach = 0; coach < static_cast<int32_t>(Coaches.size()); ++coach) {
        // Entries without a name are skipped in every list, the world's included.
        if (Coaches[static_cast<std::size_t>(coach)].Name.empty()) continue;
        if (world || CoachCountry(coach) == country) sortRows.push_back(RankRowOf(coach, world));
    }
    // Sorting comes before the texts are built, so the place can be taken from the number of rows
    // already added: the first coach gets 0 + 1.
    SortRecords(sortRows, CompareCoachRows);
    std::vector<CoachListRow> rows;
    rows.reserve(sortRows.size());
    for (const TCoachRankRow &rank : sortRows) {
        const TCoach &c = Coaches[static_cast<std::size_t>(rank.Coach)];
        CoachListRow row;
        row.Rank = rank;
        row.Place = static_cast<int32_t>(rows.size() + 1);
        row.Name = CoachNameText(rank.Coach);
        // The club name depends on the employed flag, while the sort row keeps the team index
        // either way.
        if (c.Employed != 0) row.Club = TeamNameText(c.Team);
        row.Human = c.Human != 0;
        rows.push_back(std::move(row));
    }
    return rows;
}

int CoachListRowOf(const std::vector<CoachListRow> &rows, int32_t coach) {
    for (std::size_t k = 0; k < rows.size(); ++k)
        if (rows[k].Rank.Coach == coach) return static_cast<int>(k);
    return -1;
}

std::u16string BuildCoachTitleText(int32_t coach) {
    const TitleCounts counts = CountCoachTitles(coach);
    std::u16string text;
    // Kinds 7, 8, 9 and 5 come first, then the continental cups, the first division, the national
    // cup and the lower divisions.
    AddLine(text, GetLanguageText(326), counts.ByKind[7]);
    AddLine(text, GetLanguageText(327), counts.ByKind[8]);
    AddLine(text, GetLanguageText(328), counts.ByKind[9]);
    AddLine(text, GetLanguageText(224), counts.ByKind[5]);
    // Continental titles are written only while that cup is switched on, even if the coach won
    // some.
    if (GameState.ContinentalCup1On != 0 && counts.ByKind[4] > 0) AddZoneLines(text, counts, 4, 222, 220);
    if (GameState.ContinentalCup2On != 0 && counts.ByKind[6] > 0) AddZoneLines(text, counts, 6, 223, 221);
    const std::u16string league = GetLanguageText(341) + u" ";
    if (counts.ByDivision[1] > 0) {
        text += league + GetLanguageText(35) + u":" + NumberText(counts.ByDivision[1]) + u" (";
        for (const auto &[country, count] : counts.FirstDivisionByCountry)
            text += GetLeagueName(country) + u":" + NumberText(count);
        text += u")\r\n";
    }
    AddLine(text, GetLanguageText(342), counts.ByKind[2]);
    for (int division = 2; division <= 4; ++division)
        AddLine(text, league + GetLanguageText(34 + division), counts.ByDivision[static_cast<std::size_t>(division)]);
    return text;
}

std::vector<CoachTitleRow> CoachTitleRows(int32_t coach) {
    // The map orders the groups by competition index, and each group keeps the order of Placings.
    // The stored pointers last only for this call, during which Placings is not changed.
    std::map<int32_t, std::vector<const TPlacing *>> byCompetition;
    for (const TPlacing &p : Placings)
        if (p.Coach == coach && p.Place == 1) byCompetition[p.Competition].push_back(&p);
    std::vector<CoachTitleRow> rows;
    for (const auto &[competition, titles] : byCompetition) {
        // An unknown competition still gets its heading row, with an empty name, so its titles
        // stay listed here though the summary skips them.
        rows.push_back({true, {}, IsCompetitionIndex(competition) ? GetCompetitionName(competition) : u"", -1, -2, competition});
        for (const TPlacing *title : titles) {
            // A team out of range becomes -1, and its row then takes country -2, meaning no flag.
            const int32_t team = IsTeamIndex(title->Team) ? title->Team : -1;
            rows.push_back({false, YearText(title->Season), TeamNameText(team), team,
                            team >= 0 ? Teams[static_cast<std::size_t>(team)].Country : -2, competition});
        }
    }
    return rows;
}
