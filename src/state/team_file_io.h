#pragma once
// Whole-file reads for the club and national-team files and what their codecs share (they are
// written through WriteFileReplacing of state/file_io.h).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <span>
#include <type_traits>
#include <vector>

// Why a club or national-team file was not taken. A file with any fault is skipped as a whole.
enum class TeamFileFault {
    None,
    Unreadable,  // missing, a folder, or an I/O error
    WrongSize,  // shorter or longer than its format
    WrongFormatTag,  // not tag 10: not a team of this game
    NameTooLong,  // a length byte above its field's capacity
    CountryOutOfRange,  // a team or player country outside 0..201
    PositionOutOfRange,  // a player's position group outside 0..4
};

// A short English description of the fault, for logs and the validator.
const char *TeamFileFaultText(TeamFileFault fault);

// Outcome of a writer.
enum class TeamFileWrite {
    Written,
    UnsafeName,  // the record's own name or id would not give a plain file in its folder
    Failed,  // the file could not be written; the old file, if any, is untouched
};

// The file's bytes when it holds exactly `size` bytes; Unreadable or WrongSize otherwise. Never
// reads more than size + 1 bytes, so a huge stray file costs nothing.
TeamFileFault ReadExactFile(const std::filesystem::path &path, std::size_t size,
                            std::vector<uint8_t> &bytes);

// A club or national-team file as read: the record when fault is None, with `corrected` counting
// the player values that were out of range and have been read as the game reads them.
template <typename Record>
struct TeamFileRead {
    TeamFileFault fault = TeamFileFault::None;
    Record record{};
    int corrected = 0;
    explicit operator bool() const { return fault == TeamFileFault::None; }
};

// Reads a file of exactly `size` bytes and decodes it with `decode`.
template <typename Record, typename Decode>
TeamFileRead<Record> ReadTeamFile(const std::filesystem::path &path, std::size_t size,
                                  Decode decode) {
    std::vector<uint8_t> bytes;
    TeamFileFault fault = ReadExactFile(path, size, bytes);
    if (fault == TeamFileFault::None) return decode(bytes);
    TeamFileRead<Record> read;
    read.fault = fault;
    return read;
}

// The files hold the records exactly as they lie in memory.
template <typename Record>
void CopyRecordOut(std::span<const uint8_t> bytes, std::size_t offset, Record &record) {
    static_assert(std::is_trivially_copyable_v<Record>);
    std::memcpy(&record, bytes.data() + offset, sizeof(Record));
}

template <typename Record>
void AppendRecord(std::vector<uint8_t> &bytes, const Record &record) {
    static_assert(std::is_trivially_copyable_v<Record>);
    const auto *raw = reinterpret_cast<const uint8_t *>(&record);
    bytes.insert(bytes.end(), raw, raw + sizeof(Record));
}

// Only files with this tag are teams of this game.
constexpr uint8_t TeamFormatTag = 10;

// The int32 1 written before each record; readers skip it.
constexpr int32_t TeamFileRecordMarker = 1;
