/*
 * Assembles a club's season-by-season record and its line of titles from the archived results,
 * competition finishes and coach seasons. Matches are first summed per season and per kind in one
 * pass, then each season is turned into a head row followed by its competition rows. Placings come
 * from a separate lookup that treats the running season differently, since a club may still be in
 * a cup that has no finish yet. The public functions that index Teams check the club first, and
 * the helpers rely on that check.
 */
#include "tables/club_record_view.h"

#include <map>

#include "state/codepage.h"
#include "state/language.h"
#include "state/tables.h"
#include "tables/competition_names.h"
#include "tables/history_text.h"

namespace {
constexpr int KindCount = 7;  // PastResults kinds 0..6
constexpr int ShownSeasons = 21;


// A stage outside the array gives an empty text, so an unexpected round number never reads past
// the end.
template <std::size_t N>
std::u16string StageName(const std::array<int, N> &texts, int32_t stage) {
    if (stage < 0 || stage >= static_cast<int32_t>(N)) return {};
    return GetLanguageText(texts[static_cast<std::size_t>(stage)]);
}
// The index is the cup phase: 1 gives text 213 and 5 gives 217. The same array serves a running
// cup and a finished run.
constexpr std::array<int, 7> CupStages{213, 213, 214, 215, 216, 217, 407};
constexpr std::array<int, 9> ContinentalStages{407, 213, 213, 213, 214, 215, 216, 217, 407};

// Returns the first matching row, or null when the club has no finish of that kind in that season.
// The pointer refers into CompetitionFinishes, so it must not be kept across changes to that
// table.
const TCompetitionFinish *FindCompetitionFinish(int club, int kind, int season) {
    for (const TCompetitionFinish &f : CompetitionFinishes)
        if (f.Team == club && f.CompetitionKind == kind && f.Season == season) return &f;
    return nullptr;
}

std::u16string DivisionName(int32_t division) {
    // Divisions 1 to 4 map to texts 35 to 38; other values give an empty text.
    return division >= 1 && division <= 4 ? GetLanguageText(34 + division) : std::u16string{};
}

std::u16string LeaguePlacing(const TTeam &team, const TCompetitionFinish *finish, bool current) {
    // The running season shows just the club's present division, even if a finish row exists.
    if (current) return DivisionName(team.Division);
    if (!finish || finish->Position < 1) return {};
    const std::u16string division = DivisionName(finish->Group);
    if (division.empty()) return {};
    // Position 3 in group 2 reads as text 183, then "3 - ", then text 36.
    return GetLanguageText(183) + NumberText(finish->Position) + u" - " + division;
}

// A finished knock-out run: the winner, the final's loser of a past season, or the stage of exit.
template <std::size_t N>
std::u16string KnockOutPlacing(const std::array<int, N> &stages, const TCompetitionFinish *finish, bool current,
                               int32_t finalStage) {
    if (!finish) return {};
    // The winner is tested before the stage names, because position 1 would otherwise be read as
    // stage 1, which is text 213 in both arrays.
    if (finish->Position == 1) return GetLanguageText(407);
    // For a past season, ending at the final's stage (5 in the national cup, 7 in the continental
    // cups) means the final was lost. In the running season the same position falls through to the
    // stage's own name, text 217.
    if (!current && finish->Position == finalStage) return GetLanguageText(408);
    return StageName(stages, finish->Position);
}

std::u16string WorldPlacing(const TCompetitionFinish *finish, bool current) {
    // The club world placing is shown for past seasons only.
    if (current || !finish) return {};
    switch (finish->Position) {
        case 1: return GetLanguageText(407);
        case 2: return GetLanguageText(408);
        case 3: return GetLanguageText(542);
        case 4: return GetLanguageText(543);
        case 10: return GetLanguageText(213);
        default: return {};
    }
}

// Foreign clubs count as well, so they can have a record although the club rankings leave them
// out.
bool IsClub(int club) { return club >= 0 && club < GameState.ClubCount + GameState.ForeignClubCount; }

struct Totals {
    int32_t Games = 0, Wins = 0, Defeats = 0, Draws = 0, GoalsFor = 0, GoalsAgainst = 0;
    // Both goal counts are from the club's point of view, so the caller swaps them for away
    // matches. With own 1 and other 2 this adds a defeat, one goal for and two against.
    void Add(int32_t own, int32_t other) {
        ++Games;
        GoalsFor += own;
        GoalsAgainst += other;
        if (own > other) ++Wins;
        else if (own < other) ++Defeats;
        else ++Draws;
    }
    void CopyTo(ClubRecordRow &row) const {
        row.Games = Games, row.Wins = Wins, row.Defeats = Defeats, row.Draws = Draws;
        row.GoalsFor = GoalsFor, row.GoalsAgainst = GoalsAgainst;
    }
};
struct SeasonTotals {
    Totals All;
    std::array<Totals, KindCount> ByKind{};
};

// The club's archived matches summed by season, in one pass over the archive.
std::map<int32_t, SeasonTotals> SumSeasons(int club, int32_t first, int32_t last) {
    std::map<int32_t, SeasonTotals> seasons;
    for (const TPastResult &r : PastResults) {
        if (r.Season < first || r.Season > last) continue;
        // The club is either side of the match; rows where it is neither are skipped before an
        // entry is made, so every season in the map has at least one match.
        const bool home = r.HomeTeam == club;
        if (!home && r.AwayTeam != club) continue;
        const int32_t own = home ? r.HomeGoals : r.AwayGoals, other = home ? r.AwayGoals : r.HomeGoals;
        SeasonTotals &s = seasons[r.Season];
        s.All.Add(own, other);
        // A match of a kind outside 0 to 6 still counts in the season's totals, so the head row
        // can show more games than its competition rows add up to.
        if (r.CompetitionKind >= 0 && r.CompetitionKind < KindCount)
            s.ByKind[static_cast<std::size_t>(r.CompetitionKind)].Add(own, other);
    }
    return seasons;
}

// Appends the head row first and then the kinds in ascending order, skipping those without a
// match. The club must be a valid index, as its country is read from Teams.
void AppendSeasonRows(std::vector<ClubRecordRow> &rows, int club, int32_t season, const SeasonTotals &totals,
                      bool continentalNames) {
    ClubRecordRow head;
    head.Season = season;
    head.SeasonRow = true;
    head.Year = YearText(season);
    head.Coaches = SeasonCoachNames(club, season);
    totals.All.CopyTo(head);
    rows.push_back(std::move(head));
    const int32_t country = Teams[static_cast<std::size_t>(club)].Country;
    for (int kind = 0; kind < KindCount; ++kind) {
        const Totals &t = totals.ByKind[static_cast<std::size_t>(kind)];
        if (t.Games == 0) continue;
        ClubRecordRow row;
        row.Season = season;
        row.Kind = kind;
        // Without the continental cups their names stay empty, as the screen has always shown them.
        if (continentalNames || (kind != 4 && kind != 6)) row.Competition = HistoryCompetitionName(kind, country);
        row.Placing = PlacingText(club, kind, season);
        t.CopyTo(row);
        rows.push_back(std::move(row));
    }
}
}  // namespace

std::u16string PlacingText(int club, int kind, int season) {
    if (!IsClub(club)) return {};
    const TTeam &team = Teams[static_cast<std::size_t>(club)];
    const bool current = season == GameState.Season;
    const TCompetitionFinish *finish = FindCompetitionFinish(club, kind, season);
    switch (kind) {
        case 1: return LeaguePlacing(team, finish, current);
        case 2:
            // While the club is still in the cup, the phase now being played is shown; once it is
            // out, the finish row decides.
            if (current && team.InNationalCup) return StageName(CupStages, GameState.CupPhase);
            return KnockOutPlacing(CupStages, finish, current, 5);
        case 4:
        case 6: {
            const bool stillIn = kind == 4 ? team.InContinentalCup1 : team.InContinentalCup2;
            if (current && stillIn) {
                const int32_t stage = kind == 4 ? GameState.Cup1Round : GameState.Cup2Round;
                // Running rounds up to 4 share text 213; from 5 on the round has its own name, so
                // round 5 gives 215 and round 7 gives 217.
                return stage > 4 ? StageName(ContinentalStages, stage) : GetLanguageText(213);
            }
            return KnockOutPlacing(ContinentalStages, finish, current, 7);
        }
        case 5: return WorldPlacing(finish, current);
        default: return {};
    }
}

std::u16string SeasonCoachNames(int club, int season) {
    std::vector<int32_t> seen;
    std::u16string names;
    for (const TCoachSeason &row : CoachSeasons) {
        if (row.Team != club || row.Season != season) continue;
        // A coach can have several rows for one club and season, so his index is remembered and
        // his name added once.
        bool known = false;
        for (int32_t c : seen) known = known || c == row.Coach;
        if (known) continue;
        seen.push_back(row.Coach);
        if (!names.empty()) names += u",";
        names += CoachNameText(row.Coach);
    }
    return names;
}

std::vector<ClubRecordRow> AddSeasonRows(int club, int season, bool continentalNames) {
    std::vector<ClubRecordRow> rows;
    if (!IsClub(club)) return rows;
    const auto seasons = SumSeasons(club, season, season);
    // A season without archived matches has no entry in the map, and the result stays empty.
    if (const auto s = seasons.find(season); s != seasons.end()) AppendSeasonRows(rows, club, season, s->second, continentalNames);
    return rows;
}

std::vector<ClubRecordRow> ClubRecordRows(int club) {
    std::vector<ClubRecordRow> rows;
    if (!IsClub(club)) return rows;
    const int32_t last = GameState.Season;
    // In season 25 the range is 5 to 25, which is 21 seasons. Up to season 20 it starts at 1.
    const int32_t first = last <= ShownSeasons - 1 ? 1 : last - (ShownSeasons - 1);
    const auto seasons = SumSeasons(club, first, last);
    // The map is ordered by season ascending, so walking it backwards puts the newest first.
    for (auto s = seasons.rbegin(); s != seasons.rend(); ++s)
        AppendSeasonRows(rows, club, s->first, s->second, GameState.ContinentalCup1On);
    return rows;
}

ClubTitleCounts CountClubTitles(int club) {
    ClubTitleCounts counts;
    for (const TCompetitionFinish &f : CompetitionFinishes) {
        if (f.Team != club || f.Position != 1) continue;
        switch (f.CompetitionKind) {
            case 1:
                // A group of 1 or below counts as a first-division title, groups 2 to 4 go to
                // indexes 1 to 3, and higher groups are not counted.
                if (f.Group <= 1) ++counts.Divisions[0];
                else if (f.Group <= 4) ++counts.Divisions[static_cast<std::size_t>(f.Group - 1)];
                break;
            case 2: ++counts.Cup; break;
            case 4: ++counts.Continental1; break;
            case 5: ++counts.World; break;
            case 6: ++counts.Continental2; break;
            case 3: ++counts.Other; break;
            default: break;
        }
    }
    return counts;
}

std::u16string ClubTitlesLine(int club) {
    if (!IsClub(club)) return {};
    const ClubTitleCounts c = CountClubTitles(club);
    const bool continental = GameState.ContinentalCup1On;
    const int32_t country = Teams[static_cast<std::size_t>(club)].Country;
    // The order of this array is the order of the line. Titles counted in Other have no piece
    // here.
    const std::pair<std::u16string, int32_t> pieces[] = {
        {GetLanguageText(341), c.Divisions[0]},
        {GetLanguageText(36), c.Divisions[1]},
        {GetLanguageText(37), c.Divisions[2]},
        {GetLanguageText(38), c.Divisions[3]},
        {GetLanguageText(342), c.Cup},
        {continental ? HistoryCompetitionName(4, country) : std::u16string{}, c.Continental1},
        {continental ? HistoryCompetitionName(6, country) : std::u16string{}, c.Continental2},
        {GetLanguageText(224), c.World}};
    std::u16string line;
    // Two first-division titles and one national cup give text 341 with ":2; " and then text 342
    // with ":1; ", the trailing separator included.
    for (const auto &[label, count] : pieces)
        if (count > 0) line += label + u":" + NumberText(count) + u"; ";
    return line;
}
