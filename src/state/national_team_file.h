#pragma once
// The national-team file "teams/selecoes/<country id>.s10": int32 1 and the 1,748-byte record,
// little-endian, exactly as it lies in memory. Note the colours: text colour first, then
// background, the other way round from the club file.
#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "state/file_io.h"
#include "state/player_slot.h"
#include "state/record_types.h"
#include "state/team_file_io.h"

constexpr int NationalSlotCount = 28;

struct TNationalSquad {
    int32_t Country;        // 0..201; the record is filed under this id, whatever the file's name
    int32_t Confederation;  // kept as loaded; the game works the zone out itself
    ShortString<30> CrestName;  // picture in teams/selecoes/ without extension
    ShortString<30> CoachName;  // empty: no national team for the editor
    uint8_t Gap70[2];
    int32_t Level;  // 1..25
    uint8_t Valid;  // 1 with 2 goalkeepers and 16 outfield players; the game does not look at it
    uint8_t Gap77[3];
    Colour TextColour;
    Colour BackColour;
    int32_t PlayerCount;  // the editor's running count; no reader uses it
    OneBased<SlotName, NationalSlotCount> Names;
    OneBased<int32_t, NationalSlotCount> Age;
    OneBased<int32_t, NationalSlotCount> Position;
    OneBased<int32_t, NationalSlotCount> Starter;
    OneBased<int32_t, NationalSlotCount> Characteristic1;
    OneBased<int32_t, NationalSlotCount> Characteristic2;
    OneBased<uint8_t, NationalSlotCount> Star;
    uint8_t FormatTag;  // 10
    OneBased<uint8_t, NationalSlotCount> Side;
    std::array<uint8_t, 31> Reserved;
};
RECORD_SIZE(TNationalSquad, 1748);
RECORD_FIELD(TNationalSquad, Country, 0);
RECORD_FIELD(TNationalSquad, Confederation, 4);
RECORD_FIELD(TNationalSquad, CrestName, 8);
RECORD_FIELD(TNationalSquad, CoachName, 39);
RECORD_FIELD(TNationalSquad, Gap70, 70);
RECORD_FIELD(TNationalSquad, Level, 72);
RECORD_FIELD(TNationalSquad, Valid, 76);
RECORD_FIELD(TNationalSquad, Gap77, 77);
RECORD_FIELD(TNationalSquad, TextColour, 80);
RECORD_FIELD(TNationalSquad, BackColour, 84);
RECORD_FIELD(TNationalSquad, PlayerCount, 88);
RECORD_FIELD(TNationalSquad, Names, 92);
RECORD_FIELD(TNationalSquad, Age, 1100);
RECORD_FIELD(TNationalSquad, Position, 1212);
RECORD_FIELD(TNationalSquad, Starter, 1324);
RECORD_FIELD(TNationalSquad, Characteristic1, 1436);
RECORD_FIELD(TNationalSquad, Characteristic2, 1548);
RECORD_FIELD(TNationalSquad, Star, 1660);
RECORD_FIELD(TNationalSquad, FormatTag, 1688);
RECORD_FIELD(TNationalSquad, Side, 1689);
RECORD_FIELD(TNationalSquad, Reserved, 1717);

constexpr std::size_t NationalSquadFileOffset = 4;
constexpr std::size_t NationalTeamFileSize = 4 + sizeof(TNationalSquad);
static_assert(NationalTeamFileSize == 1752);

using NationalTeamFileRead = TeamFileRead<TNationalSquad>;

// Decodes the bytes of a national-team file. A wrong size, a tag other than 10, a country outside
// 0..201, a text longer than its field or a position group outside 0..4 refuse the file; a
// characteristic outside 0..13 is read as 0 and a side other than 0 or 1 as 0. Free slots are not
// looked at.
NationalTeamFileRead DecodeNationalTeamFile(std::span<const uint8_t> bytes);
// Reads and decodes one national-team file.
NationalTeamFileRead ReadNationalTeamFile(const std::filesystem::path &path);
// The 1,752 bytes of the national-team file of this record.
std::vector<uint8_t> EncodeNationalTeamFile(const TNationalSquad &squad);

// Sets the format tag to 10 and the valid flag from the occupied slots (2 goalkeepers, 16 others).
void SetNationalTeamFileFlags(TNationalSquad &squad);
// Sets the flags, then writes nationalFolder/<Country>.s10 through a temporary file; a country
// outside 0..201 is refused and nothing is written.
TeamFileWrite WriteNationalTeamFile(const std::filesystem::path &nationalFolder,
                                    TNationalSquad &squad,
                                    FileDurability durability = FileDurability::Durable);
