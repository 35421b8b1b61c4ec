#pragma once
// The options of a running game: each choice changes the game-state copy and writes its settings key
// at once, so the next new game starts with it too. The options screen only shows and forwards.

enum class OptionCombo {
    AutoSave,          // "opsalvar"
    MatchSpeed,        // "opvelocidade", table A
    OtherMatchSpeed,   // "opnhvelocidade", table B
    WatchShootouts,    // "op_verpenalty"
    ShowCoachChanges,  // "opvertrocatecnicos"
    HalfTimeBreak,     // "opintervalo"
    ContractMails,     // "opemails"
};

enum class OptionCheck {
    AutoRenewContracts,  // "opcontrato"
    ContinuousMinutes,   // "opver41"
    SoundOn,             // "opsom"
    BoldHomeEvents,      // "opnegrito"
    ColourByPosition,    // "opcornalista"
};

// Stores the item chosen in a combo and writes its key with the index as text.
void SelectOptionCombo(OptionCombo combo, int index);
// The item a combo shows for the game's current value; -1 when no item matches. A match speed of 0
// is first set to 600 ms, as the screen does when it opens.
int OptionComboIndex(OptionCombo combo);
// Stores a check box (1 or 0) and writes its key as "1" or "0".
void SetOptionCheck(OptionCheck check, bool checked);
bool OptionCheckValue(OptionCheck check);
// Flips the followed tick of a league (not written to the settings).
void ToggleWatchedLeague(int league);
// Whether closing the options must save first: autosave chosen in a game that has no save name yet.
bool OptionsCloseNeedsSave(int autosaveIndexShown);
