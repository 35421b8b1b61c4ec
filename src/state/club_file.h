#pragma once
// The club file "teams/<name>.tmz": int32 1, the 180-byte header, int32 1, the 1,125-byte squad
// block, little-endian, exactly as the records lie in memory (gaps included). The editor writes it;
// the editor and the new game read it through ReadClubFile.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "state/file_io.h"
#include "state/player_slot.h"
#include "state/record_types.h"
#include "state/team_file_io.h"

constexpr int ClubSlotCount = 25;
// A club's State byte when it has no state of the home country.
constexpr uint8_t NoClubState = 255;

struct TClubHeader {
    uint8_t Country;    // country id 0..201
    uint8_t Valid;      // 1 when the squad can play: 1 goalkeeper and 11 outfield players
    uint8_t FormatTag;  // 10
    uint8_t Level;      // 0..25; the game reads a level above 25 as 9 after the division deal
    ShortString<25> ShortName;
    ShortString<25> FullName;
    ShortString<30> Stadium;
    ShortString<25> FileName;   // the file's own name without folder and ".tmz"
    ShortString<25> CrestName;  // picture in teams/escudos/ without extension; empty = no crest
    ShortString<25> CoachName;
    uint8_t Gap165[3];
    Colour BackColour;
    Colour TextColour;
    uint8_t State;  // 0..26 for clubs of country 29, else 255
    uint8_t Gap177[3];
};
RECORD_SIZE(TClubHeader, 180);
RECORD_FIELD(TClubHeader, Country, 0);
RECORD_FIELD(TClubHeader, Valid, 1);
RECORD_FIELD(TClubHeader, FormatTag, 2);
RECORD_FIELD(TClubHeader, Level, 3);
RECORD_FIELD(TClubHeader, ShortName, 4);
RECORD_FIELD(TClubHeader, FullName, 30);
RECORD_FIELD(TClubHeader, Stadium, 56);
RECORD_FIELD(TClubHeader, FileName, 87);
RECORD_FIELD(TClubHeader, CrestName, 113);
RECORD_FIELD(TClubHeader, CoachName, 139);
RECORD_FIELD(TClubHeader, Gap165, 165);
RECORD_FIELD(TClubHeader, BackColour, 168);
RECORD_FIELD(TClubHeader, TextColour, 172);
RECORD_FIELD(TClubHeader, State, 176);
RECORD_FIELD(TClubHeader, Gap177, 177);

// 25 player slots stored column by column.
struct TSquadBlock {
    OneBased<SlotName, ClubSlotCount> Names;
    OneBased<uint8_t, ClubSlotCount> Star;
    OneBased<uint8_t, ClubSlotCount> Nationality;
    OneBased<uint8_t, ClubSlotCount> Age;
    // 0 goalkeeper, 1 full-back, 2 centre-back, 3 midfielder, 4 forward
    OneBased<uint8_t, ClubSlotCount> Position;
    OneBased<uint8_t, ClubSlotCount> Starter;
    OneBased<uint8_t, ClubSlotCount> Characteristic1;  // 0..3 goalkeepers, 4..13 outfield players
    OneBased<uint8_t, ClubSlotCount> Characteristic2;
    OneBased<uint8_t, ClubSlotCount> Side;   // 0 right, 1 left
    OneBased<uint8_t, ClubSlotCount> Spare;  // carried unread into the player record
};
RECORD_SIZE(TSquadBlock, 1125);
RECORD_FIELD(TSquadBlock, Names, 0);
RECORD_FIELD(TSquadBlock, Star, 900);
RECORD_FIELD(TSquadBlock, Nationality, 925);
RECORD_FIELD(TSquadBlock, Age, 950);
RECORD_FIELD(TSquadBlock, Position, 975);
RECORD_FIELD(TSquadBlock, Starter, 1000);
RECORD_FIELD(TSquadBlock, Characteristic1, 1025);
RECORD_FIELD(TSquadBlock, Characteristic2, 1050);
RECORD_FIELD(TSquadBlock, Side, 1075);
RECORD_FIELD(TSquadBlock, Spare, 1100);

struct ClubFile {
    TClubHeader Header{};
    TSquadBlock Squad{};
};

constexpr std::size_t ClubHeaderFileOffset = 4;
constexpr std::size_t SquadBlockFileOffset = 188;
constexpr std::size_t ClubFileSize = 4 + sizeof(TClubHeader) + 4 + sizeof(TSquadBlock);
static_assert(ClubFileSize == 1313);

using ClubFileRead = TeamFileRead<ClubFile>;

// Decodes the bytes of a club file. A wrong size, a tag other than 10, a text longer than its
// field, a club or player country above 201 or a position group above 4 refuse the file; a
// characteristic above 13 is read as 0 and a side other than 0 or 1 as 0. Free slots are not looked
// at.
ClubFileRead DecodeClubFile(std::span<const uint8_t> bytes);
// Reads and decodes one club file.
ClubFileRead ReadClubFile(const std::filesystem::path &path);
// The 1,313 bytes of the club file of these records.
std::vector<uint8_t> EncodeClubFile(const ClubFile &club);

// Sets the format tag to 10 and the valid flag from the occupied slots (1 goalkeeper, 11 others).
void SetClubFileFlags(ClubFile &club);
// Sets the flags, then writes teamsFolder/<FileName>.tmz through a temporary file. A FileName that
// is not a plain file name (empty, a path, a leading '.') is refused and nothing is written.
TeamFileWrite WriteClubFile(const std::filesystem::path &teamsFolder, ClubFile &club,
                            FileDurability durability = FileDurability::Durable);

// A folder entry's name as the loaders store it in FileName: every ".tmz" removed, Windows-1252,
// cut to 25 characters.
std::string ClubFileBaseName(std::string_view entryName);
