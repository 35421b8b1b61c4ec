/*
 * Converts a national squad between its fixed-size file image and the in-memory record. Reading
 * copies the record out, refuses it at the first fault found, and only then repairs codes that are
 * merely out of range, counting each repair. Writing stamps the format tag and valid flag into the
 * caller's squad before encoding, so memory and file agree.
 */
#include "state/national_team_file.h"

#include <string>

#include "state/countries.h"

namespace {
TeamFileFault CheckSlots(const TNationalSquad &squad) {
    for (int s = 1; s <= NationalSlotCount; ++s) {
        // The length is tested even for a free slot, before the name is used to decide whether the
        // slot is free.
        if (!LengthFits(squad.Names[s])) return TeamFileFault::NameTooLong;
        if (IsFreeSlot(squad.Names[s])) continue;
        if (squad.Position[s] < 0 || squad.Position[s] > HighestPositionGroup)
            return TeamFileFault::PositionOutOfRange;
    }
    return TeamFileFault::None;
}

TeamFileFault CheckRecord(const TNationalSquad &squad) {
    if (squad.FormatTag != TeamFormatTag) return TeamFileFault::WrongFormatTag;
    if (!IsCountryId(squad.Country)) return TeamFileFault::CountryOutOfRange;
    if (!LengthFits(squad.CrestName) || !LengthFits(squad.CoachName))
        return TeamFileFault::NameTooLong;
    return CheckSlots(squad);
}

// Codes outside the tables would index past the trait names; they are read as the club reader
// reads them.
int CorrectSlots(TNationalSquad &squad) {
    int corrected = 0;
    auto fixCode = [&corrected](int32_t &code) {
        if (code >= 0 && code <= HighestCharacteristic) return;
        code = 0;
        ++corrected;
    };
    for (int s = 1; s <= NationalSlotCount; ++s) {
        if (IsFreeSlot(squad.Names[s])) continue;
        fixCode(squad.Characteristic1[s]);
        fixCode(squad.Characteristic2[s]);
        // Side is unsigned, so this one test catches every value but 0 and 1; 255 becomes 0 and
        // counts as one correction.
        if (squad.Side[s] > 1) {
            squad.Side[s] = 0;
            ++corrected;
        }
    }
    return corrected;
}
}  // namespace

NationalTeamFileRead DecodeNationalTeamFile(std::span<const uint8_t> bytes) {
    NationalTeamFileRead read;
    if (bytes.size() != NationalTeamFileSize) {
        read.fault = TeamFileFault::WrongSize;
        return read;
    }
    CopyRecordOut(bytes, NationalSquadFileOffset, read.record);
    // A refused record stays in the result uncorrected, so callers must look at the fault before
    // using it.
    read.fault = CheckRecord(read.record);
    if (read.fault == TeamFileFault::None) read.corrected = CorrectSlots(read.record);
    return read;
}

NationalTeamFileRead ReadNationalTeamFile(const std::filesystem::path &path) {
    return ReadTeamFile<TNationalSquad>(path, NationalTeamFileSize, DecodeNationalTeamFile);
}

std::vector<uint8_t> EncodeNationalTeamFile(const TNationalSquad &squad) {
    std::vector<uint8_t> bytes;
    bytes.reserve(NationalTeamFileSize);
    AppendRecord(bytes, TeamFileRecordMarker);
    AppendRecord(bytes, squad);
    return bytes;
}

void SetNationalTeamFileFlags(TNationalSquad &squad) {
    squad.FormatTag = TeamFormatTag;
    SquadCount count = CountSquad(squad.Names, squad.Position);
    // Both minimums must hold: 2 goalkeepers with 15 outfield players gives 0, and so does 1 with
    // 20.
    squad.Valid = (count.goalkeepers >= 2 && count.outfield >= 16) ? 1 : 0;
}

TeamFileWrite WriteNationalTeamFile(const std::filesystem::path &nationalFolder,
                                    TNationalSquad &squad, FileDurability durability) {
    // The country becomes the file name, so it is tested first; a refused squad keeps its old tag
    // and flag.
    if (!IsCountryId(squad.Country)) return TeamFileWrite::UnsafeName;
    SetNationalTeamFileFlags(squad);
    std::vector<uint8_t> bytes = EncodeNationalTeamFile(squad);
    std::filesystem::path path = nationalFolder / (std::to_string(squad.Country) + ".s10");
    return WriteFileReplacing(path, bytes, durability) ? TeamFileWrite::Written
                                                       : TeamFileWrite::Failed;
}
