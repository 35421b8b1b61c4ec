#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "state/file_io.h"
#include "state/random.h"
#include "state/save_file.h"
#include "state/tables.h"
#include "support/replacing_writes.h"
#include "support/season_world.h"
#include "support/small_world.h"
#include "support/temp_data_root.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {
std::vector<std::string> NamesIn(const fs::path &folder) {
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string Bytes(const fs::path &path) { return ReadWholeFile(path).value_or("(unreadable)"); }

fs::perms Permissions(const fs::path &path) { return fs::status(path).permissions(); }
}  // namespace

TEST(ReplacingWrite, LeavesOnlyTheFileAndKeepsItsPermissions) {
    TempFolder folder;
    const fs::path path = folder / "club.tmz";
    ASSERT_TRUE(WriteFileReplacing(path, "first"));
    mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(static_cast<mode_t>(Permissions(path)), 0666 & ~mask);

    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(WriteFileReplacing(path, std::string(100000, 'x')));
    EXPECT_EQ(Bytes(path), std::string(100000, 'x'));
    EXPECT_EQ(static_cast<mode_t>(Permissions(path)), 0640u);
    EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{"club.tmz"});
}

TEST(ReplacingWrite, AFailedWriteKeepsTheOldFileAndRemovesItsTemporary) {
    TempFolder folder;
    const fs::path path = folder / "game.s10";
    ASSERT_TRUE(WriteFileReplacing(path, "old game"));
    bool written = true;
    {
        FileSizeLimit fullDisk(4096);
        written = WriteFileReplacing(path, std::string(1 << 20, 'n'));
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(Bytes(path), "old game");
    EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{"game.s10"});

    // A folder where the file should go: the new bytes are written but cannot take its place.
    fs::create_directory(folder / "folder.s10");
    EXPECT_FALSE(WriteFileReplacing(folder / "folder.s10", "bytes"));
    EXPECT_TRUE(fs::is_empty(folder / "folder.s10"));
    EXPECT_EQ(NamesIn(folder.path()), (std::vector<std::string>{"folder.s10", "game.s10"}));
    EXPECT_FALSE(WriteFileReplacing(folder / "missing" / "game.s10", "bytes"));
}

// Only unlocked files of the write's own pattern for this very file are its stale temporaries.
TEST(ReplacingWrite, RemovesOnlyItsOwnStaleTemporaries) {
    struct Case {
        const char *name;
        bool removed;
    };
    const Case cases[] = {
        {".game.s10.ab12cd34.tmp", true},    {".game.s10.00000000.tmp", true},
        {".game.s10.AB12CD34.tmp", false},   {".game.s10.ab12cd3.tmp", false},
        {".game.s10.ab12cd345.tmp", false},  {".game.s10.ab12-d34.tmp", false},
        {".game.s10.x.ab12cd34.tmp", false}, {".game.s1.ab12cd34.tmp", false},
        {".other.s10.ab12cd34.tmp", false},  {"game.s10.tmp", false},
        {".game.s10.ab12cd34.tmp.bak", false}, {"game.s10.ab12cd34.tmp", false},
    };
    TempFolder folder;
    for (const Case &c : cases) {
        std::ofstream(folder / c.name) << "left by a killed save";
    }
    // A temporary whose writer is still at work holds its lock; a folder is never removed.
    std::ofstream(folder / ".game.s10.live0000.tmp") << "being written";
    int live = ::open((folder / ".game.s10.live0000.tmp").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(live, LOCK_EX), 0);
    fs::create_directory(folder / ".game.s10.dir00000.tmp");

    ASSERT_TRUE(WriteFileReplacing(folder / "game.s10", "saved"));
    for (const Case &c : cases) EXPECT_EQ(!fs::exists(folder / c.name), c.removed) << c.name;
    EXPECT_TRUE(fs::exists(folder / ".game.s10.live0000.tmp"));
    EXPECT_TRUE(fs::is_directory(folder / ".game.s10.dir00000.tmp"));
    EXPECT_EQ(Bytes(folder / "game.s10"), "saved");
    ::close(live);

    // Once its writer has gone, the next write takes it for stale.
    ASSERT_TRUE(WriteFileReplacing(folder / "game.s10", "saved again"));
    EXPECT_FALSE(fs::exists(folder / ".game.s10.live0000.tmp"));
}

TEST(ReplacingWrite, AGeneratedFileIsWrittenTheSameWayWithoutSyncs) {
    TempFolder folder;
    std::ofstream(folder / ".a.tmz.ab12cd34.tmp") << "stale";
    ASSERT_TRUE(WriteFileReplacing(folder / "a.tmz", "club", FileDurability::Regenerable));
    EXPECT_EQ(Bytes(folder / "a.tmz"), "club");
    // A generator writes a folder of its own: it leaves the search for stale files to the player's
    // writes.
    EXPECT_EQ(NamesIn(folder.path()), (std::vector<std::string>{".a.tmz.ab12cd34.tmp", "a.tmz"}));
}

namespace {
// A game as a season starts, with a squad of 22 for every team, and a money statement and a coach
// record (six spare) for every club: a save of about 5 MB.
void BuildSeasonGame() {
    StartThreeCountrySeason(7);
    const auto clubs = static_cast<std::size_t>(GameState.ClubCount + GameState.ForeignClubCount);
    Finances.resize(clubs);
    Coaches.resize(clubs + 6);
    Players.emplace_back();  // player 0 stays blank
    for (std::size_t team = 0; team < Teams.size(); ++team)
        AddStandardSquad(static_cast<int32_t>(team), 55);
    GameState.FormatTag = 10;
}

// The two games the tests save in turn: they differ in one player's strength and in the size of
// the mail table, so that a mix of the two is no save at all.
void SetVersion(int version) {
    Players[1].Strength = 60 + version;
    Mails.resize(static_cast<std::size_t>(3 + version));
}

std::string SavedBytes(int version, const fs::path &path) {
    SetVersion(version);
    EXPECT_TRUE(WriteSaveFile(path));
    return Bytes(path);
}

// Forks a child that saves the game to path again and again, switching between the two versions.
// When rounds is 0 it goes on until it is killed; otherwise it exits with the number of saves that
// failed.
pid_t ForkSaver(const fs::path &path, int firstVersion, int rounds) {
    pid_t child = ::fork();
    if (child != 0) return child;
    int failed = 0;
    for (int i = 0; rounds == 0 || i < rounds; ++i) {
        SetVersion((firstVersion + i) % 2);
        if (!WriteSaveFile(path)) ++failed;
    }
    ::_exit(failed);
}

class KilledSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(root.Path() / "sav");
        BuildSeasonGame();
        versions[0] = SavedBytes(0, path);
        versions[1] = SavedBytes(1, path);
    }
    void TearDown() override { ResetGame(); }

    // A save on disk is one of the two versions, byte for byte, and loads.
    void ExpectOneOfTheVersions(int round) {
        std::string onDisk = Bytes(path);
        EXPECT_TRUE(onDisk == versions[0] || onDisk == versions[1])
            << "round " << round << ": " << onDisk.size() << " bytes";
        EXPECT_EQ(ReadSaveFile(path), LoadOutcome::Loaded) << "round " << round;
    }

    TempDataRoot root;
    fs::path path = SaveFilePath("season.s10");
    std::string versions[2];
};
}  // namespace

// The child is killed at moments spread over several saves, so that every step of a save (the
// game turned into bytes, the temporary file created, written, synced, renamed, the folder synced)
// is hit in some round.
TEST_F(KilledSaveTest, ASaveKilledAtAnyMomentLeavesAWholeGameAndTheNextSaveCleansUp) {
    ASSERT_NE(versions[0], versions[1]);
    SeedRandom(10);
    int roundsWithATemporary = 0;
    const int rounds = 40;
    for (int round = 0; round < rounds; ++round) {
        pid_t child = ForkSaver(path, round % 2, 0);
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(Random(30000)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;

        const std::vector<std::string> left = TemporaryFilesIn(path.parent_path());
        EXPECT_LE(left.size(), 1u) << "round " << round;
        roundsWithATemporary += !left.empty();
        ExpectOneOfTheVersions(round);
        ASSERT_TRUE(WriteSaveFile(path));
        EXPECT_EQ(NamesIn(path.parent_path()), std::vector<std::string>{"season.s10"})
            << "round " << round;
    }
    // Most of a save's time goes to writing its temporary file.
    EXPECT_GT(roundsWithATemporary, 0);
}

TEST_F(KilledSaveTest, TwoGamesSavingTheSameFileAtOnceBothSucceed) {
    pid_t first = ForkSaver(path, 0, 12);
    pid_t second = ForkSaver(path, 1, 12);
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    for (pid_t child : {first, second}) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "saves that failed";
    }
    ExpectOneOfTheVersions(0);
    EXPECT_EQ(NamesIn(path.parent_path()), std::vector<std::string>{"season.s10"});
}
