/*
 * Builds one page of a career table by collecting all matching season rows, cutting out the wanted
 * range and writing it as positioned text. CoachLines and PlayerLines bring their different
 * records into the same CareerLine form, so that paging, rows and totals are shared. The totals
 * are taken from the full list and not from the page, so they are the same on every page.
 * SetPaging then tells the caller where the next page starts and whether there is an earlier one.
 */
#include "tables/career_tables.h"

#include <algorithm>
#include <array>
#include <vector>

#include "state/language.h"
#include "state/tables.h"
#include "tables/history_text.h"

namespace {
// One season line: its season, its club and the numbers under the columns.
struct CareerLine {
    int32_t Season = 0;
    int32_t Team = -1;
    std::array<int32_t, 5> Numbers{};
};

// Moves the text that follows to pixel position x, which is how the columns line up without a
// table.
std::u16string Ind(int x) { return u"<IND x=\"" + NumberText(x) + u"\">"; }

// The number columns' positions in the lines (the headers stand a few pixels apart).
constexpr std::array<int, 5> CoachColumns{173, 207, 238, 268, 300};
// Differs from the coach's columns only in the last position, 295 instead of 300.
constexpr std::array<int, 5> PlayerColumns{173, 207, 238, 268, 295};

std::u16string Numbers(const std::array<int32_t, 5> &numbers, const std::array<int, 5> &columns,
                       bool blankBeforeLast) {
    std::u16string text;
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        // The totals lines ask for a space ahead of the last column's position tag; the season
        // lines do not.
        if (k == numbers.size() - 1 && blankBeforeLast) text += u" ";
        text += Ind(columns[k]) + NumberText(numbers[k]);
    }
    return text;
}

std::u16string Line(const CareerLine &line, bool showYear, const std::array<int, 5> &columns) {
    return (showYear ? YearText(line.Season) : std::u16string()) + Ind(40) + TeamNameText(line.Team) +
           Numbers(line.Numbers, columns, false) + u"<br>";
}

std::array<int32_t, 5> Totals(const std::vector<CareerLine> &lines) {
    std::array<int32_t, 5> sums{};
    for (const CareerLine &line : lines)
        for (std::size_t k = 0; k < sums.size(); ++k) sums[k] += line.Numbers[k];
    return sums;
}

// A half-open range: First is shown, End is not.
struct Page {
    int32_t First = 0;
    int32_t End = 0;
};

Page PageOf(int32_t firstRow, int32_t pageRows, std::size_t rows) {
    const int32_t first = std::max(firstRow, 0);
    // With 20 rows and pages of 15, a start at 15 gives rows 15 to 19. A start past the end, such
    // as 30, gives End = 20 below First, so the row loops run zero times.
    return {first, std::min<int32_t>(first + pageRows, static_cast<int32_t>(rows))};
}

std::u16string Rows(const std::vector<CareerLine> &lines, Page page, const std::array<int, 5> &columns) {
    std::u16string text;
    for (int32_t r = page.First; r < page.End; ++r) {
        const CareerLine &line = lines[static_cast<std::size_t>(r)];
        // A second club in the same season leaves the year blank. The first row of a page shows
        // its year even if the page before ended in that season.
        const bool sameAsAbove = r > page.First && lines[static_cast<std::size_t>(r - 1)].Season == line.Season;
        text += Line(line, !sameAsAbove, columns);
    }
    return text;
}

// "<<" shows whenever the page starts below the first row.
void SetPaging(t_info &info, Page page, int32_t pageRows, std::size_t rows) {
    // With 20 rows and pages of 15, the page at 0 gives 15; the page at 15 gives -1, since 30 is
    // not below 20.
    info.NextRow = page.First + pageRows < static_cast<int32_t>(rows) ? page.First + pageRows : -1;
    info.HasPrevious = page.First > 0 ? 1 : -1;
}

std::vector<CareerLine> CoachLines(int32_t coach) {
    std::vector<CareerLine> lines;
    // Read from the back, so the lines come out newest first as long as seasons are appended in
    // order.
    for (auto row = CoachSeasons.rbegin(); row != CoachSeasons.rend(); ++row)
        if (row->Coach == coach)
            lines.push_back({row->Season, row->Team, {row->Games, row->Wins, row->Defeats, row->RankingPoints, row->Titles}});
    return lines;
}

std::vector<CareerLine> PlayerLines(int32_t player) {
    std::vector<CareerLine> lines;
    for (auto row = PlayerSeasons.rbegin(); row != PlayerSeasons.rend(); ++row)
        if (row->Player == player)
            lines.push_back(
                {row->Season, row->Team, {row->Games, row->Goals, row->YellowCards, row->RedCards, row->Injuries}});
    return lines;
}

std::u16string CoachHeader() {
    return Ind(5) + GetLanguageText(406) + Ind(40) + GetLanguageText(321) + u" " + Ind(173) + GetLanguageText(84) +
           Ind(205) + GetLanguageText(79) + Ind(235) + GetLanguageText(81) + Ind(265) + GetLanguageText(87) +
           Ind(297) + GetLanguageText(88) + u"<br>";
}

std::u16string PlayerHeader() {
    return Ind(5) + GetLanguageText(320) + Ind(40) + u" " + GetLanguageText(321) + Ind(173) + GetLanguageText(84) +
           Ind(207) + u"<IMG src=\"idx:15\">" + Ind(235) + u"<IMG src=\"idx:2\">" + Ind(265) +
           u"<IMG src=\"idx:1\">" + Ind(287) + u"<IMG src=\"idx:3\"><br>";
}

// The player's club this season while his first page holds no row of it.
std::u16string ZeroLine(int32_t player, const std::vector<CareerLine> &lines, Page page) {
    // The index check has to come before Players is read below.
    if (page.First != 0 || !IsPlayerIndex(player)) return {};
    const int32_t team = Players[static_cast<std::size_t>(player)].Team;
    if (team < 0) return {};
    // One row of the current season is enough to drop the zero line, even if it is for another
    // club.
    for (int32_t r = page.First; r < page.End; ++r)
        if (lines[static_cast<std::size_t>(r)].Season == GameState.Season) return {};
    // This line is not one of the counted rows, so the first page can hold one line more than
    // PlayerCareerPageRows, and paging and totals are unaffected.
    return Line({GameState.Season, team, {}}, true, PlayerColumns);
}
}  // namespace

t_info BuildCoachCareerHtml(int32_t coach, int32_t firstRow) {
    const std::vector<CareerLine> lines = CoachLines(coach);
    const Page page = PageOf(firstRow, CoachCareerPageRows, lines.size());
    t_info info;
    info.Html = CoachHeader() + Rows(lines, page, CoachColumns) + u"<b>" + GetLanguageText(322) +
                Numbers(Totals(lines), CoachColumns, true) + u"</b>";
    SetPaging(info, page, CoachCareerPageRows, lines.size());
    return info;
}

t_info BuildPlayerCareerHtml(int32_t player, int32_t firstRow) {
    const std::vector<CareerLine> lines = PlayerLines(player);
    const Page page = PageOf(firstRow, PlayerCareerPageRows, lines.size());
    t_info info;
    info.Html = PlayerHeader() + ZeroLine(player, lines, page) + Rows(lines, page, PlayerColumns) + u"<b>" +
                GetLanguageText(322) + u":" + Numbers(Totals(lines), PlayerColumns, true) + u"</b>";
    SetPaging(info, page, PlayerCareerPageRows, lines.size());
    return info;
}
