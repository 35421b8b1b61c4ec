#pragma once
// Which screen opens next, with what it needs to know. Routing decisions of the core (after a round,
// a load, a rollover, a command) return one; the screens layer opens it through its registry, so no
// screen builds another and the decisions can be tested without windows.
#include <cstdint>
#include <functional>
#include <string>

// Every screen the registry can open. Screens of the game that are still to come join this list
// when they are built.
enum class ScreenId : int32_t {
    None,               // nothing to open
    StartMenu,          // TForm1
    DpiWarning,         // TForm17
    LoadGame,           // TForm21
    Options,            // TForm32
    Message,            // TForm33, the one-text message box
    SaveName,           // TForm40
    OverwriteQuestion,  // TForm41
    About,              // TForm45
    NewGame,            // TForm9, the new-game settings
    ClubChoice,         // TForm56, each human coach's club and name
    WorldBuild,         // TForm12, the world build's progress window
    MainWindow,         // TForm13, a human club coach's turn (Team: his club)
    RoundScreen,        // TForm46, the day's matches
    // The match day's hand-over and the line-up screens.
    NationalTeamWindow,  // TForm75, a national-team coach's turn (Team: the national team)
    Lineup,              // TForm87 (Team: the side being set; LineupNationalMode tells the mode)
    InMatch,             // TForm88 (Slot and Side: the match and the side shown first)
    // The day cycle.
    Results,             // TForm67, the day's results after the round
    SeasonSummary,       // TForm26, the season just ended (its rollover runs as it opens)
    Auction,             // TForm23, players offered at auction to a short squad (AuctionsLeft, AuctionPlayer)
    // The team editor.
    TeamEditorLoad,     // TForm2, the team editor's loading screen
    TeamEditor,         // TForm3, the team editor's main screen
    EditorNewClub,      // TForm7
    EditorClubHeader,   // TForm4
    EditorCrestPicker,  // Tform43
    EditorAddPlayer,    // TForm5
    EditorEditPlayer,   // TForm6
    EditorMovePlayer,   // TForm79
    EditorNationalTeam, // TForm73
    // The main window's own dialogs.

    // Between rounds and the auction.

    // The market.

    // The club's own affairs.

    // Careers and national teams.

    // The season's tables.

    // Histories and rankings.

};

// What the team editor's crest picker is opened for (its request's Kind): a crest for the club or the
// national team being added (kept by its dialog and written with the new team), or for the one shown
// (stored and written at once).
enum CrestPickerMode : int32_t { CrestForNewClub, CrestForClubEdit, CrestForNewNationalTeam, CrestForNationalEdit };

// The mouse cursor while a screen opens: the hourglass while it is being built, or until it closes.
enum class ScreenCursor : int32_t { Default, HourglassWhileCreated, HourglassUntilClosed };

struct ScreenRequest {
    ScreenId Screen = ScreenId::None;
    // What the screen is about; -1 where it does not apply.
    int32_t Team = -1;
    int32_t Player = -1;
    int32_t Kind = -1;
    int32_t Side = -1;  // 1 home, 2 away: the side of a match slot the screen works on
    int32_t Slot = -1;  // a match slot of RoundMatches
    // The text a message screen shows.
    std::u16string Text{};
    ScreenCursor Cursor = ScreenCursor::Default;
    // On a screen of 640 x 480 or 800 x 600 the screen fills its owner's window.
    bool FullScreenOnSmallScreens = false;
    // The in-match screen's ties to the round screen that opens it: the half-time break is running
    // (the round screen restarts its clock itself then), an event the screen recorded (a
    // substitution) to show in the match's row, and the clock to give back when it closes.
    bool HalfTimeBreak = false;
    std::function<void(int32_t dayEvent)> ShowMatchEvent{};
    std::function<void()> GiveClockBack{};
};
