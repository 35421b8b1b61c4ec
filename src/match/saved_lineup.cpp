#include "match/saved_lineup.h"

#include "match/engine_access.h"
#include "match/position_codes.h"
#include "state/settings_file.h"

namespace {
// A stored square a shirt can take: the goalkeeper's shirt keeps code 1 and no outfield shirt
// takes it, so a damaged row can never put two players in goal.
bool FitsShirt(int shirt, int32_t code) {
    if (!IsPositionCode(code)) return false;
    return shirt == GoalkeeperShirt ? code == GoalkeeperPositionCode : code != GoalkeeperPositionCode;
}

// Strikes from the row every player who cannot take his shirt today.
void PruneSavedRow(TSavedLineup &row, LineupSheet &sheet) {
    for (int shirt = 1; shirt <= SheetShirts; ++shirt) {
        int32_t &player = row.Players[shirt];
        if (player <= 0) continue;
        const TPlayer *p = PlayerRecord(player);
        const SquadRow *squad = FindSquadRow(sheet, player);
        if (!p || p->Team != sheet.Team || !squad || !MayStandOnShirt(squad->State)) player = 0;
    }
}
}  // namespace

TSavedLineup *FindSavedLineup(int32_t team) {
    for (TSavedLineup &row : SavedLineups)
        if (row.Team == team) return &row;
    return nullptr;
}

void StoreSavedLineup(const LineupSheet &sheet) {
    if (sheet.Team < 0) return;
    TSavedLineup *row = FindSavedLineup(sheet.Team);
    if (!row) {
        TSavedLineup added{};
        added.Team = sheet.Team;
        SavedLineups.push_back(added);
        row = &SavedLineups.back();
    }
    for (int shirt = 1; shirt <= SheetShirts; ++shirt) row->Players[shirt] = sheet.Slots[shirt].Player;
    for (int shirt = 1; shirt <= LastStarterShirt; ++shirt) row->SlotPositions[shirt] = sheet.Slots[shirt].Position;
}

void RestoreSavedLineup(LineupSheet &sheet) {
    TSavedLineup *row = FindSavedLineup(sheet.Team);
    if (!row) return;
    PruneSavedRow(*row, sheet);
    for (int shirt = 1; shirt <= LastStarterShirt; ++shirt)
        if (FitsShirt(shirt, row->SlotPositions[shirt])) sheet.Slots[shirt].Position = row->SlotPositions[shirt];
    for (int shirt = 1; shirt <= SheetShirts; ++shirt) {
        const int32_t player = row->Players[shirt];
        // A damaged row may name a player twice: he takes his first shirt only.
        if (player > 0 && FindSlotOfPlayer(sheet, player) < 0) PutOnShirt(sheet, shirt, player);
        else sheet.Slots[shirt].Player = -1;
    }
}

void SetKeepLineup(bool keep) {
    GameState.KeepLineup = keep ? 1 : 0;
    WriteSetting("opcoes", "opescalacao", keep ? "1" : "0");
}
