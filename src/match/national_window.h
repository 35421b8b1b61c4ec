#pragma once
// What the national-team window shows of the team whose turn it is: the tournament's host and
// year, its title, today's opponent, the stage, the team and its coach, and the squad grid. Its
// turns are match/turn_handover.h; its Play opens the line-up screen in national mode.
#include <cstdint>
#include <string>
#include <vector>

// The stage line of a team: in the group rounds (phases 1..3) text 477, the group letter, " - ",
// text 209 and the round; then, for the world tournament (kind 7), phases 4..6 texts 214, 215,
// 216, and in phase 7 text 217 for a side of the final (tie 15), else text 509 (third place); for
// kinds 8 and 9, phases 4 and 5 texts 215 and 216, and in phase 6 text 217 for a side of the final
// (tie 7), else 509.
std::u16string NationalStageText(int32_t kind, int32_t phase, int32_t team);

struct NationalHeader {
    int32_t HostCountry = -1;
    std::u16string HostLine;    // host country's name and the year
    std::u16string Tournament;  // text 326, 327 or 328 by kind
    int32_t Opponent = -1;
    std::u16string OpponentName;
    std::u16string Stage;
    std::u16string TeamName;
    std::u16string CoachName;
};
NationalHeader DescribeNationalTeamDay(int32_t team);

// One row of the squad grid, in the grid's order (position, then strength, then energy).
struct NationalSquadRow {
    int32_t Player = 0;
    std::u16string Status;  // "10", with the kept line-up "9" or "13"; "11" for a marked player
    std::u16string Position, Name, Role;
    int32_t Strength = 0, Energy = 0, Age = 0, Morale = 0;
    std::u16string Traits, TraitsHint;
    int32_t Condition = 0;  // picture: 4 cards, 1 suspended, 3 injured, +4 for a star; 12 a fit star
};
std::vector<NationalSquadRow> NationalSquadRows(int32_t team);

// The window's opening turn: the first human national team still in the tournament becomes the
// current one, the turn's skip of the events is over, and the autosave counter moves as the main
// window's does. True when the autosave setting asks for a save now; the screen saves and, only
// when a save was written, calls AutosaveWritten.
bool OpenNationalTeamTurn();
void AutosaveWritten();
