// The two commands that take a club player elsewhere: the move into another club file and the drop
// into his national team.
#include "editor/player_commands.h"
#include "editor/team_writes.h"

namespace {
// Slots count from 1, so 0 can mean that the squad is full; callers test for it before using the
// result as an index.
int FirstFreeClubSlot(const TSquadBlock &squad) {
    for (int s = 1; s <= ClubSlotCount; ++s)
        if (IsFreeSlot(squad.Names[s])) return s;
    return 0;
}

// The whole player, his side and spare attribute included, as a non-starter.
void CopyClubPlayer(const TSquadBlock &from, int a, TSquadBlock &to, int t) {
    // The copy goes column by column between two slots, so both squads may be the same one as long
    // as the slots differ.
    to.Names[t] = from.Names[a];
    to.Position[t] = from.Position[a];
    to.Characteristic1[t] = from.Characteristic1[a];
    to.Characteristic2[t] = from.Characteristic2[a];
    to.Age[t] = from.Age[a];
    to.Nationality[t] = from.Nationality[a];
    to.Star[t] = from.Star[a];
    to.Side[t] = from.Side[a];
    to.Spare[t] = from.Spare[a];
    to.Starter[t] = 0;
}

bool IsClubPlayer(const EditorClub *club, int32_t slot) {
    // The pointer and the range are tested before Names is indexed, so a null club or slot 0 gives
    // false instead of a bad read.
    return club && slot >= 1 && slot <= ClubSlotCount && !IsFreeSlot(club->File.Squad.Names[slot]);
}

// The slot reported is the one he now stands in, not the one he left.
EditorResult Moved(int32_t club, int32_t slot) {
    EditorResult result = EditorResult::Carried();
    result.Club = club;
    result.Slot = slot;
    return result;
}
}  // namespace

EditorResult MovePlayer(EditorTables &tables, int32_t fromClub, int32_t slot, int32_t toClub) {
    EditorClub *from = LiveClub(tables, fromClub);
    EditorClub *to = LiveClub(tables, toClub);
    if (!from || !to) return EditorResult::Refused(EditorFault::NoTeam);
    if (!IsClubPlayer(from, slot)) return EditorResult::Refused(EditorFault::NoPlayer);
    const int target = FirstFreeClubSlot(to->File.Squad);
    if (target == 0) return EditorResult::Refused(EditorFault::SquadFull);
    // Within one club a single change does both steps, so the file is written once. The source
    // slot is taken and the target free, so they always differ: from slot 7, with 3 the lowest
    // free one, he lands in 3 and 7 is freed.
    if (from == to) {
        EditorResult result = ChangeAndWriteClub(tables, *from, [&](ClubFile &file) {
            CopyClubPlayer(file.Squad, slot, file.Squad, target);
            file.Squad.Names[slot].assign(EmptySlotName);
        });
        return result.Done ? Moved(toClub, target) : result;
    }
    // Kept because the source club's write can still fail after the target's has gone through.
    const ClubFile targetBefore = to->File;
    // Arrival comes before departure: if this write fails, the source club has not been touched.
    EditorResult arrived = ChangeAndWriteClub(tables, *to, [&](ClubFile &file) {
        CopyClubPlayer(from->File.Squad, slot, file.Squad, target);
    });
    if (!arrived.Done) return arrived;
    EditorResult left = ChangeAndWriteClub(
        tables, *from, [&](ClubFile &file) { file.Squad.Names[slot].assign(EmptySlotName); });
    if (!left.Done) {
        // He may not be in two clubs: the target goes back to what it was.
        to->File = targetBefore;
        WriteEditorClub(tables, *to);
        return left;
    }
    return Moved(toClub, target);
}

EditorResult DropIntoNationalTeam(EditorTables &tables, int32_t club, int32_t slot) {
    EditorClub *from = LiveClub(tables, club);
    if (!from) return EditorResult::Refused(EditorFault::NoTeam);
    if (!IsClubPlayer(from, slot)) return EditorResult::Refused(EditorFault::NoPlayer);
    const TSquadBlock &squad = from->File.Squad;
    EditorNationalTeam *national = ListedNationalTeam(tables, squad.Nationality[slot]);
    if (!national) return EditorResult::Refused(EditorFault::NoNationalTeam);
    if (national->Squad.PlayerCount >= NationalSlotCount)
        return EditorResult::Refused(EditorFault::SquadFull);
    int free = 0;
    // The scan runs on past the first free slot, since the same name may sit behind it: with 4
    // free and his name in 9, it still refuses at 9.
    for (int s = 1; s <= NationalSlotCount; ++s) {
        const SlotName &name = national->Squad.Names[s];
        if (IsFreeSlot(name)) {
            if (free == 0) free = s;
        } else if (name.view() == squad.Names[slot].view()) {
            return EditorResult::Refused(EditorFault::AlreadyInSquad);
        }
    }
    if (free == 0) return EditorResult::Refused(EditorFault::SquadFull);
    // The count rises in the same change that fills the slot, so both are written together.
    // Nationality and Spare are not carried over.
    EditorResult result = ChangeAndWriteNationalTeam(tables, *national, [&](TNationalSquad &n) {
        n.PlayerCount += 1;
        n.Names[free] = squad.Names[slot];
        n.Position[free] = squad.Position[slot];
        n.Characteristic1[free] = squad.Characteristic1[slot];
        n.Characteristic2[free] = squad.Characteristic2[slot];
        n.Age[free] = squad.Age[slot];
        n.Star[free] = squad.Star[slot];
        n.Side[free] = squad.Side[slot];
        n.Starter[free] = 0;
    });
    // A failed write reports -1, not the slot that was tried.
    result.Slot = result.Done ? free : -1;
    return result;
}
