/*
 * Composes the label markup for a club's next match and for its past record against an opponent.
 * BuildNextMatchBlock finds today's opponent from the current kind, takes the wording from
 * LinesOfKind and adds the referee. BuildHeadToHeadPanel takes an opponent number and reads the
 * stored record of the two clubs. Both work from the global game state and write nothing back to
 * it. Missing clubs turn into -1 or empty text, so a screen can show the result as it is.
 */
#include "match/main_window_panels.h"

#include "club/main_window_texts.h"
#include "match/turn_handover.h"
#include "season/calendar.h"
#include "season/fixtures.h"
#include "season/today_opponent.h"
#include "state/calendar_date.h"
#include "state/codepage.h"
#include "state/competition_registry.h"
#include "state/crest_paths.h"
#include "state/fixed_tables.h"
#include "state/language.h"
#include "state/table_rows.h"
#include "state/tables.h"
#include "state/text_lookups.h"
#include "tables/history_writers.h"

namespace {
constexpr int32_t FriendlyKind = 0, LeagueKind = 1, CupKind = 2, Continental1Kind = 4, ClubWorldKind = 5,
                  Continental2Kind = 6;
constexpr int32_t HomeStatesCountry = 29;
constexpr int32_t SouthAmericanZone = 1;
constexpr int32_t FirstKnockoutRound = 4;

// Gives empty text for a number without a team row, which lets the panel name an absent opponent
// without a test of its own.
std::u16string TeamName(int32_t team) {
    const TTeam *t = RowAt(Teams, team);
    return t ? Cp1252ToUtf16(t->Name.view()) : std::u16string();
}

int32_t CountryOf(int32_t team) {
    const TTeam *t = RowAt(Teams, team);
    return t ? t->Country : -1;
}

std::u16string Text(int32_t n) { return GetLanguageText(n); }

// Any leg other than 2 reads as the first leg.
std::u16string LegText(int32_t leg) { return Text(leg == 2 ? 219 : 218); }

// The stage line of a continental cup day: a group round, or a knock-out stage with its leg. A blank
// stands before the leg in every knock-out stage of cup 2 and in round 4 of cup 1.
std::u16string ContinentalStage(int32_t kind, int32_t round, int32_t turn, int32_t leg) {
    // Rounds 1 to 3 are the group stage, where round and turn together give the number shown.
    if (round <= 3) return Text(209) + u" " + NumberText(GetGroupRoundNumber(round, turn));
    const int32_t stageText = round == 4 ? 214 : round == 5 ? 215 : round == 6 ? 216 : 217;
    // The separator already begins with a blank, so this one makes two: round 5 of kind 6 gets two
    // blanks before the dash, round 5 of kind 4 just one.
    const bool blank = kind == Continental2Kind || round == FirstKnockoutRound;
    return Text(stageText) + (blank ? u" " : u"") + u" - " + LegText(leg);
}

struct MatchLines {
    std::u16string Extra, Competition, Stage;
};

// Fills the parts of the text that depend on the kind of match. A kind without a case leaves all
// three empty. The competition is named from the club's country, not the opponent's; the opponent
// matters only for a friendly's wording and for his league place.
MatchLines LinesOfKind(int32_t kind, int32_t club, int32_t opponent) {
    MatchLines lines;
    const int32_t country = CountryOf(club);
    switch (kind) {
    case FriendlyKind: lines.Competition = Text(country == CountryOf(opponent) ? 212 : 211); break;
    case LeagueKind: {
        // The opponent's table place is left out in round 1 of turn 1 and shown from then on.
        // Place 3 gives text 186, and text 204 follows it.
        if (GameState.LeagueRound != 1 || GameState.LeagueTurn != 1) {
            const TTeam *o = RowAt(Teams, opponent);
            const int32_t place = o ? o->TablePosition[LeagueKind] : 0;
            lines.Extra = u" - " + Text(183 + place) + u" " + Text(204);
        }
        lines.Competition = GetLeagueName(country);
        lines.Stage = Text(209) + u" " + NumberText(GetLeagueRoundNumber(GameState.LeagueRound, GameState.LeagueTurn));
        break;
    }
    case CupKind:
        lines.Competition = GetCupName(country);
        // Phases 1 to 5 map to texts 213 to 217, and another phase leaves the stage line empty. A
        // leg other than 1 is passed on as 2, because LegText alone would call it the first.
        if (GameState.CupPhase >= 1 && GameState.CupPhase <= 5)
            lines.Stage = Text(212 + GameState.CupPhase) + u" - " + LegText(GameState.CupLeg == 1 ? 1 : 2);
        break;
    case Continental1Kind:
        lines.Competition = Text(GetConfederation(country) == SouthAmericanZone ? 222 : 220);
        lines.Stage = ContinentalStage(kind, GameState.Cup1Round, GameState.Cup1Turn, GameState.Cup1Leg);
        break;
    case ClubWorldKind:
        lines.Competition = Text(224);
        lines.Stage = u"Japan";
        break;
    case Continental2Kind:
        lines.Competition = Text(GetConfederation(country) == SouthAmericanZone ? 223 : 221);
        lines.Stage = ContinentalStage(kind, GameState.Cup2Round, GameState.Cup2Turn, GameState.Cup2Leg);
        break;
    default: break;
    }
    return lines;
}

std::u16string ClubLink(int32_t team) {
    return team >= 0 ? u"<shad><u>" + TeamName(team) + u"</u></shad>" : std::u16string();
}

// The fixed x positions put the figures of both clubs' lines in the same columns, however long the
// names are.
std::u16string Record(const std::u16string &name, int32_t wins, int32_t defeats, int32_t goalsFor,
                      int32_t goalsAgainst) {
    return name + u"<IND x=\"150\">" + NumberText(wins) + Text(79) + u"<IND x=\"180\">" + NumberText(defeats) +
           Text(81) + u"<IND x=\"210\">" + NumberText(goalsFor) + Text(82) + u"<IND x=\"250\">" +
           NumberText(goalsAgainst) + Text(83);
}
}  // namespace

int32_t TurnReferee(int32_t club) {
    // The first places of DayReferees serve clubs of country 29 and the others start six further
    // on: turn position 2 reads entry 2 or entry 8. A club without a row counts as another
    // country.
    const int32_t slot = CountryOf(club) == HomeStatesCountry ? TurnPosition : TurnPosition + 6;
    if (!GameState.DayReferees.InRange(slot)) return 0;
    const int32_t referee = GameState.DayReferees[slot];
    // Referee numbers start at 1 but the table at 0, so number 5 is Referees[4]. A number outside
    // the table becomes 0, meaning no referee.
    return Referees.InRange(referee - 1) ? referee : 0;
}

NextMatchBlock BuildNextMatchBlock(int32_t club) {
    NextMatchBlock block;
    if (!RowAt(Teams, club)) return block;
    const int32_t kind = GameState.CurrentKind;
    int32_t opponent = -1;
    std::u16string side;
    // On these days no home or away side is set, so the third line holds the stage alone.
    if (kind == ClubWorldKind) {
        opponent = GetTodayOpponent(club);
    } else {
        const int fixture = FindTeamFixtureOn(club, CurrentDate());
        if (const TFixture *f = RowAt(Fixtures, fixture)) {
            const bool home = f->HomeTeam == club;
            opponent = home ? f->AwayTeam : f->HomeTeam;
            // A friendly has no stage text to follow, so the dash is left off.
            side = Text(home ? 205 : 207) + (kind == FriendlyKind ? u"" : u" - ");
        }
    }
    // Without a match today (or a tie still to be drawn) the block stays empty.
    if (!RowAt(Teams, opponent)) return block;
    block.HasMatch = true;
    block.Opponent = opponent;
    block.OpponentCrest = GetCrestPath(opponent);
    block.Referee = TurnReferee(club);
    if (block.Referee > 0)
        block.RefereeHint = Text(210) + u": " + Cp1252ToUtf16(Referees[block.Referee - 1].Name);
    const MatchLines lines = LinesOfKind(kind, club, opponent);
    // Three lines: the opponent with his league place if there is one, the competition, then the
    // side and stage.
    block.Lines = u"<shad>" + TeamName(opponent) + u" " + lines.Extra + u"</shad><br><shad>" + lines.Competition +
                  u"</shad><br><shad>" + side + lines.Stage + u"</shad>";
    return block;
}

HeadToHeadPanel BuildHeadToHeadPanel(int32_t club, int32_t opponent) {
    HeadToHeadPanel panel;
    panel.Club = club;
    // An unknown opponent becomes -1 here, so the later tests on panel.Opponent need only look at
    // the sign.
    panel.Opponent = RowAt(Teams, opponent) ? opponent : -1;
    panel.ClubLink = ClubLink(club);
    panel.OpponentLink = ClubLink(panel.Opponent);
    panel.ClubCrest = GetCrestPath(club);
    if (panel.Opponent >= 0) panel.OpponentCrest = GetCrestPath(panel.Opponent);
    // The record is looked up only when both clubs exist; otherwise a default one stands in and
    // the texts below are built the same way.
    const THeadToHead h = RowAt(Teams, club) && panel.Opponent >= 0 ? GetHeadToHead(club, panel.Opponent) : THeadToHead{};
    // The singular texts 75 and 77 are for exactly one; zero takes the plural, as in no games and
    // no draws.
    panel.Meetings = u"<shad>" + Text(74) + u" " + u" " + NumberText(h.Games) + u" " + Text(h.Games == 1 ? 75 : 76) +
                     u" " + u"(" + NumberText(h.Draws) + u" " + Text(h.Draws == 1 ? 77 : 78) + u")" + u"</shad>";
    const std::u16string clubName = TeamName(club), opponentName = TeamName(panel.Opponent);
    // The record is seen from the club as side A, so the opponent's line swaps each pair. With 3
    // wins to 1 and goals 9 to 4, the club's line reads 3, 1, 9, 4 and the opponent's 1, 3, 4, 9.
    panel.Records = u"<shad>" + Record(clubName, h.WinsA, h.WinsB, h.GoalsA, h.GoalsB) + u"</shad><br><br><shad>" +
                    Record(opponentName, h.WinsB, h.WinsA, h.GoalsB, h.GoalsA) + u"</shad>";
    // Text 91 stands when the clubs have never met, and the underlined text 90 then does not
    // appear.
    std::u16string last = Text(91);
    if (h.Games >= 1)
        last = NumberText(2009 + h.LastSeason) + u" - " + TeamName(h.LastHomeTeam) + u" " + NumberText(h.LastHomeGoals) +
               u" x " + NumberText(h.LastAwayGoals) + u" " + TeamName(h.LastAwayTeam) + u"<br><shad><u>(" + Text(90) +
               u")</u></shad>";
    panel.LastMeeting = u"<shad><b>" + Text(89) + u"</b></shad><br><shad>" + last + u"</shad>";
    panel.Heading = u"<shad><b>" + Text(92) + u"</b></shad>";
    return panel;
}
