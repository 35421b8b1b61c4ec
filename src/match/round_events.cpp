/*
 * Turns one recorded match event into what the round screen needs for it: markup, icon, sound and
 * whether to open the in-match screen. DescribeRoundEvent looks up the event and its match slot,
 * works out the side, and leaves text, colour and icon to separate switches over the event's kind.
 * What the event's Value means depends on that kind: a second player for substitutions, a card
 * code for cards.
 */
#include "match/round_events.h"

#include "match/match_events.h"
#include "state/codepage.h"
#include "state/language.h"
#include "state/table_rows.h"
#include "state/tables.h"

namespace {
std::u16string PlayerName(int32_t player) {
    const TPlayer *p = player >= 1 ? RowAt(Players, player) : nullptr;
    return p ? Cp1252ToUtf16(p->Name.view()) : std::u16string();
}

bool IsHuman(int32_t team) {
    const TTeam *t = RowAt(Teams, team);
    return t && t->Human;
}

std::u16string EventText(const TMatchEvent &e) {
    // Value is a player number here, so both names are shown, as "(first) second".
    if (e.Kind == EventSubstitution || e.Kind == EventInjurySubstitution)
        return u"(" + PlayerName(e.Player) + u") " + PlayerName(e.Value);
    std::u16string text = PlayerName(e.Player);
    switch (e.Kind) {
        case EventOwnGoal: return text + u" " + GetLanguageText(510);
        case EventFreeKickGoal: return text + u" " + GetLanguageText(512);
        case EventPenaltyGoal: return text + u" " + GetLanguageText(511);
        case EventPenaltyMissed: return text + u" " + GetLanguageText(513);
        default: return text;
    }
}

std::u16string EventColour(const TMatchEvent &e) {
    switch (e.Kind) {
        case EventGoal:
        case EventFreeKickGoal:
        case EventPenaltyGoal:
        case EventSubstitution: return u"clwhite";
        case EventCard: return e.Value == CardCaution ? u"clyellow" : u"clred";
        case EventInjury:
        case EventInjurySubstitution: return u"clred";
        // Own goals and missed penalties have no case of their own and take this colour.
        default: return u"#DFDF00";
    }
}

std::string Icon(const TMatchEvent &e) {
    switch (e.Kind) {
        case EventGoal:
        case EventFreeKickGoal:
        case EventPenaltyGoal: return "i_gol";
        case EventOwnGoal:
        case EventPenaltyMissed: return "i_golv";
        // A card value that is neither CardCaution nor CardSentOff gets the combined icon.
        case EventCard: return e.Value == CardCaution ? "i_ca" : e.Value == CardSentOff ? "i_cv" : "i_cacv";
        case EventInjury: return "i_ct";
        case EventSubstitution:
        case EventInjurySubstitution: return "i_sub";
        default: return {};
    }
}

std::u16string Number(int32_t n) {
    const std::string digits = std::to_string(n);
    return std::u16string(digits.begin(), digits.end());
}
}  // namespace

RoundEventLine DescribeRoundEvent(int32_t dayEvent) {
    RoundEventLine line;
    const TMatchEvent *e = dayEvent >= 0 ? RowAt(DayEvents, dayEvent) : nullptr;
    const jogos *match = e && e->Match >= 1 ? RowAt(RoundMatches, e->Match) : nullptr;
    // The empty line keeps Slot 0, which no match has, since slots count from 1.
    if (!e || !match) return line;
    line.Slot = e->Match;
    line.Side = match->HomeTeam == e->Team ? 1 : 2;
    const int32_t other = line.Side == 1 ? match->AwayTeam : match->HomeTeam;
    if (e->Kind == EventGoal || e->Kind == EventOwnGoal || e->Kind == EventFreeKickGoal) {
        // The event's own side is asked first, so a goal between two human-managed teams plays
        // "gol".
        if (IsHuman(e->Team))
            line.Sound = "gol";
        else if (IsHuman(other))
            line.Sound = "goladv";
    }
    const std::u16string bold = GameState.BoldHomeEvents && line.Side == 1 ? u"<b>" : u"";
    line.Html = u"<FONT color=\"" + EventColour(*e) + u"\"  size=\"11\" face=\"tahoma\"><shad>" + bold + EventText(*e) +
                u" " + Number(GetMatchMinute(e->Tick)) + u"'</shad></font>";
    line.Icon = Icon(*e);
    // Every card code above CardCaution counts as a sending-off here, so the order of the codes
    // matters.
    line.OpensInMatchScreen = e->Kind == EventCard && e->Value > CardCaution && IsHuman(e->Team);
    return line;
}
