/*
 * Answers questions about past winners from the stored records: which competitions can be chosen,
 * who won them season by season, and how many titles a club holds. A chooser entry is turned into
 * a competition number by ChampionsCompetition, ShowChampions collects that competition's lines,
 * and ChampionLineHtml formats one of them with pictures supplied by the caller. The trophy room
 * takes a separate path: CountTitles goes through the final positions and TrophyRoomItems turns
 * the counts into pictures and captions. Club and national tournaments share the list but differ
 * in how scorers and coaches are written.
 */
#include "tables/champions_history.h"

#include "state/codepage.h"
#include "state/competition_registry.h"
#include "state/history_records.h"
#include "state/language.h"
#include "state/tables.h"
#include "state/text_lookups.h"
#include "tables/history_text.h"
#include "tables/history_writers.h"

namespace {
bool ValidLeague(int league) { return league >= 0 && league < static_cast<int>(Leagues.size()); }

// Kinds 7 to 9 are the three national-team tournaments that ChampionsChooserItems offers.
bool IsNationalTournament(int kind) { return kind >= 7 && kind <= 9; }

// Starting at 0, substr cannot throw, and a text shorter than the limit comes back whole.
std::u16string Left(const std::u16string &text, std::size_t length) { return text.substr(0, length); }

std::u16string GoalsText(int32_t goals) { return NumberText(goals) + u" g."; }

// An empty source gives no tag at all, so a missing picture leaves only a gap.
std::u16string Picture(const std::u16string &source) {
    return source.empty() ? std::u16string() : u"<IMG src=\"" + source + u"\">";
}

std::u16string NationalTopScorerText(int32_t player, int32_t team, int32_t goals) {
    // The flag is chosen by the team's country number, so the showing label's picture list has to
    // be in country order. Without a valid team the name still stands at 338.
    const std::u16string flag =
        IsTeamIndex(team) ? Picture(u"idx:" + NumberText(Teams[static_cast<std::size_t>(team)].Country)) : u"";
    return flag + u"<IND x=\"338\">" + PlayerNameText(player) + u" - " + GoalsText(goals);
}

std::u16string TopScorerText(int competition, int32_t season, bool national) {
    const int row = FindTopScorerRecord(competition, season);
    if (row < 0 || row >= static_cast<int>(TopScorers.size())) return {};
    const TTopScorer &scorer = TopScorers[static_cast<std::size_t>(row)];
    if (!IsPlayerIndex(scorer.Player)) return {};
    return national ? NationalTopScorerText(scorer.Player, scorer.Team, scorer.Goals)
                    : ClubTopScorerText(scorer.Player, scorer.Team, scorer.Goals);
}

// A national team without a coach of the game is led by its own, named in its record.
std::u16string PlacingCoachText(int32_t coach) {
    // Numbers from NationalTeamCoachBase up are not coaches but rows of `NationalTeams`: the base
    // plus 5 means the coach named in row 5.
    if (coach >= NationalTeamCoachBase) {
        const int32_t nation = coach - NationalTeamCoachBase;
        if (nation < static_cast<int32_t>(NationalTeams.size()))
            return Cp1252ToUtf16(NationalTeams[static_cast<std::size_t>(nation)].CoachName.view());
        return {};
    }
    return CoachNameText(coach);
}

// The runner-up is the row right after the champion's, when it is that competition's place 2.
int32_t RunnerUpAfter(std::size_t championRow) {
    const std::size_t next = championRow + 1;
    if (next >= Placings.size()) return -1;
    const TPlacing &runnerUp = Placings[next];
    // The next row can belong to another competition when no runner-up was stored, so both the
    // competition and the place are checked.
    if (runnerUp.Competition != Placings[championRow].Competition || runnerUp.Place != 2) return -1;
    return IsTeamIndex(runnerUp.Team) ? runnerUp.Team : -1;
}

void AddItem(std::vector<ChooserItem> &items, int text, int32_t kind, int32_t value, int32_t division) {
    items.push_back({{0, kind, value, division}, GetLanguageText(text)});
}

Trophy LeagueTrophy(int32_t country) {
    switch (country) {
        case 29: return Trophy::LeagueBra;
        case 97: return Trophy::LeagueEng;
        case 104: return Trophy::LeagueIta;
        case 65: return Trophy::LeagueEsp;
        default: return Trophy::LeagueOther;
    }
}

Trophy CupTrophy(int32_t country) {
    switch (country) {
        case 29: return Trophy::CupBra;
        case 97: return Trophy::CupEng;
        case 104: return Trophy::CupIta;
        case 65: return Trophy::CupEsp;
        default: return Trophy::CupOther;
    }
}
}  // namespace

std::vector<ChooserItem> ChampionsChooserItems(int league) {
    std::vector<ChooserItem> items;
    if (!ValidLeague(league)) return items;
    const TLeague &l = Leagues[static_cast<std::size_t>(league)];
    // For kinds 1 and 2 the value is the league's index, and only kind 1 carries a division.
    AddItem(items, 35, 1, league, 1);
    if (l.DivisionCount > 1) AddItem(items, 36, 1, league, 2);
    if (l.DivisionCount > 2) AddItem(items, 37, 1, league, 3);
    // The fourth division is also offered with fewer than four divisions when the format is 2 and
    // the league has at least 82 clubs.
    if (l.DivisionCount > 3 || (GameState.LeagueFormat == 2 && l.ClubCount >= 82)) AddItem(items, 38, 1, league, 4);
    if (GameState.NationalCupsOn != 0) AddItem(items, 342, 2, league, -1);
    if (GameState.ContinentalCup1On != 0) {
        // Here the value is a country that stands for a whole continent: 29 for South America, 3
        // for Europe.
        AddItem(items, 222, 4, 29, -1);
        AddItem(items, 220, 4, 3, -1);
    }
    if (GameState.ContinentalCup2On != 0) {
        AddItem(items, 223, 6, 29, -1);
        AddItem(items, 221, 6, 3, -1);
    }
    if (GameState.ContinentalCup1On != 0) AddItem(items, 224, 5, -1, -1);
    if (GameState.WorldCupOn != 0) AddItem(items, 326, 7, -1, -1);
    if (GameState.AmericasNationsCupOn != 0) AddItem(items, 327, 8, -1, -1);
    if (GameState.EuropeanNationsCupOn != 0) AddItem(items, 328, 9, -1, -1);
    return items;
}

int ChampionsCompetition(const TChooserEntry &entry, int league) {
    int32_t country = entry.Value;
    if (entry.Kind == 1 || entry.Kind == 2) {
        if (!ValidLeague(league)) return -1;
        // League and cup entries take their country from the league passed in, not from
        // entry.Value, which holds a league index. The other kinds already carry the country, or
        // -1.
        country = Leagues[static_cast<std::size_t>(league)].Country;
    }
    const int competition = FindCompetition(entry.Kind, country, entry.Kind == 1 ? entry.Division : -1);
    // Competition 0 is treated as not found, just like a negative result.
    return competition > 0 ? competition : -1;
}

std::u16string ClubTopScorerText(int32_t player, int32_t team, int32_t goals) {
    // The three cuts follow the lengths of the stored names: 20 for the player plus 2 for the
    // bracket is 22, 25 more for the club is 47, and the closing four characters make 51. The
    // goals are added after the last cut, so they are not lost.
    const std::u16string named = Left(PlayerNameText(player) + u" (", 22);
    const std::u16string withClub = Left(named + TeamNameText(team), 47);
    return Left(withClub + u") - ", 51) + GoalsText(goals);
}

std::vector<ChampionLine> ShowChampions(int competition) {
    std::vector<ChampionLine> lines;
    if (competition < 0 || competition >= static_cast<int>(Competitions.size())) return lines;
    const bool national = IsNationalTournament(Competitions[static_cast<std::size_t>(competition)].Kind);
    // Runs backwards with an unsigned counter: the test comes before the decrement, so an empty
    // table gives no pass and row 0 is still visited.
    for (std::size_t row = Placings.size(); row-- > 0;) {
        const TPlacing &p = Placings[row];
        if (p.Competition != competition || p.Place != 1 || !IsTeamIndex(p.Team)) continue;
        ChampionLine line;
        line.Season = p.Season;
        line.Champion = p.Team;
        // Depends on the order of Placings, where the runner-up follows directly after the
        // champion.
        line.RunnerUp = RunnerUpAfter(row);
        line.TopScorer = TopScorerText(competition, p.Season, national);
        // Only national tournaments can hold coach numbers that stand for a national team's own
        // coach.
        line.Coach = national ? PlacingCoachText(p.Coach) : CoachNameText(p.Coach);
        lines.push_back(std::move(line));
    }
    return lines;
}

std::u16string ChampionLineHtml(const ChampionLine &line, const std::u16string &championPicture,
                                const std::u16string &runnerUpPicture) {
    // Each part starts at a fixed position, so an empty picture, scorer or coach does not shift
    // the columns after it.
    return u"<FONT color=\"#008040\">" + YearText(line.Season) + u"<IND x=\"38\">" + Picture(championPicture) +
           u"<IND x=\"45\">" + TeamNameText(line.Champion) + u"<IND x=\"185\">" + Picture(runnerUpPicture) +
           u"<IND x=\"192\">" + TeamNameText(line.RunnerUp) + u"<IND x=\"330\">" + line.TopScorer +
           u"<IND x=\"580\">" + line.Coach + u"</FONT><br>";
}

ClubTitleCounts CountTitles(int32_t club) {
    ClubTitleCounts counts;
    for (const TCompetitionFinish &f : CompetitionFinishes) {
        // Goes through the finishes of all seasons; only first places count.
        if (f.Team != club || f.Position != 1) continue;
        switch (f.CompetitionKind) {
            case 1:
                // Group is the division here: 0 or 1 counts as a league title, 2 to 4 as a
                // lower-division title, and anything above adds nothing.
                if (f.Group <= 1)
                    ++counts.League;
                else if (f.Group <= 4)
                    ++counts.LowerDivision;
                break;
            case 2: ++counts.Cup; break;
            case 4: ++counts.ContinentalCup1; break;
            case 5: ++counts.ClubWorld; break;
            case 6: ++counts.ContinentalCup2; break;
            default: break;
        }
    }
    return counts;
}

std::vector<TrophyItem> TrophyRoomItems(int32_t club) {
    std::vector<TrophyItem> items;
    if (!IsTeamIndex(club)) return items;
    const int32_t country = Teams[static_cast<std::size_t>(club)].Country;
    const ClubTitleCounts counts = CountTitles(club);
    // Confederation 0 selects the European pictures and names, any other the South American ones.
    // The counts are the same fields either way, since a continental title is stored by kind and
    // not by continent.
    const bool europe = GetConfederation(country) == 0;
    auto add = [&items](Trophy picture, std::u16string caption, int32_t count, int32_t shift, int32_t gap) {
        // Titles never won add no item, so a club without any gets an empty list.
        if (count > 0) items.push_back({picture, std::move(caption), count, shift, gap});
    };
    add(Trophy::ClubWorld, GetLanguageText(224), counts.ClubWorld, 0, 34);
    if (europe) {
        add(Trophy::ChampionsLeague, GetLanguageText(220), counts.ContinentalCup1, 0, 15);
        add(Trophy::Uefa, GetLanguageText(221), counts.ContinentalCup2, 0, 15);
    } else {
        add(Trophy::Libertadores, GetLanguageText(222), counts.ContinentalCup1, 0, 17);
        add(Trophy::SulAmericana, GetLanguageText(223), counts.ContinentalCup2, 5, 15);
    }
    add(LeagueTrophy(country), GetLeagueName(country), counts.League, 0, 15);
    // Kept in a variable because the picture also decides the shift: -5 for CupBra, 0 for the
    // other cups.
    const Trophy cup = CupTrophy(country);
    add(cup, GetCupName(country), counts.Cup, cup == Trophy::CupBra ? -5 : 0, 15);
    return items;
}
