#pragma once
// What a player's command (buy, bid, sell, lend, renew, borrow, build) answers the screen that gave
// it: whether it was carried out and the language text to show, 0 for none. The screen shows the
// text and redraws; tests call the same command and read the same answer.
#include <cstdint>

struct CommandResult {
    bool Done = false;
    int32_t Text = 0;
    // What the main window redraws after it: the cash label, the squad grid's rows.
    bool RedrawCash = false;
    bool RedrawSquad = false;

    static CommandResult Refused(int32_t text) { return {false, text}; }
    static CommandResult Carried(int32_t text = 0) { return {true, text}; }
    // A carried command that changed the club's money and squad.
    static CommandResult CarriedWithSquadAndCash(int32_t text = 0) { return {true, text, true, true}; }
};
