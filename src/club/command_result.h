#pragma once
// What a player's command (buy, bid, sell, lend, renew, borrow, build) answers the screen that gave
// it: whether it was carried out and the language text to show, 0 for none. The screen shows the
// text and redraws; tests call the same command and read the same answer.
#include <cstdint>

struct CommandResult {
    bool Done = false;
    int32_t Text = 0;

    static CommandResult Refused(int32_t text) { return {false, text}; }
    static CommandResult Carried(int32_t text = 0) { return {true, text}; }
};
