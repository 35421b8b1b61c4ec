/*
 * Keeps the options of a running game in two places: a choice first changes the GameState field,
 * then goes out under its settings key. The switches that set or read a field and those that name
 * its key must cover the same enum values. Watched leagues stand apart, since their tick lives in
 * the Leagues table and has no key.
 */
#include "flow/options.h"

#include <string>

#include "match/match_speeds.h"
#include "state/settings_file.h"
#include "state/tables.h"

namespace {
const char *ComboKey(OptionCombo combo) {
    switch (combo) {
        case OptionCombo::AutoSave: return "opsalvar";
        case OptionCombo::MatchSpeed: return "opvelocidade";
        case OptionCombo::OtherMatchSpeed: return "opnhvelocidade";
        case OptionCombo::WatchShootouts: return "op_verpenalty";
        case OptionCombo::ShowCoachChanges: return "opvertrocatecnicos";
        case OptionCombo::HalfTimeBreak: return "opintervalo";
        case OptionCombo::ContractMails: return "opemails";
    }
    // Reached only by a value outside the enum, as each combo returns above.
    return "";
}

// The yes/no combos store 1 for any item but the first.
uint8_t *YesNoField(OptionCombo combo) {
    // Null for the combos that hold an index or a speed. Both callers dereference the result
    // untested in their default branch, so such a combo needs its own case there first.
    switch (combo) {
        case OptionCombo::WatchShootouts: return &GameState.WatchShootouts;
        case OptionCombo::ShowCoachChanges: return &GameState.ShowCoachChanges;
        case OptionCombo::HalfTimeBreak: return &GameState.HalfTimeBreak;
        default: return nullptr;
    }
}

const char *CheckKey(OptionCheck check) {
    switch (check) {
        case OptionCheck::AutoRenewContracts: return "opcontrato";
        case OptionCheck::ContinuousMinutes: return "opver41";
        case OptionCheck::SoundOn: return "opsom";
        case OptionCheck::BoldHomeEvents: return "opnegrito";
        case OptionCheck::ColourByPosition: return "opcornalista";
    }
    return "";
}
}  // namespace

void SelectOptionCombo(OptionCombo combo, int index) {
    switch (combo) {
        case OptionCombo::AutoSave: GameState.AutoSave = index; break;
        // The state holds the speed taken from the table, while the key written below holds the
        // index.
        case OptionCombo::MatchSpeed: GameState.MatchSpeed = SpeedFromIndex(SpeedTable::HumanMatches, index); break;
        case OptionCombo::OtherMatchSpeed:
            GameState.OtherMatchSpeed = SpeedFromIndex(SpeedTable::OtherMatches, index);
            break;
        case OptionCombo::ContractMails: GameState.ContractMails = index; break;
        default: *YesNoField(combo) = index != 0 ? 1 : 0; break;
    }
    // The index goes out as chosen, even for yes/no combos: item 2 stores 1 in the state but
    // writes "2".
    WriteSetting(SettingsSection, ComboKey(combo), std::to_string(index));
}

int OptionComboIndex(OptionCombo combo) {
    switch (combo) {
        case OptionCombo::AutoSave: return GameState.AutoSave;
        case OptionCombo::MatchSpeed:
            // Replaced before the lookup, so this read can change the game state; the settings key
            // is not written.
            if (GameState.MatchSpeed == 0) GameState.MatchSpeed = 600;
            return SpeedIndex(SpeedTable::HumanMatches, GameState.MatchSpeed);
        case OptionCombo::OtherMatchSpeed: return SpeedIndex(SpeedTable::OtherMatches, GameState.OtherMatchSpeed);
        case OptionCombo::ContractMails: return GameState.ContractMails;
        default: return *YesNoField(combo) != 0 ? 1 : 0;
    }
}

void SetOptionCheck(OptionCheck check, bool checked) {
    uint8_t value = checked ? 1 : 0;
    switch (check) {
        case OptionCheck::AutoRenewContracts: GameState.AutoRenewContracts = value; break;
        case OptionCheck::ContinuousMinutes: GameState.ContinuousMinutes = value; break;
        case OptionCheck::SoundOn: GameState.SoundOn = value; break;
        case OptionCheck::BoldHomeEvents: GameState.BoldHomeEvents = value; break;
        case OptionCheck::ColourByPosition: GameState.ColourByPosition = value; break;
    }
    WriteSetting(SettingsSection, CheckKey(check), checked ? "1" : "0");
}

bool OptionCheckValue(OptionCheck check) {
    switch (check) {
        case OptionCheck::AutoRenewContracts: return GameState.AutoRenewContracts != 0;
        // Only exactly 1 counts as ticked here; the other checks take any nonzero value.
        case OptionCheck::ContinuousMinutes: return GameState.ContinuousMinutes == 1;
        case OptionCheck::SoundOn: return GameState.SoundOn != 0;
        case OptionCheck::BoldHomeEvents: return GameState.BoldHomeEvents != 0;
        case OptionCheck::ColourByPosition: return GameState.ColourByPosition != 0;
    }
    return false;
}

void ToggleWatchedLeague(int league) {
    // The negative test must come before the cast, which would turn -1 into a huge index.
    if (league < 0 || static_cast<std::size_t>(league) >= Leagues.size()) return;
    uint8_t &watched = Leagues[static_cast<std::size_t>(league)].Watched;
    watched = watched ? 0 : 1;
}

// Index 0 or below gives false whatever the name is.
bool OptionsCloseNeedsSave(int autosaveIndexShown) { return autosaveIndexShown > 0 && GameState.SaveName.empty(); }
