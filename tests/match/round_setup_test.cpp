// The set-up of a section: its titles, its layout, the venues of the national-team tournaments,
// the match slots of every kind of day, the referees and the clock's speed.
#include <gtest/gtest.h>

#include <string>

#include "match/national_venues.h"
#include "match/round_layout.h"
#include "match/round_setup.h"
#include "match/round_titles.h"
#include "season/fixtures.h"
#include "state/codepage.h"
#include "state/competition_registry.h"
#include "state/fixed_tables.h"
#include "state/language.h"
#include "state/tables.h"
#include "state/text_lookups.h"
#include "support/club_world.h"
#include "support/match_day_world.h"
#include "support/season_world.h"

namespace {
// Every text n of the language reads "t<n>".
void NumberTheTexts() {
    // Filled from scratch, so a title shows which texts it is made of.
    LanguageTexts.clear();
    for (int n = 0; n < 1000; ++n) {
        const std::string text = "t" + std::to_string(n);
        // The characters are plain ASCII, so each char widens to one char16_t of the same value.
        LanguageTexts.push_back({n, std::u16string(text.begin(), text.end())});
    }
}

// turnOrLeg is the turn for league and group rounds and the leg for two-legged ties. The caption
// is the title without the competition's name; for friendlies, the club world and national teams
// it is empty.
struct TitleCase {
    const char *what;
    int kind, section, stage, turnOrLeg;
    std::u16string title, caption;
};

TEST(RoundSetup, TitlesOfEveryKindWithABlankBeforeTheRoundNumber) {
    StartSeasonWorld(2);
    AddLeagueCountry(29, 1);
    NumberTheTexts();
    const std::u16string league = GetLeagueName(29);
    const std::u16string cup = GetCupName(29);
    // A second turn is numbered on from the first: league round 7 shows as 7 + 19 = 26, group
    // round 2 as 2 + 3 = 5. The same stage means different things by kind: 4 is the round of 16 of
    // the world tournament but the quarter-finals of the South American one, and the final is 7, 6
    // or 3.
    const TitleCase cases[] = {
        {"league, round 7 of the second turn", 1, 0, 7, 2, league + u" - t209 26", u" - t209 26"},
        {"national cup, phase 2, first leg", 2, 0, 2, 1, cup + u" - t214 - t218", u" - t214 - t218"},
        {"continental cup 1, South American zone, group round 2 of turn 2", 4, 1, 2, 2, u"t222 - t209 5",
         u" -  - t209 5"},
        {"continental cup 2, European zone, quarter-final second leg", 6, 2, 5, 2, u"t221 - t215 - t219",
         u" - t215 - t219"},
        {"friendlies", 0, 0, 1, 1, u"t212", u""},
        {"club world final", 5, 0, 3, 1, u"t224 - t217", u""},
        {"world tournament, group round 2", 7, 0, 2, 1, u"t326 - t209 2", u""},
        {"world tournament, round of 16", 7, 0, 4, 1, u"t326 - t214", u""},
        {"world tournament, final", 7, 0, 7, 1, u"t326 - t217", u""},
        {"South American tournament, quarter-finals", 8, 0, 4, 1, u"t327 - t215", u""},
        {"European tournament, final", 9, 0, 6, 1, u"t328 - t217", u""},
    };
    for (const TitleCase &c : cases) {
        GameState.LeagueRound = GameState.CupPhase = GameState.Cup1Round = GameState.Cup2Round = c.stage;
        GameState.ClubWorldCupPhase = GameState.NationalPhase = c.stage;
        GameState.LeagueTurn = GameState.Cup1Turn = GameState.Cup2Turn = c.turnOrLeg;
        GameState.CupLeg = GameState.Cup1Leg = GameState.Cup2Leg = c.turnOrLeg;
        const RoundTitles titles = SectionTitles(c.kind, c.section);
        EXPECT_EQ(titles.Title, c.title) << c.what;
        EXPECT_EQ(titles.RoundCaption, c.caption) << c.what;
    }
}

// What a section of so many matches should look like; kind and stage decide between group panels,
// a single list and a final with its match for third place.
struct LayoutCase {
    const char *what;
    int kind, stage, matches;
    RoundLayout layout;
    int rows, height;
    std::vector<std::u16string> captions;  // visible captions, in order
};

TEST(RoundSetup, LayoutOfEveryKindAndStage) {
    StartSeasonWorld(2);
    AddLeagueCountry(29, 4);
    NumberTheTexts();
    // The single panels of 1, 2, 4 and 8 rows fit 35 plus 20 a row: 55, 75, 115 and 195. Seven
    // friendlies get 245 rather than the 175 of that sum. Continental groups are numbered 1 to 8,
    // those of national teams lettered from A.
    const LayoutCase cases[] = {
        {"national cup, phase 3", 2, 3, 4, RoundLayout::Single, 4, 115, {}},
        {"two friendlies", 0, 1, 2, RoundLayout::Single, 2, 75, {}},
        {"seven friendlies", 0, 1, 7, RoundLayout::Single, 7, 245, {}},
        {"continental groups", 4, 2, 16, RoundLayout::Groups, 16, 500,
         {u"t477 1", u"t477 2", u"t477 3", u"t477 4", u"t477 5", u"t477 6", u"t477 7", u"t477 8"}},
        {"continental quarter-finals", 6, 5, 4, RoundLayout::Single, 4, 115, {}},
        {"continental final", 4, 7, 1, RoundLayout::Single, 1, 55, {}},
        {"world tournament, round of 16", 7, 4, 8, RoundLayout::Single, 8, 195, {}},
        {"world tournament, final and third place", 7, 7, 2, RoundLayout::Final, 2, 100, {u"t217", u"t509"}},
        {"South American groups", 8, 1, 6, RoundLayout::Groups, 6, 195, {u"t477 A", u"t477 B", u"t477 C"}},
        {"European groups", 9, 3, 8, RoundLayout::Groups, 8, 265, {u"t477 A", u"t477 B", u"t477 C", u"t477 D"}},
        {"European final", 9, 6, 2, RoundLayout::Final, 2, 100, {u"t217", u"t509"}},
        {"club world, first stage", 5, 1, 2, RoundLayout::Single, 2, 75, {}},
        {"club world, final", 5, 3, 2, RoundLayout::Final, 2, 100, {u"t217", u"t509"}},
    };
    for (const LayoutCase &c : cases) {
        GameState.CupPhase = GameState.Cup1Round = GameState.Cup2Round = c.stage;
        GameState.ClubWorldCupPhase = GameState.NationalPhase = c.stage;
        const RoundSectionLayout layout = SectionLayout(c.kind, 0, c.matches);
        EXPECT_EQ(layout.Kind, c.layout) << c.what;
        EXPECT_EQ(layout.RowsPerPanel, c.rows) << c.what;
        EXPECT_EQ(layout.PanelHeight, c.height) << c.what;
        std::vector<std::u16string> captions;
        // Hidden captions are left out, since a layout may hold labels that it does not show.
        for (const RoundCaptionLabel &caption : layout.Captions)
            if (caption.Visible) captions.push_back(caption.Text);
        EXPECT_EQ(captions, c.captions) << c.what;
    }
}

TEST(RoundSetup, TheTwentyClubLeagueShowsTheOneHumanClubsDivision) {
    StartSeasonWorld(2);
    AddLeagueCountry(29, 4);
    AddLeagueCountry(97, 3);
    NumberTheTexts();
    // A club of division 3 becomes the human one, so that a layout which merely opened on division
    // 2 would fail.
    const int division3 = Leagues[0].Composition(3, 1);
    MakeHumanClub(division3);
    GameState.CurrentClub = division3;
    RoundSectionLayout layout = SectionLayout(1, 0, 40);
    EXPECT_EQ(layout.Kind, RoundLayout::League20);
    EXPECT_EQ(layout.DivisionView, 3);
    // Division 1 stays in view and the second place shows the chosen one. Entries count from 0, so
    // division 3 is entry 2. The caption's text number is 34 plus the division: t36, t37, t38.
    EXPECT_EQ(layout.PanelVisible, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(layout.Captions[1].Text, u"t37");
    // The tabs stand for divisions 2 to 4, so Tabs[2] is division 4.
    ASSERT_EQ(layout.Tabs.size(), 3u);
    for (const DivisionTab &tab : layout.Tabs) {
        EXPECT_TRUE(tab.Visible);
        EXPECT_EQ(tab.Selected, tab.Division == 3);
    }
    ShowDivision(layout, 4);
    EXPECT_EQ(layout.PanelVisible, (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(layout.Captions[1].Text, u"t38");
    EXPECT_TRUE(layout.Tabs[2].Selected);
    // A second coach: the second place shows division 2, whatever their divisions; a league of
    // three divisions has no tab for a fourth.
    MakeHumanClub(Leagues[0].Composition(4, 1));
    // Section 1 is the second country added, with three divisions of ten matches.
    layout = SectionLayout(1, 1, 30);
    EXPECT_EQ(layout.DivisionView, 2);
    EXPECT_EQ(layout.Captions[1].Text, u"t36");
    EXPECT_TRUE(layout.Tabs[0].Visible && layout.Tabs[1].Visible);
    EXPECT_FALSE(layout.Tabs[2].Visible);
}

TEST(RoundSetup, LeagueRowsStandInTheirDivisionsPanel) {
    StartSeasonWorld(2);
    AddLeagueCountry(29, 2);
    ResetSectionTables();
    // Division 1 has a bye this round: nine matches, then division 2's ten.
    RoundMatchCount = 19;
    for (int s = 1; s <= 19; ++s) RoundMatches[static_cast<std::size_t>(s)].HomeDivision = s <= 9 ? 1 : 2;
    const std::vector<RowPlace> places = RowPlaces(SectionLayout(1, 0, 19), 19);
    EXPECT_EQ(places[9].Panel, 1);
    EXPECT_EQ(places[9].Line, 9);
    EXPECT_EQ(places[10].Panel, 2);
    EXPECT_EQ(places[10].Line, 1);
}

// One match of a tournament and the number, counted from 1, of its city within the host's row.
struct VenueCase {
    const char *what;
    int kind, phase, group, slot;
    int city;  // 0: no city
};

TEST(RoundSetup, HostCitiesOfTheNationalTeamTournaments) {
    InitFixedTables();
    GameState.HostIndex = 2;
    // In the world tournament's groups the city moves on by one from round to round: group 1's
    // first match goes from 5 to 6, group 4's second from 1 to 2. The round of 16 goes by slot, so
    // slot 7 is in city 7.
    const VenueCase cases[] = {
        {"world, group round 2: group 1's first match in the second city", 7, 2, 1, 1, 6},
        {"world, group round 2: group 4's second match in the first city", 7, 2, 4, 8, 1},
        {"world, group round 1", 7, 1, 1, 1, 5},
        {"world, group round 3", 7, 3, 4, 8, 2},
        {"world, round of 16 by slot", 7, 4, 3, 7, 7},
        {"South American group 2", 8, 1, 2, 3, 3},
        {"South American: no fourth group", 8, 1, 4, 7, 0},
        {"European group 4", 9, 2, 4, 8, 4},
        {"continental semi-final, second slot", 8, 5, 1, 2, 2},
    };
    for (const VenueCase &c : cases) {
        // Looks the name up in row 2, the HostIndex set above, so a case fixes the city's number
        // and not its name.
        const std::string expected = c.city == 0 ? std::string() : VenueCity(c.kind, 2, c.city);
        EXPECT_EQ(NationalVenue(c.kind, c.phase, c.group, c.slot), expected) << c.what;
    }
    GameState.HostIndex = 0;
    EXPECT_EQ(NationalVenue(7, 4, 1, 1), "") << "a host row outside the table has no city";
}

// Clubs 0..5 of the club world; today is a league day.
void BuildLeagueDay() {
    BuildClubWorld(6);
    for (int t = 0; t < 6; ++t) {
        Club(t).StadiumName.assign("Ground " + std::to_string(t));
        // Sector 2 alone is given seats and a price here, so the income can be checked as that
        // sector's attendance times 10.
        Club(t).Capacity[2] = 10'000;
        Club(t).TicketPrice[2] = 10;
        // The line-up index equals the club's number, so a slot's line-up can be traced to its
        // club.
        Club(t).LineupIndex = t;
    }
    GameState.LeagueRound = GameState.LeagueTurn = 1;
}

TEST(RoundSetup, ALeagueSectionTakesTodaysUnplayedFixturesOfItsCountryInListOrder) {
    BuildLeagueDay();
    MakeHuman(5);
    // Five rows, of which two qualify: row 1 is of another country, row 3 of another day and row 4
    // already played. Rows 0 and 2 become slots 1 and 2 in that order.
    AddFixture(0, 1, 1, 1, 0, 1, -1, WorldDate);
    AddFixture(2, 3, 1, 1, 1, 1, -1, WorldDate);      // another country
    AddFixture(4, 5, 1, 1, 0, 1, -1, WorldDate);
    AddFixture(3, 2, 2, 1, 0, 1, -1, WorldDate + 7);  // another day
    AddFixture(1, 0, 1, 1, 0, 1, -1, WorldDate);
    Fixtures[4].Played = 1;
    const SectionSlots slots = SetUpSectionSlots(1, 0);
    ASSERT_EQ(RoundMatchCount, 2);
    EXPECT_EQ(RoundMatches[1].FixtureIndex, 0);
    EXPECT_EQ(RoundMatches[2].FixtureIndex, 2);
    const jogos &m = RoundMatches[2];
    EXPECT_EQ(m.HomeTeam, 4);
    EXPECT_EQ(m.AwayLineup, 5);
    EXPECT_EQ(m.HomeSubsLeft, 3);
    EXPECT_EQ(m.Competition, FindCompetition(1, WorldCountry, 1));
    EXPECT_EQ(Cp1252ToUtf8(m.Venue.view()), "Ground 4");
    EXPECT_GT(m.Attendance, 0);
    EXPECT_EQ(m.Income, m.SectorAttendance[2] * 10);
    // Club 5 is human and plays away in slot 2, so a human on the away side counts too.
    EXPECT_EQ(slots.HumanSlots, std::vector<int32_t>{2});
}

TEST(RoundSetup, ACancelledFriendlyNeverShiftsTheOthersFixtures) {
    BuildLeagueDay();
    GameState.CurrentKind = 0;
    AddFixture(2, 3, -1, 0, -1, -1, -1, WorldDate);  // the cancelled friendly's row stays unplayed
    AddFixture(0, 1, -1, 0, -1, -1, -1, WorldDate);
    TFriendly cancelled;
    cancelled.HomeTeam = cancelled.AwayTeam = -1;
    cancelled.Done = 1;
    cancelled.Date = WorldDate;
    TFriendly friendly;
    friendly.HomeTeam = 0;
    friendly.AwayTeam = 1;
    friendly.Date = WorldDate;
    // The friendly at index n goes with fixture row n here, so a cancelled one must still be
    // counted: skipping it would tie the friendly at index 1 to row 0.
    Friendlies = {cancelled, friendly};
    SetUpSectionSlots(0, 0);
    ASSERT_EQ(RoundMatchCount, 1);
    EXPECT_EQ(RoundMatches[1].FixtureIndex, 1);
    // A friendly allows 5 substitutions where the league match above allows 3.
    EXPECT_EQ(RoundMatches[1].HomeSubsLeft, 5);
    EXPECT_EQ(RoundMatches[1].Competition, 0);
    EXPECT_EQ(Friendlies[1].Done, 1);
}

TEST(RoundSetup, TournamentSlotsComeFromTheirGroupsAndTies) {
    BuildClubWorld(16);
    // Clubs 0 to 3 form group 1, 4 to 7 group 2 and 8 to 11 group 3; two matches a group make the
    // six slots.
    for (int g = 1; g <= 3; ++g)
        for (int s = 1; s <= 4; ++s) GameState.NationalGroups[g][s] = 4 * (g - 1) + s - 1;
    GameState.NationalPhase = 1;
    SectionSlots slots = SetUpSectionSlots(8, 0);
    ASSERT_EQ(RoundMatchCount, 6);
    EXPECT_EQ(RoundMatches[3].HomeSubsLeft, 3);
    // Entry 0 is unused, as slots count from 1; a 0 in the six others means that the match comes
    // from no tie.
    EXPECT_EQ(slots.Ties, std::vector<int32_t>(7, 0));
    // Quarter-finals: ties 1..4 with TeamA at home; an undrawn tie never becomes a match.
    GameState.NationalPhase = 4;
    for (int t = 1; t <= 4; ++t) NationalKnockout[t] = KnockoutTie(2 * t - 2, 2 * t - 1);
    // Tie 3 has no second team, so tie 4 (clubs 6 and 7) moves up into slot 3. Slot and tie
    // numbers then differ, and Ties keeps the link between them.
    NationalKnockout[3].TeamB = -1;
    slots = SetUpSectionSlots(8, 0);
    ASSERT_EQ(RoundMatchCount, 3);
    EXPECT_EQ(RoundMatches[3].HomeTeam, 6);
    EXPECT_EQ(slots.Ties, (std::vector<int32_t>{0, 1, 2, 4}));
    // The club world's second stage: ties 3 and 4 in Dubai.
    GameState.ClubWorldCupPhase = 2;
    ClubWorldCupTies[3] = KnockoutTie(8, 9);
    ClubWorldCupTies[4] = KnockoutTie(10, 11);
    slots = SetUpSectionSlots(5, 0);
    ASSERT_EQ(RoundMatchCount, 2);
    EXPECT_EQ(RoundMatches[2].HomeTeam, 10);
    EXPECT_EQ(Cp1252ToUtf8(RoundMatches[2].Venue.view()), "Dubai");
    EXPECT_EQ(RoundMatches[2].Attendance, 0);
    EXPECT_EQ(slots.Ties, (std::vector<int32_t>{0, 3, 4}));
}

TEST(RoundSetup, TwelveRefereesServeFortySlotsInTurn) {
    ResetSectionTables();
    RoundMatchCount = 40;
    for (int r = 1; r <= 12; ++r) GameState.DayReferees[r] = 100 + r;
    HandOutReferees();
    EXPECT_EQ(RoundMatches[1].Referee, 101);
    EXPECT_EQ(RoundMatches[12].Referee, 112);
    EXPECT_EQ(RoundMatches[13].Referee, 101);
    // Slot 40 gets referee (40 - 1) % 12 + 1 = 4, hence 104.
    EXPECT_EQ(RoundMatches[40].Referee, 104);
}

TEST(RoundSetup, TheClockRunsSlowWheneverAHumanTakesPartInTheCompetition) {
    BuildClubWorld(2);
    GameState.MatchSpeed = 600;
    GameState.OtherMatchSpeed = 50;
    EXPECT_EQ(SectionClockInterval(1, 0), 50);
    EXPECT_EQ(SectionClockInterval(0, 0), 600) << "friendlies always at the human speed";
    MakeHuman(0);
    // HumanTeams is filled from entry 1, not 0, and HumanCount says how many entries hold a club.
    GameState.HumanCount = 1;
    GameState.HumanTeams[1] = 0;
    EXPECT_EQ(SectionClockInterval(1, 3), 600) << "any country of a league day";
    EXPECT_EQ(SectionClockInterval(5, 0), 50) << "not in the club world tournament";
}
}  // namespace
