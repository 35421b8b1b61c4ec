/*
 * Adds, edits, deletes and marks players in the squad of a club or a national team. A command
 * looks at the squad through a SquadView, makes its checks there, and then has the change made and
 * written by ChangeTeam, or by ChangeAndWriteClub for the two club-only commands. Clubs and
 * national teams keep different record types, so the changes are generic lambdas and the small
 * helpers are overloaded or templated for both. A slot counts as free or taken by its name alone,
 * and slots are numbered from 1.
 */
#include "editor/player_commands.h"

#include "editor/editor_lists.h"
#include "editor/team_writes.h"
#include "editor/typed_names.h"
#include "state/countries.h"

namespace {
constexpr int32_t SquadFullText = 755;
constexpr int32_t MaxStarters = 11;
constexpr int32_t GoalkeeperCharacteristics = 4, OutfieldCharacteristics = 10;
constexpr int32_t FirstOutfieldCharacteristic = 4;

// The two code ranges do not overlap: goalkeepers (position 0) use 0..3 and the other positions
// start at 4. Code 3 is therefore refused for position 2, and code 4 for a goalkeeper.
bool IsCharacteristicOf(int32_t position, int32_t code) {
    if (position == 0) return code >= 0 && code < GoalkeeperCharacteristics;
    return code >= FirstOutfieldCharacteristic && code <= HighestCharacteristic;
}

// Position is tested before the characteristics, because IsCharacteristicOf takes any position but
// 0 for an outfield one. A national team's nationality is not checked, as it is never stored.
bool FieldsInRange(const PlayerFields &f, bool national) {
    return f.Position >= 0 && f.Position <= HighestPositionGroup && (f.Side == 0 || f.Side == 1) &&
           IsCharacteristicOf(f.Position, f.Characteristic1) &&
           IsCharacteristicOf(f.Position, f.Characteristic2) && f.Age >= MinPlayerAge &&
           f.Age <= MaxPlayerAge && (national || IsCountryId(f.Nationality));
}

template <typename Names>
int FirstFreeSlot(const Names &names) {
    // The lowest free slot wins, so a deleted player's place is filled again before later ones.
    // The answer 0 can mean "none" because slots start at 1.
    for (int s = 1; s <= Names::Count; ++s)
        if (IsFreeSlot(names[s])) return s;
    return 0;
}

template <typename Names>
bool IsPlayer(const Names &names, int32_t slot) {
    // The range tests come first so that names is never indexed with a slot from outside the
    // squad.
    return slot >= 1 && slot <= Names::Count && !IsFreeSlot(names[slot]);
}

// Every field of the dialog but the name and the starter mark, into a club or national slot.
void StoreFields(TSquadBlock &squad, int s, const PlayerFields &f) {
    // The casts to one byte do not check anything themselves; callers must have passed the fields
    // through FieldsInRange. The highest country id, 201, still fits.
    squad.Position[s] = static_cast<uint8_t>(f.Position);
    squad.Side[s] = static_cast<uint8_t>(f.Side);
    squad.Characteristic1[s] = static_cast<uint8_t>(f.Characteristic1);
    squad.Characteristic2[s] = static_cast<uint8_t>(f.Characteristic2);
    squad.Age[s] = static_cast<uint8_t>(f.Age);
    squad.Nationality[s] = static_cast<uint8_t>(f.Nationality);
    squad.Star[s] = f.Star ? 1 : 0;
}

// Nationality is left out here, since a national player's is the team's country.
void StoreFields(TNationalSquad &squad, int s, const PlayerFields &f) {
    squad.Position[s] = f.Position;
    squad.Side[s] = static_cast<uint8_t>(f.Side);
    squad.Characteristic1[s] = f.Characteristic1;
    squad.Characteristic2[s] = f.Characteristic2;
    squad.Age[s] = f.Age;
    squad.Star[s] = f.Star ? 1 : 0;
}

// The change for a club does nothing; this overload lets the same lambda in AddPlayer and
// DeletePlayer compile for both record types.
void AddToCount(TSquadBlock &, int) {}
void AddToCount(TNationalSquad &squad, int change) { squad.PlayerCount += change; }

// Runs a change of the team's records and writes its own file; NoTeam when it is not shown.
template <typename Change>
EditorResult ChangeTeam(EditorTables &tables, EditorTeam team, Change change) {
    // Both branches are compiled for every change, so it must accept a TSquadBlock as well as a
    // TNationalSquad; hence the auto parameters at the calls.
    if (team.National) {
        EditorNationalTeam *national = ListedNationalTeam(tables, team.Index);
        if (!national) return EditorResult::Refused(EditorFault::NoTeam);
        return ChangeAndWriteNationalTeam(tables, *national, change);
    }
    EditorClub *club = LiveClub(tables, team.Index);
    if (!club) return EditorResult::Refused(EditorFault::NoTeam);
    // The wrapper hands over only the squad part, so a player change cannot reach the club's
    // header.
    return ChangeAndWriteClub(tables, *club, [&change](ClubFile &file) { change(file.Squad); });
}

// The team's squad record for the checks before a change; nullptr when the team is not shown.
struct SquadView {
    // At most one of the two pointers is set. FreeSlot reads national whenever club is null, so
    // test the view before calling it; IsPlayerSlot copes with an empty view and answers false.
    TSquadBlock *club = nullptr;
    TNationalSquad *national = nullptr;
    explicit operator bool() const { return club || national; }
    bool IsPlayerSlot(int32_t slot) const {
        return club ? IsPlayer(club->Names, slot) : national && IsPlayer(national->Names, slot);
    }
    int FreeSlot() const { return club ? FirstFreeSlot(club->Names) : FirstFreeSlot(national->Names); }
};

SquadView ViewOf(EditorTables &tables, EditorTeam team) {
    if (team.National) {
        EditorNationalTeam *national = ListedNationalTeam(tables, team.Index);
        return national ? SquadView{nullptr, &national->Squad} : SquadView{};
    }
    EditorClub *club = LiveClub(tables, team.Index);
    return club ? SquadView{&club->File.Squad, nullptr} : SquadView{};
}

EditorResult WithSlot(EditorResult result, int32_t slot) {
    // The slot is set whatever the outcome, so a failed write also tells which slot was meant.
    result.Slot = slot;
    return result;
}

// The player name of the dialogs; Empty is left to the caller.
bool CheckPlayerName(const std::u16string &typed, TypedName &name, EditorResult &refusal) {
    name = CheckTypedName(typed, MaxTypedPlayerName);
    // An empty name returns true, because its meaning differs: AddPlayer refuses it, while
    // EditPlayer keeps the old name.
    if (name.Check == TypedNameCheck::TooLong || name.Check == TypedNameCheck::BadCharacter) {
        refusal = EditorResult::Refused(
            EditorFault::BadName, 0,
            name.Check == TypedNameCheck::TooLong ? u"The player's name is too long"
                                                  : u"The player's name holds a character that "
                                                    u"cannot be stored");
        return false;
    }
    return true;
}
}  // namespace

int32_t CharacteristicItems(int32_t position) {
    return position == 0 ? GoalkeeperCharacteristics : OutfieldCharacteristics;
}

int32_t CharacteristicCode(int32_t position, int32_t item) {
    // Item 3 gives code 3 for a goalkeeper and code 7 for position 2; item 4 gives -1 for a
    // goalkeeper, who has only items 0..3.
    if (item < 0 || item >= CharacteristicItems(position)) return -1;
    return position == 0 ? item : item + FirstOutfieldCharacteristic;
}

EditorResult AddPlayer(EditorTables &tables, EditorTeam team, const PlayerFields &fields) {
    SquadView view = ViewOf(tables, team);
    if (!view) return EditorResult::Refused(EditorFault::NoTeam);
    // The limit on listed players is tested apart from the search for a free slot below, and only
    // this refusal carries a text to show.
    if (SquadPlayerCount(tables, team) >= MaxListedPlayers)
        return EditorResult::Refused(EditorFault::SquadFull, SquadFullText);
    TypedName name;
    EditorResult refusal;
    if (!CheckPlayerName(fields.Name, name, refusal)) return refusal;
    if (name.Check == TypedNameCheck::Empty)
        return EditorResult::Refused(EditorFault::MissingField, 0, u"Enter player name");
    if (!FieldsInRange(fields, team.National)) return EditorResult::Refused(EditorFault::BadValue);
    const int slot = view.FreeSlot();
    // Slot 0 must stop here, or the change would write to an index that is no player's.
    if (slot == 0) return EditorResult::Refused(EditorFault::SquadFull);
    return WithSlot(ChangeTeam(tables, team,
                               [&](auto &squad) {
                                   // DeletePlayer leaves the starter mark in the slot, so without
                                   // this line a new player could inherit it.
                                   squad.Starter[slot] = 0;
                                   squad.Names[slot].assign(name.Bytes);
                                   StoreFields(squad, slot, fields);
                                   AddToCount(squad, +1);
                               }),
                    slot);
}

EditorResult EditPlayer(EditorTables &tables, EditorTeam team, int32_t slot,
                        const PlayerFields &fields) {
    SquadView view = ViewOf(tables, team);
    if (!view) return EditorResult::Refused(EditorFault::NoTeam);
    if (!view.IsPlayerSlot(slot)) return EditorResult::Refused(EditorFault::NoPlayer);
    TypedName name;
    EditorResult refusal;
    if (!CheckPlayerName(fields.Name, name, refusal)) return refusal;
    if (!FieldsInRange(fields, team.National)) return EditorResult::Refused(EditorFault::BadValue);
    return WithSlot(ChangeTeam(tables, team,
                               [&](auto &squad) {
                                   // Only an accepted name is stored. The starter mark is not
                                   // touched either, as StoreFields leaves it alone.
                                   if (name.Check == TypedNameCheck::Accepted)
                                       squad.Names[slot].assign(name.Bytes);
                                   StoreFields(squad, slot, fields);
                               }),
                    slot);
}

EditorResult DeletePlayer(EditorTables &tables, EditorTeam team, int32_t slot) {
    SquadView view = ViewOf(tables, team);
    if (!view) return EditorResult::Refused(EditorFault::NoTeam);
    if (!view.IsPlayerSlot(slot)) return EditorResult::Refused(EditorFault::NoPlayer);
    return WithSlot(ChangeTeam(tables, team,
                               [&](auto &squad) {
                                   // Writing the free-slot name is the whole deletion; age,
                                   // position and the rest stay behind until AddPlayer overwrites
                                   // them.
                                   squad.Names[slot].assign(EmptySlotName);
                                   AddToCount(squad, -1);
                               }),
                    slot);
}

EditorResult ToggleStarter(EditorTables &tables, EditorTeam team, int32_t slot) {
    SquadView view = ViewOf(tables, team);
    if (!view) return EditorResult::Refused(EditorFault::NoTeam);
    if (!view.IsPlayerSlot(slot)) return EditorResult::Refused(EditorFault::NoPlayer);
    // The mark is read before the change, and the lambda writes its opposite.
    const bool starter = view.club ? view.club->Starter[slot] != 0 : view.national->Starter[slot] != 0;
    // The limit applies only to a new starter: with 11 marked, a twelfth is refused, but taking
    // one off still works.
    if (!starter && SquadStarterCount(tables, team) >= MaxStarters)
        return EditorResult::Refused(EditorFault::TooManyStarters);
    return WithSlot(ChangeTeam(tables, team,
                               [&](auto &squad) { squad.Starter[slot] = starter ? 0 : 1; }),
                    slot);
}

EditorResult AgePlayer(EditorTables &tables, int32_t club, int32_t slot) {
    SquadView view = ViewOf(tables, {false, club});
    if (!view) return EditorResult::Refused(EditorFault::NoTeam);
    if (!view.IsPlayerSlot(slot)) return EditorResult::Refused(EditorFault::NoPlayer);
    // Testing before the increment keeps the age at MaxPlayerAge or below; a player already at
    // that age is refused and nothing is written.
    if (view.club->Age[slot] >= MaxPlayerAge) return EditorResult::Refused(EditorFault::BadValue);
    // LiveClub is dereferenced without a test because ViewOf has just found the same club through
    // it.
    return WithSlot(ChangeAndWriteClub(tables, *LiveClub(tables, club),
                                       [&](ClubFile &file) { ++file.Squad.Age[slot]; }),
                    slot);
}

EditorResult SetPlayerSide(EditorTables &tables, int32_t club, int32_t slot, int32_t side) {
    SquadView view = ViewOf(tables, {false, club});
    if (!view) return EditorResult::Refused(EditorFault::NoTeam);
    if (!view.IsPlayerSlot(slot)) return EditorResult::Refused(EditorFault::NoPlayer);
    // The test comes before the cast to one byte, which would otherwise turn 256 into 0 and store
    // it as a valid side.
    if (side != 0 && side != 1) return EditorResult::Refused(EditorFault::BadValue);
    return WithSlot(ChangeAndWriteClub(tables, *LiveClub(tables, club),
                                       [&](ClubFile &file) {
                                           file.Squad.Side[slot] = static_cast<uint8_t>(side);
                                       }),
                    slot);
}
