#pragma once
// Which screen opens next, with what it needs to know. Routing decisions of the core (after a round,
// a load, a rollover, a command) return one; the screens layer opens it through its registry, so no
// screen builds another and the decisions can be tested without windows.
#include <cstdint>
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
    MainWindow,         // TForm13, a human club coach's turn
    RoundScreen,        // TForm46, the day's matches
};

// The mouse cursor while a screen opens: the hourglass while it is being built, or until it closes.
enum class ScreenCursor : int32_t { Default, HourglassWhileCreated, HourglassUntilClosed };

struct ScreenRequest {
    ScreenId Screen = ScreenId::None;
    // What the screen is about; -1 where it does not apply.
    int32_t Team = -1;
    int32_t Player = -1;
    int32_t Kind = -1;
    int32_t Side = -1;  // 1 home, 2 away: the side of a match slot the screen works on
    // The text a message screen shows.
    std::u16string Text{};
    ScreenCursor Cursor = ScreenCursor::Default;
    // On a screen of 640 x 480 or 800 x 600 the screen fills its owner's window.
    bool FullScreenOnSmallScreens = false;
};
