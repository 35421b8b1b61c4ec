/*
 * Checks the files of clubs and national teams from record to bytes and back. MakeClub and
 * MakeNationalSquad give well-formed records, which the tests write, read again or damage. The
 * round trips pin single byte offsets, so a change of layout shows up even if writer and reader
 * change together. Further tests cover the flags set before writing, the faults and corrections
 * the readers report, the naming of files and what is left on disk when a write fails.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>

#include "state/club_file.h"
#include "state/national_team_file.h"
#include "state/random.h"
#include "support/replacing_writes.h"
#include "support/temp_folder.h"

namespace {
// Binary mode keeps line-end bytes as they are. A file that can't be opened gives an empty vector,
// so callers check the size before they look at offsets.
std::vector<uint8_t> FileBytes(const std::filesystem::path &path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Copies the bytes because an offset in the file need not be aligned for an int32_t. The value is
// read in the machine's own byte order, and the caller must make sure four bytes are there.
int32_t Int32At(const std::vector<uint8_t> &bytes, std::size_t offset) {
    int32_t value;
    std::memcpy(&value, bytes.data() + offset, 4);
    return value;
}

// A club with `goalkeepers` and `outfield` players in the first slots and EmptySlotName after them.
ClubFile MakeClub(int goalkeepers, int outfield) {
    ClubFile club;
    TClubHeader &h = club.Header;
    h.Country = 29;
    h.Level = 17;
    h.ShortName = "Vila Serena";
    h.FullName = "Vila Serena Esporte Clube";
    h.Stadium = "Estádio do Mirante";
    h.FileName = "vila_serena";
    h.CrestName = "vila_serena";
    h.CoachName = "Tadeu Morais";
    h.BackColour = 0x00112233;
    h.TextColour = 0x00FFFFFF;
    h.State = 25;
    TSquadBlock &q = club.Squad;
    for (int s = 1; s <= ClubSlotCount; ++s) {
        // Slots count from 1, goalkeepers first: MakeClub(3, 20) puts goalkeepers in 1 to 3,
        // others in 4 to 23 and leaves 24 and 25 free.
        bool used = s <= goalkeepers + outfield;
        q.Names[s] = used ? "Player " + std::to_string(s) : std::string(EmptySlotName);
        q.Position[s] = used ? (s <= goalkeepers ? 0 : 3) : 0;
        q.Nationality[s] = 29;
        q.Age[s] = 24;
        // Traits stay within what the reader accepts, so an undamaged club decodes with nothing
        // corrected.
        q.Characteristic1[s] = s <= goalkeepers ? 1 : 7;
        q.Characteristic2[s] = s <= goalkeepers ? 2 : 10;
    }
    return club;
}

// Fills the slots as MakeClub does, goalkeepers first and free slots last. All values start at
// zero, so sides, gaps and reserved bytes are the same on each call.
TNationalSquad MakeNationalSquad(int goalkeepers, int outfield) {
    TNationalSquad n{};
    n.Country = 12;
    n.CoachName = "Aram Vartanyan";
    n.CrestName = "nation_012";
    n.Level = 14;
    n.TextColour = 0x00FFFFFF;
    n.BackColour = 0x00000080;
    for (int s = 1; s <= NationalSlotCount; ++s) {
        bool used = s <= goalkeepers + outfield;
        n.Names[s] = used ? "Player " + std::to_string(s) : std::string(EmptySlotName);
        n.Position[s] = used ? (s <= goalkeepers ? 0 : 4) : 0;
        n.Age[s] = 27;
        n.Characteristic1[s] = s <= goalkeepers ? 0 : 9;
        n.Characteristic2[s] = s <= goalkeepers ? 3 : 5;
    }
    return n;
}
}  // namespace

TEST(EmptySlot, OnlyTheEmptyNameAndTheMarkedNomeAreFree) {
    // The match is exact: another case, an added letter or a missing last byte makes the name a
    // player's.
    struct Case {
        std::string name;
        bool free;
    } cases[] = {{"", true},          {"nome\xF8", true},   {"nome", false},
                 {"Nome\xF8", false}, {"nome\xF8x", false}, {"Ivo", false}};
    for (const auto &c : cases) {
        SlotName name;
        name = c.name;
        EXPECT_EQ(IsFreeSlot(name), c.free) << c.name;
    }
}

TEST(ClubFile, WriteThenReadKeepsEveryByte) {
    TempFolder folder;
    ClubFile club = MakeClub(3, 20);
    // Bytes the editor has no control for travel unchanged: gaps, Spare, State, text tails.
    club.Header.Gap165[1] = 0xA5;
    club.Header.Gap177[2] = 0x5A;
    club.Header.FullName.bytes[24] = 'z';
    club.Squad.Spare[4] = 77;
    // A wrong tag on purpose, to show below that the writer puts 10 in its place.
    club.Header.FormatTag = 3;
    ASSERT_EQ(WriteClubFile(folder.path(), club), TeamFileWrite::Written);

    std::vector<uint8_t> onDisk = FileBytes(folder / "vila_serena.tmz");
    // An ASSERT, because the fixed offsets below would read past the end of a shorter file.
    ASSERT_EQ(onDisk.size(), ClubFileSize);
    EXPECT_EQ(onDisk, EncodeClubFile(club));
    // Each of the two blocks follows a 32-bit 1: the header starts at 4, and the second marker at
    // 184 comes before the squad at 188.
    EXPECT_EQ(Int32At(onDisk, 0), 1);
    EXPECT_EQ(Int32At(onDisk, 184), 1);
    EXPECT_EQ(onDisk[4 + 0], 29);
    EXPECT_EQ(onDisk[4 + 2], 10);  // the writer sets the tag whatever the record held
    EXPECT_EQ(Int32At(onDisk, 4 + 168), 0x00112233);  // background before text in a club file
    // Columns in the file count from 0, so slot 4 is entry 3.
    EXPECT_EQ(onDisk[188 + 1100 + 3], 77);  // slot 4 of the Spare column
    // A finished write must leave no temporary file next to the club file.
    EXPECT_EQ(TemporaryFilesIn(folder.path()), std::vector<std::string>{});

    ClubFileRead read = ReadClubFile(folder / "vila_serena.tmz");
    ASSERT_TRUE(read) << TeamFileFaultText(read.fault);
    EXPECT_EQ(read.corrected, 0);
    // Encoding the record again compares all of it, gaps and tails included, without a check for
    // each field.
    EXPECT_EQ(EncodeClubFile(read.record), onDisk);
}

TEST(ClubFile, ValidNeedsOneGoalkeeperAndElevenOthers) {
    // Two cases sit just under a limit, no goalkeeper or only ten others; 3 and 22 fill all 25
    // slots.
    struct Case {
        int goalkeepers, outfield;
        uint8_t valid;
    } cases[] = {{1, 11, 1}, {0, 12, 0}, {1, 10, 0}, {3, 22, 1}};
    for (auto c : cases) {
        ClubFile club = MakeClub(c.goalkeepers, c.outfield);
        SetClubFileFlags(club);
        EXPECT_EQ(club.Header.Valid, c.valid) << c.goalkeepers << "+" << c.outfield;
    }
    // A name of length 0 is free; a plain "nome" is a player.
    ClubFile club = MakeClub(1, 11);
    // Slot 12 is the last of the eleven others, so freeing it leaves ten and the file stops being
    // valid.
    club.Squad.Names[12] = "";
    SetClubFileFlags(club);
    EXPECT_EQ(club.Header.Valid, 0);
    club.Squad.Names[12] = "nome";
    SetClubFileFlags(club);
    EXPECT_EQ(club.Header.Valid, 1);
}

TEST(ClubFile, HostileFilesAreSkippedOrCorrectedNeverTrusted) {
    const std::vector<uint8_t> good = EncodeClubFile([] {
        ClubFile c = MakeClub(3, 20);
        // The flags and the tag must be set before encoding, or the undamaged bytes would already
        // be at fault.
        SetClubFileFlags(c);
        return c;
    }());
    constexpr std::size_t H = ClubHeaderFileOffset, Q = SquadBlockFileOffset;
    // Each case damages one thing and names the outcome: either a fault, which rejects the file,
    // or a count of values the reader replaced while it still accepts the file.
    struct Case {
        const char *what;
        std::function<void(std::vector<uint8_t> &)> damage;
        TeamFileFault fault;
        int corrected;
    } cases[] = {
        {"empty", [](auto &b) { b.clear(); }, TeamFileFault::WrongSize, 0},
        {"short", [](auto &b) { b.pop_back(); }, TeamFileFault::WrongSize, 0},
        {"long", [](auto &b) { b.push_back(0); }, TeamFileFault::WrongSize, 0},
        {"format tag 9", [](auto &b) { b[H + 2] = 9; }, TeamFileFault::WrongFormatTag, 0},
        {"short name length 255", [](auto &b) { b[H + 4] = 255; }, TeamFileFault::NameTooLong, 0},
        {"stadium length 31", [](auto &b) { b[H + 56] = 31; }, TeamFileFault::NameTooLong, 0},
        {"player name length 36", [](auto &b) { b[Q + 36 * 4] = 36; }, TeamFileFault::NameTooLong,
         0},
        {"country 250", [](auto &b) { b[H + 0] = 250; }, TeamFileFault::CountryOutOfRange, 0},
        {"nationality 202", [](auto &b) { b[Q + 925 + 3] = 202; }, TeamFileFault::CountryOutOfRange,
         0},
        {"position 5", [](auto &b) { b[Q + 975 + 7] = 5; }, TeamFileFault::PositionOutOfRange, 0},
        {"characteristic 14", [](auto &b) { b[Q + 1025 + 5] = 14; }, TeamFileFault::None, 1},
        {"second characteristic 200", [](auto &b) { b[Q + 1050] = 200; }, TeamFileFault::None, 1},
        {"side 3", [](auto &b) { b[Q + 1075 + 9] = 3; }, TeamFileFault::None, 1},
        // Slots 24 and 25 are free: whatever they hold is never looked at.
        {"free slot garbage",
         [](auto &b) {
             // Entry 24 is slot 25, which MakeClub(3, 20) leaves free. The same position and
             // country numbers in a used slot would be faults.
             b[Q + 975 + 24] = 99;
             b[Q + 925 + 24] = 250;
         },
         TeamFileFault::None, 0},
    };
    for (const auto &c : cases) {
        // A fresh copy for each case, so damage doesn't add up.
        std::vector<uint8_t> bytes = good;
        c.damage(bytes);
        ClubFileRead read = DecodeClubFile(bytes);
        EXPECT_EQ(read.fault, c.fault) << c.what;
        EXPECT_EQ(read.corrected, c.corrected) << c.what;
    }
    // Two values are damaged at once to see what they are replaced with. Entry 5 is slot 6 and
    // entry 9 is slot 10, and both must read as 0.
    ClubFileRead corrected = DecodeClubFile([&] {
        std::vector<uint8_t> b = good;
        b[Q + 1025 + 5] = 14;
        b[Q + 1075 + 9] = 3;
        return b;
    }());
    EXPECT_EQ(corrected.record.Squad.Characteristic1[6], 0);
    EXPECT_EQ(corrected.record.Squad.Side[10], 0);
}

TEST(ClubFile, RandomDamageNeverCrashesTheReader) {
    ClubFile club = MakeClub(3, 20);
    SetClubFileFlags(club);
    const std::vector<uint8_t> good = EncodeClubFile(club);
    TNationalSquad squad = MakeNationalSquad(3, 20);
    SetNationalTeamFileFlags(squad);
    const std::vector<uint8_t> goodNational = EncodeNationalTeamFile(squad);
    // A fixed seed, so a failing round comes back the same on the next run.
    SeedRandom(2010);
    for (int round = 0; round < 3000; ++round) {
        // Even rounds start from a national file and odd ones from a club file. Both decoders get
        // the bytes either way, so each also meets the other's format.
        std::vector<uint8_t> bytes = round % 2 ? good : goodNational;
        // Changes 1 to 12 bytes; the same place may be hit twice.
        for (int k = 0, n = 1 + Random(12); k < n; ++k)
            bytes[Random(static_cast<int32_t>(bytes.size()))] = static_cast<uint8_t>(Random(256));
        // About one round in ten is cut short, possibly to nothing. This comes after the byte
        // changes, which need at least one byte to pick from.
        if (Random(10) == 0) bytes.resize(Random(static_cast<int32_t>(bytes.size())));
        ClubFileRead read = DecodeClubFile(bytes);
        NationalTeamFileRead national = DecodeNationalTeamFile(bytes);
        // Damage may go unnoticed and still decode, but a record that is accepted must hold a
        // country in range.
        if (read) {
            EXPECT_LE(read.record.Header.Country, 201);
        }
        if (national) {
            // The national record's country is signed, so the lower bound has to be checked too.
            EXPECT_TRUE(national.record.Country >= 0 && national.record.Country <= 201);
        }
    }
}

TEST(ClubFile, MissingFilesAndFoldersAreUnreadable) {
    TempFolder folder;
    EXPECT_EQ(ReadClubFile(folder / "none.tmz").fault, TeamFileFault::Unreadable);
    // A folder given in place of a file is reported the same way as a missing file.
    EXPECT_EQ(ReadClubFile(folder.path()).fault, TeamFileFault::Unreadable);
    EXPECT_EQ(ReadNationalTeamFile(folder / "3.s10").fault, TeamFileFault::Unreadable);
}

TEST(ClubFile, WriterRefusesNamesThatLeaveTheFolder) {
    TempFolder folder;
    // A subfolder, so that "../outside" would land in the temporary folder, where the last check
    // can look for it.
    std::filesystem::create_directories(folder / "teams");
    // The file name comes from the record and becomes part of a path, so separators of both
    // styles, a leading dot and an empty name are refused.
    for (const char *name : {"../outside", "", ".hidden", "a/b", "a\\b"}) {
        ClubFile club = MakeClub(1, 11);
        club.Header.FileName = name;
        EXPECT_EQ(WriteClubFile(folder / "teams", club), TeamFileWrite::UnsafeName) << name;
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder / "teams"));
    EXPECT_FALSE(std::filesystem::exists(folder / "outside.tmz"));
}

TEST(ClubFile, RewriteReplacesTheOldFileAndFailureKeepsIt) {
    TempFolder folder;
    ClubFile club = MakeClub(1, 11);
    ASSERT_EQ(WriteClubFile(folder.path(), club), TeamFileWrite::Written);
    // Changes the level from 17 to 3, so the read below can tell the new file from the old one.
    club.Header.Level = 3;
    ASSERT_EQ(WriteClubFile(folder.path(), club), TeamFileWrite::Written);
    EXPECT_EQ(ReadClubFile(folder / "vila_serena.tmz").record.Header.Level, 3);

    std::vector<uint8_t> before = FileBytes(folder / "vila_serena.tmz");
    // The writer doesn't create a missing folder but fails, and the file written earlier must keep
    // its bytes.
    EXPECT_EQ(WriteClubFile(folder / "no_such_folder", club), TeamFileWrite::Failed);
    EXPECT_EQ(FileBytes(folder / "vila_serena.tmz"), before);
}

TEST(ClubFile, BaseNameDropsEveryExtensionAndIsCut) {
    EXPECT_EQ(ClubFileBaseName("vila.tmz"), "vila");
    EXPECT_EQ(ClubFileBaseName("a.tmz.tmz"), "a");
    // Taking out the one ".tmz" inside joins "a.tm" and "z" into a new ".tmz", which is not
    // searched for again.
    EXPECT_EQ(ClubFileBaseName("a.tm.tmzz"), "a.tmz");  // one pass, as the loaders do
    // Upper case doesn't match the extension, so the name stays whole.
    EXPECT_EQ(ClubFileBaseName("Vila.TMZ"), "Vila.TMZ");
    // The extension goes first, then the name is cut to 25 characters, a to y.
    EXPECT_EQ(ClubFileBaseName("abcdefghijklmnopqrstuvwxyz0123.tmz"), "abcdefghijklmnopqrstuvwxy");
    EXPECT_EQ(ClubFileBaseName("S\xC3\xA3o.tmz"), "S\xE3o");  // UTF-8 folder entry, 8-bit record
}

TEST(NationalTeamFile, WriteThenReadKeepsEveryByte) {
    TempFolder folder;
    TNationalSquad squad = MakeNationalSquad(3, 20);
    // Unusual values in fields that have no check of their own here, to see that none of them
    // makes the reader refuse the file.
    squad.Confederation = 9;
    squad.Reserved[30] = 0xEE;
    squad.Gap70[0] = 0x11;
    squad.PlayerCount = -4;
    ASSERT_EQ(WriteNationalTeamFile(folder.path(), squad), TeamFileWrite::Written);

    // The name is built from the record's country, 12, and not from any text in it.
    std::vector<uint8_t> onDisk = FileBytes(folder / "12.s10");
    ASSERT_EQ(onDisk.size(), NationalTeamFileSize);
    EXPECT_EQ(onDisk, EncodeNationalTeamFile(squad));
    EXPECT_EQ(Int32At(onDisk, 4 + 80), 0x00FFFFFF);  // text colour first in a national-team file
    EXPECT_EQ(Int32At(onDisk, 4 + 84), 0x00000080);
    // The record starts at 4, after the leading marker, and its tag lies near the end rather than
    // close to the start as in a club file.
    EXPECT_EQ(onDisk[4 + 1688], 10);
    // Positions take four bytes each here, not one as in a club file, so slot 6 lies 4 x 5 bytes
    // into the column.
    EXPECT_EQ(Int32At(onDisk, 4 + 1212 + 4 * 5), 4);  // slot 6's position group

    NationalTeamFileRead read = ReadNationalTeamFile(folder / "12.s10");
    ASSERT_TRUE(read) << TeamFileFaultText(read.fault);
    EXPECT_EQ(EncodeNationalTeamFile(read.record), onDisk);
}

TEST(NationalTeamFile, ValidNeedsTwoGoalkeepersAndSixteenOthers) {
    // The failing cases miss one limit each: one goalkeeper too few in 1 and 20, one other player
    // too few in 2 and 15.
    struct Case {
        int goalkeepers, outfield;
        uint8_t valid;
    } cases[] = {{2, 16, 1}, {1, 20, 0}, {2, 15, 0}, {3, 25, 1}};
    for (auto c : cases) {
        TNationalSquad squad = MakeNationalSquad(c.goalkeepers, c.outfield);
        SetNationalTeamFileFlags(squad);
        EXPECT_EQ(squad.Valid, c.valid) << c.goalkeepers << "+" << c.outfield;
        // The tag is set for an incomplete squad as well; only Valid tells the two apart.
        EXPECT_EQ(squad.FormatTag, 10);
    }
}

TEST(NationalTeamFile, HostileFilesAreSkippedOrCorrected) {
    TNationalSquad base = MakeNationalSquad(3, 20);
    // Set once and before the damage. Setting the flags again afterwards would put the tag back to
    // 10 and undo the first case.
    SetNationalTeamFileFlags(base);
    struct Case {
        const char *what;
        std::function<void(TNationalSquad &)> damage;
        TeamFileFault fault;
        int corrected;
    } cases[] = {
        {"format tag 9", [](auto &n) { n.FormatTag = 9; }, TeamFileFault::WrongFormatTag, 0},
        {"country 250", [](auto &n) { n.Country = 250; }, TeamFileFault::CountryOutOfRange, 0},
        {"country -1", [](auto &n) { n.Country = -1; }, TeamFileFault::CountryOutOfRange, 0},
        {"coach length 255", [](auto &n) { n.CoachName.length = 255; }, TeamFileFault::NameTooLong,
         0},
        {"name length 40", [](auto &n) { n.Names[2].length = 40; }, TeamFileFault::NameTooLong, 0},
        {"position -1", [](auto &n) { n.Position[5] = -1; }, TeamFileFault::PositionOutOfRange, 0},
        {"characteristic 14", [](auto &n) { n.Characteristic1[5] = 14; }, TeamFileFault::None, 1},
        {"characteristic -3", [](auto &n) { n.Characteristic2[5] = -3; }, TeamFileFault::None, 1},
        {"side 3", [](auto &n) { n.Side[1] = 3; }, TeamFileFault::None, 1},
        {"free slot garbage", [](auto &n) { n.Position[28] = 1000; }, TeamFileFault::None, 0},
    };
    for (const auto &c : cases) {
        TNationalSquad squad = base;
        c.damage(squad);
        // The damage is made in the record, so encoding must pass it on as it stands for the
        // reader to meet it.
        NationalTeamFileRead read = DecodeNationalTeamFile(EncodeNationalTeamFile(squad));
        EXPECT_EQ(read.fault, c.fault) << c.what;
        EXPECT_EQ(read.corrected, c.corrected) << c.what;
    }
    // A wrong size can't be expressed in a record, so this case cuts the encoded bytes.
    std::vector<uint8_t> bytes = EncodeNationalTeamFile(base);
    bytes.pop_back();
    EXPECT_EQ(DecodeNationalTeamFile(bytes).fault, TeamFileFault::WrongSize);
}

TEST(NationalTeamFile, WriterNamesTheFileByTheRecordsCountry) {
    TempFolder folder;
    TNationalSquad squad = MakeNationalSquad(2, 16);
    squad.Country = 7;
    ASSERT_EQ(WriteNationalTeamFile(folder.path(), squad), TeamFileWrite::Written);
    EXPECT_TRUE(std::filesystem::exists(folder / "7.s10"));
    // Countries end at 201, so 202 gives no file name; the write is refused and nothing appears in
    // the folder.
    squad.Country = 202;
    EXPECT_EQ(WriteNationalTeamFile(folder.path(), squad), TeamFileWrite::UnsafeName);
    EXPECT_FALSE(std::filesystem::exists(folder / "202.s10"));
}
