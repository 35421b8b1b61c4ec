// Damaged saved games, each through the load and through the load screen's preview: refused with
// "Invalid file", and the running game stays byte for byte what it was.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "flow/save_game.h"
#include "flow/save_list.h"
#include "state/file_io.h"
#include "state/save_limits.h"
#include "state/tables.h"
#include "support/saves_folder_test.h"
#include "support/sound_game.h"

namespace {
namespace fs = std::filesystem;

// The Players count follows the leading word and the game state.
constexpr std::size_t PlayersCountAt = 4 + sizeof(TGameState);
// The count is one 4-byte word and the player rows follow it raw, so the teams count starts 4 + 8
// * sizeof(TPlayer) bytes further on. The 8 has to equal SavedRows, declared next: with another
// number of rows, the cases that cut or overwrite at this offset would hit other data.
constexpr std::size_t TeamsCountAt = PlayersCountAt + 4 + 8 * sizeof(TPlayer);
// Valid row indexes of the saved game run from 0 to 7, so the cases that store SavedRows itself as
// an index test the first value outside the table.
constexpr int SavedRows = 8;
constexpr uint64_t SavedSeed = 7;
// Differs from SavedSeed so that the game in memory is not the one in the file, and rows taken
// over by a refused load would show in the byte comparison.
constexpr uint64_t RunningSeed = 2010;
constexpr int32_t Huge = std::numeric_limits<int32_t>::max();
// Each ordered comparison with NaN is false, so a range test of the form "below the minimum or
// above the maximum" lets it through.
constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();
// The fault of a file that ends before its last table.
constexpr const char *ShortFile = "file ends early or holds a count beyond its end";

// A case damages its save at one of two moments: damageGame changes the tables before they are
// written, damageBytes changes the finished file. Both default to doing nothing, so WriteDamaged
// can call them without asking which is set. A sparseSize above 0 replaces both steps.
struct DamagedSave {
    const char *name;
    const char *fault;                                // the check that refuses it; nullptr: any
    std::function<void()> damageGame = [] {};         // on the sound game before it is written
    std::function<void(std::string &)> damageBytes = [](std::string &) {};  // on the written file
    std::uintmax_t sparseSize = 0;                    // instead: a file of this size without data
};

// Overwrites four bytes in place and never lengthens the string, so at + 4 must not exceed its
// size. The copy through memcpy also works at an offset that is not aligned for an int32_t.
void PutWord(std::string &bytes, std::size_t at, int32_t value) { std::memcpy(bytes.data() + at, &value, 4); }

DamagedSave Game(const char *name, const char *fault, std::function<void()> damage) {
    return {name, fault, std::move(damage)};
}

DamagedSave Bytes(const char *name, const char *fault, std::function<void(std::string &)> damage) {
    return {name, fault, [] {}, std::move(damage)};
}

// damageBytes is an empty function here, and calling it would throw; WriteDamaged returns from its
// sparse branch before it gets there. The fault is nullptr, so the test accepts any reason for the
// refusal.
DamagedSave Sparse(const char *name, std::uintmax_t size) { return {name, nullptr, [] {}, {}, size}; }

// Each entry is applied to a freshly built sound game, so the cases do not add up and their order
// does not matter.
std::vector<DamagedSave> DamagedSaves() {
    return {
        // The turn and the counts of the game state.
        Game("current day 500", "current day", [] { GameState.CurrentDay = 500; }),
        Game("current day -1", "current day", [] { GameState.CurrentDay = -1; }),
        Game("current club 999,999", "current club", [] { GameState.CurrentClub = 999'999; }),
        Game("season 2,147,483,647", "season", [] { GameState.Season = Huge; }),
        Game("season -5,000", "season", [] { GameState.Season = -5000; }),
        Game("league format 7", "league format", [] { GameState.LeagueFormat = 7; }),
        Game("current kind 1,000", "current kind", [] { GameState.CurrentKind = 1000; }),
        Game("league round 2,147,483,647", "league round", [] { GameState.LeagueRound = Huge; }),
        Game("continental round 1,000", "continental stage", [] { GameState.Cup1Round = 1000; }),
        Game("human count 1,000", "human count", [] { GameState.HumanCount = 1000; }),
        Game("human club 50", "human clubs", [] { GameState.HumanTeams[3] = 50; }),
        Game("host row 12", "host", [] { GameState.HostIndex = 12; }),
        Game("referee 43 of the day", "referees of the day", [] { GameState.DayReferees[5] = 43; }),
        Game("a group slot of team 8", "national groups", [] { GameState.NationalGroups[2][3] = SavedRows; }),
        Game("50 clubs and no team", "club counts",
             [] {
                 // Both changes are needed: the count claims 50 clubs while the table has no row
                 // for even the first.
                 Teams.clear();
                 GameState.ClubCount = 50;
             }),
        Game("fewer finance rows than clubs", "finance rows", [] { Finances.pop_back(); }),
        Game("no blank player 0", "blank player 0", [] { Players.clear(); }),
        // Texts whose length byte claims more than the field holds.
        Game("coach name of the save of length 255", "game-state text", [] { GameState.SaveCoachName.length = 255; }),
        Game("player name of length 255", "player's name", [] { Players[3].Name.length = 255; }),
        Game("tie score of length 18", "tie's score", [] { ClubWorldCupTies[2].ScoreText.length = 18; }),
        // Indexes outside their tables and values outside their enumerations.
        Game("team's coach 5,000,000", "team's coach", [] { Teams[1].Coach = 5'000'000; }),
        Game("player's team -2", "player's team", [] { Players[2].Team = -2; }),
        Game("player's position 5", "player's position", [] { Players[4].Position = 5; }),
        Game("national team's row beyond NationalTeams", "national team's row",
             [] { Teams.back().State = static_cast<int32_t>(NationalTeams.size()); }),
        Game("division 5", "team's division", [] { Teams[0].Division = 5; }),
        Game("league of 5 divisions", "league's divisions", [] { Leagues[1].DivisionCount = 5; }),
        Game("fixture of league row 8", "fixture's region",
             [] {
                 // Kind is set along with Region so that the case does not depend on the kind the
                 // sound game gave this fixture.
                 Fixtures[0].Kind = 1;
                 Fixtures[0].Region = SavedRows;
             }),
        Game("event kind 99", "event's kind", [] { ArchivedEvents[0].Kind = 99; }),
        Game("mail body 500", "mail's texts", [] { Mails[0].Body = 500; }),
        Game("placing of competition 8", "placing", [] { Placings[1].Competition = SavedRows; }),
        Game("rating of match report 8", "starter rating", [] { StarterRatings[0].MatchReport = SavedRows; }),
        // Values the game cannot compute with.
        Game("injured until NaN", "player's dates", [] { Players[1].InjuredUntil = NotANumber; }),
        Game("fixture dated in year 10,000", "fixture's date", [] { Fixtures[2].Date = EndOfGameDates; }),
        Game("cash of 2^63 - 1", "team's cash", [] { Teams[2].Cash = std::numeric_limits<int64_t>::max(); }),
        Game("rating NaN", "substitute rating", [] { SubstituteRatings[1].Rating = std::nanf(""); }),
        // Truncations and count overwrites.
        Bytes("one byte short", ShortFile, [](std::string &b) { b.pop_back(); }),
        Bytes("half a game state", ShortFile, [](std::string &b) { b.resize(100); }),
        Bytes("cut inside the teams", ShortFile, [](std::string &b) { b.resize(TeamsCountAt + 100); }),
        Bytes("one byte too many", "bytes after the last table", [](std::string &b) { b += 'x'; }),
        Bytes("players count beyond the file", ShortFile,
              [](std::string &b) { PutWord(b, PlayersCountAt, 0x7FFFFFF0); }),
        Bytes("players count -1", ShortFile, [](std::string &b) { PutWord(b, PlayersCountAt, -1); }),
        Bytes("teams count one short", nullptr, [](std::string &b) { PutWord(b, TeamsCountAt, SavedRows - 1); }),
        Bytes("teams count one more", nullptr, [](std::string &b) { PutWord(b, TeamsCountAt, SavedRows + 1); }),
        Bytes("format tag 9", "format tag", [](std::string &b) { PutWord(b, 8, 9); }),
        // Files no save can be: read whole and refused, or refused unread.
        Sparse("100 MB of nothing", 100u << 20),
        Sparse("one byte above the largest save", MaxSaveFileBytes + 1),
        Sparse("a sparse file of 8 GiB", std::uintmax_t{8} << 30),
    };
}

class DamagedSavesTest : public SavesFolderTest {
protected:
    // The bytes a save of the running game writes now.
    std::string RunningGameBytes() {
        // A file of its own, so that taking the snapshot leaves the damaged bad.s10 in place for
        // the load and the preview that follow.
        const fs::path path = SaveFilePath("check.s10");
        EXPECT_TRUE(WriteSaveFile(path));
        return ReadWholeFile(path).value_or("");
    }

    // Writes the case as "sav/bad.s10"; false when the file system cannot hold a sparse file.
    bool WriteDamaged(const DamagedSave &c) {
        const fs::path path = SaveFilePath("bad.s10");
        if (c.sparseSize > 0) {
            std::error_code error;
            fs::remove(path, error);
            { std::ofstream create(path); }
            // resize_file needs an existing file, which the block above creates and closes. The
            // added length reads as zeros, and a file system with sparse files stores no data for
            // it, so 8 GiB costs next to no disk space. The call sets error anew, so the result of
            // the removal does not count.
            fs::resize_file(path, c.sparseSize, error);
            return !error;
        }
        // This replaces the game in memory, and damageGame then spoils it there. A caller that
        // needs a sound running game has to build it after this function returns.
        BuildSoundGame(SavedRows, SavedSeed);
        c.damageGame();
        EXPECT_TRUE(WriteSaveFile(path));
        std::string bytes = ReadWholeFile(path).value_or("");
        c.damageBytes(bytes);
        EXPECT_TRUE(WriteFileReplacing(path, bytes));
        return true;
    }
};
}  // namespace

// Each case writes its file, builds a different running game, takes that game's bytes, and then
// compares them after the load and again after the preview.
TEST_F(DamagedSavesTest, EachIsRefusedByTheLoadAndThePreviewAndTheRunningGameStays) {
    // The same game undamaged is a sound save.
    ASSERT_TRUE(WriteDamaged(Game("undamaged", nullptr, [] {})));
    // If the undamaged game were refused too, the refusals below would prove nothing about the
    // damage, so the test stops here.
    ASSERT_EQ(SaveBytesFault(root.ReadFile("sav/bad.s10")), "");
    ASSERT_TRUE(SummariseSavedGame("bad.s10").value_or(SaveSummary{}).valid);

    for (const DamagedSave &c : DamagedSaves()) {
        SCOPED_TRACE(c.name);
        if (!WriteDamaged(c)) {
            ADD_FAILURE() << "the file system holds no sparse file";
            continue;
        }
        // A changed teams count moves the reading of everything behind it: with 7 in place of 8,
        // the eighth team's bytes are taken for what follows the table. Which check trips first
        // then depends on those bytes, so such cases name no fault.
        if (c.fault) {
            EXPECT_EQ(SaveBytesFault(root.ReadFile("sav/bad.s10")), c.fault);
        }
        // Must come after WriteDamaged, which leaves the damaged game in the tables. With 8 - 3 =
        // 5 rows, the running game differs from the saved one in size as well as in seed.
        BuildSoundGame(SavedRows - 3, RunningSeed);
        const std::string running = RunningGameBytes();
        // Without this, the message left by the previous case would satisfy the check even if this
        // load reported nothing.
        port->lastMessage.clear();
        EXPECT_EQ(LoadSavedGame("bad.s10"), LoadOutcome::InvalidFile);
        EXPECT_EQ(port->lastMessage, u"Invalid file");
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print both binary saves on a
        // failure.
        EXPECT_TRUE(RunningGameBytes() == running);

        const std::optional<SaveSummary> preview = SummariseSavedGame("bad.s10");
        // The preview still returns a summary for a refused file, marked as not valid. The lines
        // below dereference it, so the test cannot go on without one.
        ASSERT_TRUE(preview.has_value());
        EXPECT_FALSE(preview->valid);
        // The joined text is empty only when all four parts are, so one comparison shows that
        // nothing read from the damaged file reaches the summary.
        EXPECT_EQ(preview->coach + preview->club + preview->year + preview->stage, u"");
        EXPECT_TRUE(RunningGameBytes() == running);
    }
}
