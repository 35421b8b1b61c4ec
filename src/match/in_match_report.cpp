/*
 * Builds what is shown about a match in progress: its event list, statistics, clock, half, coach
 * names and first-leg score. The functions that take a slot look it up through MatchSlot and
 * return an empty or default value when there is none. They read the match and the day's events
 * without changing them, so they can be called at any tick. For the event list, EventText words an
 * event and EventLine wraps it in markup for its side.
 */
#include "match/in_match_report.h"

#include "match/engine_access.h"
#include "match/match_events.h"
#include "match/shirt_labels.h"
#include "season/fixtures.h"
#include "state/codepage.h"
#include "state/language.h"
#include "state/rounding.h"

namespace {
constexpr int32_t HalfTimeTick = 92;
constexpr int32_t NormalTimeTick = 182;
constexpr int32_t LastTick = 190;
constexpr int32_t DefensivePlay = 2;

std::u16string Number(int64_t n) {
    // Decimal digits and the minus sign are plain ASCII, so each character can be widened as it
    // is.
    const std::string digits = std::to_string(n);
    return std::u16string(digits.begin(), digits.end());
}

// The words that name how a goal was scored or a penalty missed; left out in a wide-script language.
std::u16string GoalKindWord(int32_t kind) {
    if (WideScriptLanguage) return {};
    switch (kind) {
        case EventOwnGoal: return u" " + GetLanguageText(510);
        case EventFreeKickGoal: return u" " + GetLanguageText(512);
        case EventPenaltyGoal: return u" " + GetLanguageText(511);
        case EventPenaltyMissed: return u" " + GetLanguageText(513);
        default: return {};
    }
}

// The goals passed in must already include this event, since a goal line shows the score after it.
// For substitutions Value holds a second player number, and the one in Player is put in brackets.
std::u16string EventText(const TMatchEvent &e, int32_t homeGoals, int32_t awayGoals) {
    const std::u16string when = EventMinuteAndHalf(e.Tick);
    std::u16string text;
    if (IsGoalEvent(e.Kind))
        text = Number(homeGoals) + u"x" + Number(awayGoals) + u" - " + MarkupName(e.Player) + u" - " + when;
    else if (e.Kind == EventSubstitution || e.Kind == EventInjurySubstitution)
        text = u"(" + MarkupName(e.Player) + u") " + MarkupName(e.Value) + u" " + when;
    else
        text = MarkupName(e.Player) + u" " + when;
    return text + GoalKindWord(e.Kind);
}

// The icon sits on the outer edge: before the text for the left-aligned home side, after it for
// the right-aligned away side.
std::u16string EventLine(const TMatchEvent &e, bool home, const std::u16string &text) {
    const std::u16string icon = MatchEventIcon(e);
    const std::u16string picture = icon.empty() ? u"" : u"<IMG src=\"" + icon + u"\">";
    return u"<P align=\"" + std::u16string(home ? u"left" : u"right") +
           u"\"><FONT color=\"#DFDF00\"  size=\"8\" face=\"Arial\"><B>" + (home ? picture : u"") + u"<shad>" + text +
           u" </shad>" + (home ? u"" : picture) + u"</b></font></p>";
}

// The count is weighted down by a tenth for a side that is behind and by three tenths for
// defensive play. Both cuts multiply: 100 becomes 6300 / 100 = 63. Keeping numerator and
// denominator apart means it is rounded once, at the end.
int64_t PossessionCount(const jogos &m, int32_t side) {
    const TTeam *team = TeamRecord(SideTeam(m, side));
    const bool behind = SideGoals(m, side) < SideGoals(m, side == HomeSide ? AwaySide : HomeSide);
    const bool defensive = team && team->PlayStyle == DefensivePlay;
    int64_t numerator = m.Possession[side];
    int64_t denominator = 1;
    if (behind) numerator *= 9, denominator *= 10;
    if (defensive) numerator *= 7, denominator *= 10;
    return RoundRatio(numerator, denominator);
}

std::u16string StatisticLine(const std::u16string &home, int indent, int text, const std::u16string &away) {
    return u"<shad>" + home + u"<IND x=\"" + Number(indent) + u"\">" + GetLanguageText(text) + u"<IND x=\"150\">" +
           away + u"</shad><BR>";
}
}  // namespace

std::u16string InMatchEventList(int32_t slot) {
    const jogos *m = MatchSlot(slot);
    if (!m) return {};
    std::u16string list;
    int32_t homeGoals = 0, awayGoals = 0, lines = 0;
    // The score is counted up along the way, so the goal lines are right only if DayEvents holds
    // the match's events in the order they happened.
    for (const TMatchEvent &e : DayEvents) {
        if (e.Match != slot || (e.Team != m->HomeTeam && e.Team != m->AwayTeam)) continue;
        const bool home = e.Team == m->HomeTeam;
        if (IsGoalEvent(e.Kind)) ++(home ? homeGoals : awayGoals);
        // The first line over the limit becomes dots and ends the list, so at most
        // InMatchEventLines events are shown.
        if (++lines > InMatchEventLines) {
            list += u"<FONT color=\"#DFDF00\">...</font>";
            break;
        }
        list += EventLine(e, home, EventText(e, homeGoals, awayGoals));
    }
    return list;
}

PossessionShares InMatchPossession(int32_t slot) {
    const jogos *m = MatchSlot(slot);
    if (!m) return {};
    int64_t home = PossessionCount(*m, HomeSide);
    int64_t away = PossessionCount(*m, AwaySide);
    // Before either side has any possession both count as one, which gives 50 to 50 and avoids
    // dividing by zero.
    if (home == 0 && away == 0) home = away = 1;
    // Weighted counts of 63 and 27 give 6300 / 90 = 70 for the home side. The away share is what
    // is left of 100, so rounding cannot make the two add up to 99 or 101.
    const int32_t share = static_cast<int32_t>(RoundRatio(100 * home, home + away));
    return {share, 100 - share};
}

std::u16string InMatchStatistics(int32_t slot) {
    const jogos *m = MatchSlot(slot);
    if (!m) return {};
    const PossessionShares shares = InMatchPossession(slot);
    auto pair = [](const PerSide<int32_t> &values, int indent, int text) {
        return StatisticLine(Number(values[HomeSide]), indent, text, Number(values[AwaySide]));
    };
    // Possession is the weighted share, while the other four lines show the slot's plain counts.
    return StatisticLine(Number(shares.Home) + u"%", 40, 657, Number(shares.Away) + u"%") + pair(m->Shots, 45, 658) +
           pair(m->BallsWon, 40, 659) + pair(m->MisplacedPasses, 40, 660) + pair(m->Fouls, 40, 661);
}

std::u16string InMatchClockCaption(int32_t slot, bool halfTimeBreak) {
    const jogos *m = MatchSlot(slot);
    if (!m) return {};
    // The break is tested before the tick because the tick alone does not tell that play is
    // paused.
    if (halfTimeBreak) return GetLanguageText(506);
    // The later limit comes first: a tick of 190 is also past normal time and would otherwise get
    // the other text.
    if (m->Tick >= LastTick) return GetLanguageText(508);
    if (m->Tick >= NormalTimeTick) return GetLanguageText(507);
    if (m->Tick <= 0) return {};
    // The round screen writes the minute on even ticks only.
    const int32_t shown = m->Tick == 1 ? 1 : m->Tick - m->Tick % 2;
    // Odd ticks fall back to the even one before, so 37 shows the minute of 36. Tick 1 is kept, as
    // it would otherwise become 0.
    return Number(GetMatchMinute(shown)) + u"'";
}

int32_t InMatchHalf(int32_t slot) {
    const jogos *m = MatchSlot(slot);
    return m && m->Tick >= HalfTimeTick ? 2 : 1;
}

std::u16string InMatchCoachName(int32_t team) {
    const TTeam *t = TeamRecord(team);
    if (!t) return {};
    // The team's own coach comes first. The national team's stored name is used only when there is
    // no valid coach index and the competition is of kind 7 to 9.
    if (t->Coach >= 0 && static_cast<std::size_t>(t->Coach) < Coaches.size())
        return Cp1252ToUtf16(Coaches[static_cast<std::size_t>(t->Coach)].Name.view());
    const int32_t kind = GameState.CurrentKind;
    if (kind >= 7 && kind <= 9 && t->State >= 0 && static_cast<std::size_t>(t->State) < NationalTeams.size())
        return Cp1252ToUtf16(NationalTeams[static_cast<std::size_t>(t->State)].CoachName.view());
    return {};
}

std::optional<FirstLegScore> InMatchFirstLeg(int32_t slot) {
    const jogos *m = MatchSlot(slot);
    if (!m) return std::nullopt;
    const TGameState &g = GameState;
    // It stays -1 unless a second leg is being played, and at most one of the three tests can
    // match because each asks for a different kind. The two continental cups also need a round
    // above 3.
    int32_t stage = -1;
    if (g.CurrentKind == 2 && g.CupLeg == 2) stage = g.CupPhase;
    if (g.CurrentKind == 4 && g.Cup1Round > 3 && g.Cup1Leg == 2) stage = g.Cup1Round;
    if (g.CurrentKind == 6 && g.Cup2Round > 3 && g.Cup2Leg == 2) stage = g.Cup2Round;
    if (stage < 0) return std::nullopt;
    // The first leg was played the other way round: today's away side at home.
    const FixtureScore first = GetFixtureScore(stage, m->HomeTeam, m->AwayTeam);
    // A negative goal count means there is no score to show, so the caller gets nothing instead of
    // a false result.
    if (first.HomeGoals < 0 || first.AwayGoals < 0) return std::nullopt;
    return FirstLegScore{first.HomeGoals, first.AwayGoals};
}
