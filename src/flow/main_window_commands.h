#pragma once
// What the main window's commands do: the screen each opens with the fields it reads, and the
// commands the window carries out itself (save, resignation, leaving the game, the loan and sale
// list commands, the web link). The screen asks RunMainCommand and acts on the answer.
#include <cstdint>
#include <string>

#include "club/command_result.h"
#include "club/main_window_menus.h"
#include "state/screen_request.h"

// What the command needs of the window: the selected squad player, the club of a clicked label
// (the head-to-head panel's clubs), the referee of the next-match block.
struct MainCommandContext {
    int32_t SelectedPlayer = -1;
    int32_t ClickedClub = -1;
    int32_t Referee = 0;
};

struct MainCommandAnswer {
    // Carried out, or refused with the text to show.
    CommandResult Result;
    // The screen to open modally over the window (None: none).
    ScreenRequest Open;
    // After a resignation: the next coach's turn (MainWindow: the window refills for him; his turn
    // has already begun) or the round screen (the window hands over and closes).
    ScreenRequest HandOver;
    // The game ends at once, without saving and without a question.
    bool QuitProgram = false;
    // The squad grid is filled again (first row selected) / the cash label is shown again.
    bool RefillSquad = false;
    bool RefreshCash = false;
    // The take-off-the-transfer-list button hides; the sell button is disabled.
    bool HideTakeOffListButton = false;
    bool DisableSellButton = false;
    // The selected row is shown again (BuildSquadGridRow) without refilling the grid.
    bool RefreshSelectedRow = false;
};

// The screen a command opens, with the fields its screen reads (Team the club, Player the player,
// Kind the log mode 1 transfers / 2 coach hirings, the bracket's cup kind 4, the referee number;
// Coach the coach; Team and OtherTeam -1 for the head-to-head screen with both clubs to choose);
// None for the commands the window carries out itself and the menus.
ScreenRequest RequestForCommand(MainCommand command, const MainCommandContext &context = {});
// Runs a command for GameState.CurrentClub.
MainCommandAnswer RunMainCommand(MainCommand command, const MainCommandContext &context = {});

// After the sell dialog (opened by SellPlayer) closed: the sell button is disabled, the club's
// available players are counted again and the cash is shown again.
MainCommandAnswer AfterSellDialog();

// The web link at the foot of the window: "Quorvanel 2010 - " and the address; it opens only an
// address that starts with "https://" or "http://" (disabled otherwise).
std::u16string WebLinkText();
bool WebLinkEnabled();
