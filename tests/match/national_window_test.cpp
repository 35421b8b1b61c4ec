/*
 * Checks the stage text of a national-team tournament and the passing of turns between the human
 * national teams. The texts are replaced by their own numbers, so a case names the entry that must
 * be picked, whatever the language. The turn tests fill the global game state by hand and then
 * open windows in sequence; each call depends on the position or autosave counter left by the one
 * before, so their order matters.
 */
#include <gtest/gtest.h>

#include "match/national_window.h"
#include "match/turn_handover.h"
#include "state/language.h"
#include "state/tables.h"

namespace {
// Every text n of the language reads "t<n>".
void NumberTheTexts() {
    LanguageTexts.clear();
    for (int n = 0; n < 1000; ++n) {
        const std::string text = "t" + std::to_string(n);
        LanguageTexts.push_back({n, std::u16string(text.begin(), text.end())});
    }
}
}  // namespace

TEST(NationalStageText, GroupRoundsThenTheKnockOutRoundsWithTheThirdPlaceMatch) {
    ResetGame();
    NumberTheTexts();
    Teams.resize(4);
    Teams[1].TournamentGroup = 3;
    NationalKnockout[15].TeamA = 2;  // the world final
    NationalKnockout[7].TeamB = 2;   // the final of the zones' tournaments
    struct Case {
        // Kinds 8 and 9 run one phase ahead of kind 7 in the knock-out: phase 4 there has the text
        // of phase 5 in kind 7. In the last phase the text depends on the team: one found in the
        // final's tie gets t217, any other gets t509. Group 3 is shown as the letter C.
        int kind, phase, team;
        std::u16string text;
    } cases[] = {
        {7, 1, 1, u"t477 C - t209 1"}, {7, 3, 1, u"t477 C - t209 3"}, {8, 2, 1, u"t477 C - t209 2"},
        {7, 4, 2, u"t214"},            {7, 5, 2, u"t215"},            {7, 6, 2, u"t216"},
        {7, 7, 2, u"t217"},            {7, 7, 3, u"t509"},            {8, 4, 2, u"t215"},
        {9, 5, 2, u"t216"},            {9, 6, 2, u"t217"},            {8, 6, 3, u"t509"},
        {9, 6, 1, u"t509"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.phase << " " << c.team);
        EXPECT_EQ(NationalStageText(c.kind, c.phase, c.team), c.text);
    }
}

TEST(NationalTurns, FirstTeamStillInThenEachLaterOneAndTheRoundOnceAfterTheLast) {
    ResetGame();
    Teams.resize(8);
    for (int t : {4, 5, 6}) Teams[t].InNationalTeamTournament = 1;
    Teams[4].InNationalTeamTournament = 0;  // the first human team is out
    GameState.NationalHumanCount = 3;
    GameState.HumanNationalTeams[1] = 4;
    GameState.HumanNationalTeams[2] = 5;
    GameState.HumanNationalTeams[3] = 6;
    GameState.CurrentKind = 7;
    SkipTurnEvents = true;
    EXPECT_FALSE(OpenNationalTeamTurn()) << "no autosave on the first window after a load";
    EXPECT_FALSE(SkipTurnEvents);
    // Team 4 is out, so the first window goes to team 5 at position 2 of the human list.
    EXPECT_EQ(GameState.CurrentNationalTeam, 5);
    EXPECT_EQ(NationalTurnPosition, 2);
    const ScreenRequest next = StartNextNationalTeamTurn();
    EXPECT_EQ(next.Screen, ScreenId::NationalTeamWindow);
    EXPECT_EQ(next.Team, 6);
    EXPECT_EQ(StartNextNationalTeamTurn().Screen, ScreenId::RoundScreen) << "after the last team";
    EXPECT_EQ(StartNextNationalTeamTurn().Screen, ScreenId::RoundScreen);
    EXPECT_EQ(NationalTurnPosition, 3) << "the round is opened from the last position, not past it";
}

TEST(NationalTurns, TheAutosaveCountsWindowsAndRestartsOnlyWhenASaveWasWritten) {
    ResetGame();
    Teams.resize(2);
    Teams[1].InNationalTeamTournament = 1;
    GameState.NationalHumanCount = 1;
    GameState.HumanNationalTeams[1] = 1;
    GameState.AutoSave = 1;
    // SkipTurnEvents has to be off as well, since a window opened with it set never asks for a
    // save.
    AutosaveCounter = 0;
    SkipTurnEvents = false;
    EXPECT_FALSE(OpenNationalTeamTurn());
    EXPECT_FALSE(OpenNationalTeamTurn());
    // With setting 1 the third window asks for a save. Asking does not restart the count; only
    // AutosaveWritten does.
    EXPECT_TRUE(OpenNationalTeamTurn());
    EXPECT_TRUE(OpenNationalTeamTurn()) << "no save written: it asks again";
    AutosaveWritten();
    EXPECT_FALSE(OpenNationalTeamTurn());
    GameState.AutoSave = 2;
    // This is the second window since the save, and setting 2 already asks where setting 1 waited
    // for the third.
    EXPECT_TRUE(OpenNationalTeamTurn());
}
