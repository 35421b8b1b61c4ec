/*
 * Turns the finished sheet into the team's line-up record for today. PlayLineup first checks the
 * eleven, then wipes the squad's old marks, writes starters and bench, and computes the zone
 * strengths last, from the filled record. The refusals come before the marks are touched, so a
 * refused Play leaves the players' match state as it was.
 */
#include "match/lineup_play.h"

#include "club/mail_writer.h"
#include "club/squad_rules.h"
#include "match/engine_access.h"
#include "match/position_codes.h"
#include "match/saved_lineup.h"
#include "match/zone_strengths.h"

namespace {
constexpr int TiredMailCategory = 2;
constexpr int TiredMailKind = 6;
constexpr int32_t SubstituteMark = 2;

bool ElevenFilled(const LineupSheet &sheet) {
    for (int shirt = 1; shirt <= LastStarterShirt; ++shirt)
        if (!ShirtHolds(sheet, shirt)) return false;
    return true;
}

// Covers the whole squad, not just the eighteen, so that a player marked by an earlier selection
// and now left out does not keep his mark.
void ClearSquadMarks(const LineupSheet &sheet) {
    for (const SquadRow &row : sheet.Squad)
        if (TPlayer *p = PlayerRecord(row.Player)) {
            p->OnPitch = 0;
            p->LineupStatus = 0;
            p->NewArrival = 0;
        }
}

void TireStarter(int32_t team, int32_t player) {
    TPlayer *p = PlayerRecord(player);
    // The limit itself is not tired: energy 15 passes, 14 drops morale to 1.
    if (!p || p->Energy >= TiredStarterEnergy || p->Characteristic1 == TirelessCharacteristic) return;
    p->Morale = 1;
    p->Tired = 1;
    SendMail(team, TiredMailCategory, TiredMailKind, player, 0, 0);
}
}  // namespace

CommandResult PlayLineup(LineupSheet &sheet) {
    // Runs before the eleven is checked, so even an incomplete sheet is stored when the option is
    // on.
    if (GameState.KeepLineup) StoreSavedLineup(sheet);
    if (!ElevenFilled(sheet)) return CommandResult::Refused(MissingStarterText);
    if (!TeamRecord(sheet.Team)) return CommandResult::Refused(0);
    ClearSquadMarks(sheet);
    const int32_t row = StartTodaysLineup(sheet.Team);
    for (int shirt = 1; shirt <= LastStarterShirt; ++shirt) {
        const int slot = SlotOfShirt(shirt);
        const int32_t player = sheet.Slots[shirt].Player;
        Lineups[static_cast<std::size_t>(row)].Positions[slot] = sheet.Slots[shirt].Position;
        PutPlayerInLineup(sheet.Team, player, slot);
        if (!sheet.NationalMode) TireStarter(sheet.Team, player);
    }
    TLineup &lineup = Lineups[static_cast<std::size_t>(row)];
    int place = 0;
    for (int shirt = FirstSubstituteShirt; shirt <= SheetShirts; ++shirt) {
        TPlayer *p = PlayerRecord(sheet.Slots[shirt].Player);
        if (!p) continue;
        p->OnPitch = 0;
        p->LineupStatus = SubstituteMark;
        // The counter moves only for shirts with a player, so substitutes on shirts 12 and 15 land
        // on bench places 1 and 2 without a gap.
        lineup.Bench[++place] = sheet.Slots[shirt].Player;
    }
    TeamRecord(sheet.Team)->AvailablePlayers = 0;
    CountAvailablePlayers(sheet.Team);
    ComputeZoneStrengths(lineup);
    RoundSection = 0;
    return CommandResult::Carried();
}
