#pragma once
// The main window's player panel for the selected squad player: the name line and the details in
// label markup, the flag picture, and which of the four buttons under it (take off the transfer
// list, sell, contract, retire) are shown and enabled.
#include <cstdint>
#include <string>

struct PlayerPanel {
    int32_t Player = -1;
    std::u16string NameLine;      // lb_infojogn
    std::u16string Details;       // lb_infojog
    int32_t FlagPicture = 0;      // the country-flag picture: the player's nationality
    // The parts of the details, for the screens that show them alone.
    std::u16string Traits;        // C: long trait names
    std::u16string Availability;  // A: cards, suspension or injury; empty when available
    std::u16string Contract;      // K: the contract, the loan's end, or the arrival from a human club
};

// The panel of the player; tallScreen (a screen higher than 600 pixels) puts a "<br>" after each
// line and the second column at x = 200 instead of 150.
PlayerPanel BuildPlayerPanel(int32_t player, bool tallScreen);

struct PlayerButtons {
    bool TakeOffListVisible = false;  // Button4: only for a player on the transfer list
    bool SellEnabled = false;         // btvender
    bool ContractEnabled = true;      // btalterasal
    bool RetireEnabled = false;       // btaposenta
};

// The buttons for the player at the club. Sell needs at least 12 players and 11 available and a
// player who is not on loan here; a goalkeeper whose contract has run out also needs a second
// goalkeeper (that rule adds to the others). Retire needs 32 years; a player on loan here can be
// neither renewed nor retired.
PlayerButtons PlayerPanelButtons(int32_t club, int32_t player);
