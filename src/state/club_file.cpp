/*
 * Converts club files between their bytes on disk and a ClubFile record. Reading checks size,
 * header and squad slots in that order, reports the first fault found, and only then corrects
 * minor values. Writing refreshes the header's flags, encodes both records and replaces the file.
 * Texts inside the record are in code page 1252, while file names outside it are UTF-8.
 */
#include "state/club_file.h"

#include <bit>

#include "state/codepage.h"
#include "state/countries.h"
#include "state/paths.h"

static_assert(std::endian::native == std::endian::little, "the team files are little-endian");

namespace {
bool HeaderTextsFit(const TClubHeader &h) {
    return LengthFits(h.ShortName) && LengthFits(h.FullName) && LengthFits(h.Stadium) &&
           LengthFits(h.FileName) && LengthFits(h.CrestName) && LengthFits(h.CoachName);
}

// The name's length is checked first, even for a free slot; the other fields count only when the
// slot is taken. The first bad slot decides the fault.
TeamFileFault CheckSlots(const TSquadBlock &squad) {
    for (int s = 1; s <= ClubSlotCount; ++s) {
        if (!LengthFits(squad.Names[s])) return TeamFileFault::NameTooLong;
        if (IsFreeSlot(squad.Names[s])) continue;
        if (!IsCountryId(squad.Nationality[s])) return TeamFileFault::CountryOutOfRange;
        if (squad.Position[s] > HighestPositionGroup) return TeamFileFault::PositionOutOfRange;
    }
    return TeamFileFault::None;
}

// The game reads these values so; correcting them here keeps every reader on the same values.
int CorrectSlots(TSquadBlock &squad) {
    int corrected = 0;
    auto fix = [&corrected](uint8_t &value, bool bad) {
        if (!bad) return;
        value = 0;
        ++corrected;
    };
    for (int s = 1; s <= ClubSlotCount; ++s) {
        if (IsFreeSlot(squad.Names[s])) continue;
        fix(squad.Characteristic1[s], squad.Characteristic1[s] > HighestCharacteristic);
        fix(squad.Characteristic2[s], squad.Characteristic2[s] > HighestCharacteristic);
        fix(squad.Side[s], squad.Side[s] > 1);
    }
    return corrected;
}
}  // namespace

ClubFileRead DecodeClubFile(std::span<const uint8_t> bytes) {
    ClubFileRead read;
    // Returns before any copying, because the two record offsets are valid only in a file of full
    // size.
    if (bytes.size() != ClubFileSize) {
        read.fault = TeamFileFault::WrongSize;
        return read;
    }
    CopyRecordOut(bytes, ClubHeaderFileOffset, read.record.Header);
    CopyRecordOut(bytes, SquadBlockFileOffset, read.record.Squad);
    const TClubHeader &header = read.record.Header;
    if (header.FormatTag != TeamFormatTag)
        read.fault = TeamFileFault::WrongFormatTag;
    else if (!IsCountryId(header.Country))
        read.fault = TeamFileFault::CountryOutOfRange;
    else if (!HeaderTextsFit(header))
        read.fault = TeamFileFault::NameTooLong;
    else
        read.fault = CheckSlots(read.record.Squad);
    // Runs only on a record without faults, so a rejected one keeps its squad values as read.
    if (read.fault == TeamFileFault::None) read.corrected = CorrectSlots(read.record.Squad);
    return read;
}

ClubFileRead ReadClubFile(const std::filesystem::path &path) {
    return ReadTeamFile<ClubFile>(path, ClubFileSize, DecodeClubFile);
}

// A marker precedes each record, and this order has to match the offsets DecodeClubFile reads
// from.
std::vector<uint8_t> EncodeClubFile(const ClubFile &club) {
    std::vector<uint8_t> bytes;
    bytes.reserve(ClubFileSize);
    AppendRecord(bytes, TeamFileRecordMarker);
    AppendRecord(bytes, club.Header);
    AppendRecord(bytes, TeamFileRecordMarker);
    AppendRecord(bytes, club.Squad);
    return bytes;
}

void SetClubFileFlags(ClubFile &club) {
    club.Header.FormatTag = TeamFormatTag;
    SquadCount count = CountSquad(club.Squad.Names, club.Squad.Position);
    // Both conditions must hold: 12 outfield players without a goalkeeper still give 0.
    club.Header.Valid = (count.goalkeepers >= 1 && count.outfield >= 11) ? 1 : 0;
}

TeamFileWrite WriteClubFile(const std::filesystem::path &teamsFolder, ClubFile &club,
                            FileDurability durability) {
    std::string name = Cp1252ToUtf8(club.Header.FileName.view());
    if (!LengthFits(club.Header.FileName) || !IsSafeFileName(name))
        return TeamFileWrite::UnsafeName;
    // Changes the caller's record, so its flags are updated even when the write then fails.
    SetClubFileFlags(club);
    std::vector<uint8_t> bytes = EncodeClubFile(club);
    return WriteFileReplacing(teamsFolder / (name + ".tmz"), bytes, durability)
               ? TeamFileWrite::Written
               : TeamFileWrite::Failed;
}

std::string ClubFileBaseName(std::string_view entryName) {
    // Converted first, so that the limit of 25 below counts one byte per character.
    std::string name = Utf8ToCp1252(entryName);
    constexpr std::string_view extension = ".tmz";
    // One pass from left to right: what the removal joins up is not searched again.
    for (std::size_t at = name.find(extension); at != std::string::npos;
         at = name.find(extension, at))
        name.erase(at, extension.size());
    if (name.size() > 25) name.resize(25);
    return name;
}
