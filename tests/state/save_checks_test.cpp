// Where the checks of a loaded game draw their lines, and how a save file is read.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "flow/save_game.h"
#include "state/dates.h"
#include "state/file_io.h"
#include "state/save_file.h"
#include "state/save_limits.h"
#include "state/tables.h"
#include "support/sound_game.h"
#include "support/temp_data_root.h"

namespace {
namespace fs = std::filesystem;

// Team rows run from 0 to Rows - 1, so the table below keeps club 5 and refuses club 6, and lets
// Finances hold 6 rows but not 7.
constexpr int Rows = 6;  // teams 0..5, the last a national team; NationalTeams 6 rows

// The fault a load finds in the running game as a save writes it; empty when it loads.
std::string FaultOfRunningGame() {
    // The game goes through a real file, so the check sees the bytes a load would see. A failed
    // write is reported but does not stop the helper, and an unreadable file is judged as an empty
    // string.
    const fs::path path = SaveFilePath("check.s10");
    fs::create_directories(path.parent_path());
    EXPECT_TRUE(WriteSaveFile(path));
    return SaveBytesFault(ReadWholeFile(path).value_or(""));
}

// One limit, given as two neighbouring values that are tried in an otherwise sound game. The
// refused value is the smaller one where the limit is a lower bound: the first day keeps 1 and
// refuses 0.
struct Boundary {
    const char *what;
    const char *fault;
    // Takes 64 bits so that money, dates, row counts and 32-bit fields share one signature.
    std::function<void(int64_t)> set;
    int64_t lastKept;
    int64_t firstRefused;
};

int32_t Int(int64_t v) { return static_cast<int32_t>(v); }

// The host row on a day of a national-team tournament of this kind.
std::function<void(int64_t)> HostOnKind(int32_t kind) {
    // The highest host row depends on the kind, 11 for kind 7 but 7 for kind 8, so one setter must
    // store both fields. The kind is captured by value because the returned function outlives this
    // call.
    return [kind](int64_t v) {
        GameState.CurrentKind = kind;
        GameState.HostIndex = Int(v);
    };
}

// The two values of a row differ by one, so a limit that moves by a single step fails the test.
// The last date gets half a day added, which shows that the whole last day is kept up to its end,
// not just its midnight.
const Boundary Boundaries[] = {
    {"last day", "current day", [](int64_t v) { GameState.CurrentDay = Int(v); }, CalendarDays, CalendarDays + 1},
    {"first day", "current day", [](int64_t v) { GameState.CurrentDay = Int(v); }, 1, 0},
    {"last season", "season", [](int64_t v) { GameState.Season = Int(v); }, MaxSeason, MaxSeason + 1},
    {"first season", "season", [](int64_t v) { GameState.Season = Int(v); }, 1, 0},
    {"season over", "current kind", [](int64_t v) { GameState.CurrentKind = Int(v); }, -1, -2},
    {"last kind", "current kind", [](int64_t v) { GameState.CurrentKind = Int(v); }, 9, 10},
    {"round past the last", "league round", [](int64_t v) { GameState.LeagueRound = Int(v); }, 20, 21},
    {"no current club", "current club", [](int64_t v) { GameState.CurrentClub = Int(v); }, -1, -2},
    {"last club", "current club", [](int64_t v) { GameState.CurrentClub = Int(v); }, Rows - 1, Rows},
    {"six human clubs", "human count", [](int64_t v) { GameState.HumanCount = Int(v); }, 6, 7},
    {"world host", "host", HostOnKind(7), 11, 12},
    {"continental host", "host", HostOnKind(8), 7, 8},
    {"world final over", "national stage", [](int64_t v) { GameState.NationalPhase = Int(v); }, 8, 9},
    {"edition", "tournament edition", [](int64_t v) { GameState.WorldCupEdition = Int(v); }, MaxSeason, MaxSeason + 1},
    {"last referee", "referees of the day", [](int64_t v) { GameState.DayReferees[12] = Int(v); }, 42, 43},
    {"no referee drawn", "referees of the day", [](int64_t v) { GameState.DayReferees[1] = Int(v); }, 0, -1},
    {"full save name", "game-state text",
     [](int64_t v) { GameState.SaveName.length = static_cast<uint8_t>(v); }, 50, 51},
    {"released player", "player's team", [](int64_t v) { Players[1].Team = Int(v); }, -1, -2},
    {"last role column", "player's role", [](int64_t v) { Players[1].Role = Int(v); }, 4, 5},
    {"last trait", "player's traits", [](int64_t v) { Players[1].Characteristic2 = Int(v); }, 13, 14},
    {"fourth division", "team's division", [](int64_t v) { Teams[0].Division = Int(v); }, 4, 5},
    {"club without coach", "team's coach", [](int64_t v) { Teams[0].Coach = Int(v); }, -1, -2},
    {"richest", "team's cash", [](int64_t v) { Teams[0].Cash = v; }, MoneyLimit, MoneyLimit + 1},
    {"deepest debt", "player's money", [](int64_t v) { Players[1].Salary = v; }, -MoneyLimit, -MoneyLimit - 1},
    {"first date", "player's dates", [](int64_t v) { Players[1].ContractEnd = static_cast<double>(v); },
     static_cast<int64_t>(FirstGameDate), static_cast<int64_t>(FirstGameDate) - 1},
    {"last date", "fixture's date", [](int64_t v) { Fixtures[0].Date = static_cast<double>(v) + 0.5; },
     static_cast<int64_t>(EndOfGameDates) - 1, static_cast<int64_t>(EndOfGameDates)},
    {"national team without coach", "placing", [](int64_t v) { Placings[0].Coach = Int(v); },
     NationalTeamCoachBase + Rows - 1, NationalTeamCoachBase + Rows},
    {"last mail body", "mail's texts", [](int64_t v) { Mails[0].Body = Int(v); }, 74, 75},
    {"history of the last season", "player season", [](int64_t v) { PlayerSeasons[0].Season = Int(v); },
     MaxSeason, MaxSeason + 1},
    {"statement for every team", "finance rows", [](int64_t v) { Finances.resize(static_cast<std::size_t>(v)); },
     Rows, Rows + 1},
};
}  // namespace

TEST(SaveChecks, KeepTheLastValueARealGameHoldsAndRefuseTheFirstBeyond) {
    TempDataRoot root;
    for (const Boundary &b : Boundaries) {
        // A fresh game for each half keeps an earlier value, such as a refused one from the
        // previous row, from causing the fault that is compared here.
        BuildSoundGame(Rows);
        b.set(b.lastKept);
        EXPECT_EQ(FaultOfRunningGame(), "") << b.what << " " << b.lastKept;
        BuildSoundGame(Rows);
        b.set(b.firstRefused);
        EXPECT_EQ(FaultOfRunningGame(), b.fault) << b.what << " " << b.firstRefused;
    }
    ResetGame();
}

TEST(SaveChecks, TheDatesAndTheLastSeasonAreOnesTheCalendarComputes) {
    EXPECT_EQ(FirstGameDate, EncodeDate(1, 1, 1));
    // EndOfGameDates is exclusive: it is the day after 31 December 9999.
    EXPECT_EQ(EndOfGameDates, EncodeDate(9999, 12, 31) + 1);
    TempDataRoot root;
    BuildSoundGame(Rows);
    // The load computes the calendar from the season, so the highest season allowed must still
    // give a first day in the year 9999 and a last day below EndOfGameDates.
    GameState.Season = MaxSeason;
    fs::create_directories(root.Path() / "sav");
    ASSERT_TRUE(WriteSaveFile(SaveFilePath("last.s10")));
    ASSERT_EQ(LoadSavedGame("last.s10"), LoadOutcome::Loaded);
    EXPECT_EQ(DecodeDate(Calendar[1].Date).year, 9999);
    EXPECT_LT(Calendar[CalendarDays].Date, EndOfGameDates);
    ResetGame();
}

TEST(CappedRead, ReadsUpToTheCapAndNotAByteOfALargerFile) {
    TempDataRoot root;
    root.WriteFile("ten", "0123456789");
    fs::create_directories(root.Path() / "folder");
    // The cap is inclusive: ten bytes pass a cap of 10. With a cap of 9 the outcome is TooLarge
    // and no partial content comes back.
    CappedFile read = ReadWholeFileCapped(root.Path() / "ten", 10);
    EXPECT_EQ(read.outcome, CappedRead::Read);
    EXPECT_EQ(read.bytes, "0123456789");
    read = ReadWholeFileCapped(root.Path() / "ten", 9);
    EXPECT_EQ(read.outcome, CappedRead::TooLarge);
    EXPECT_EQ(read.bytes, "");
    EXPECT_EQ(ReadWholeFileCapped(root.Path() / "missing", 10).outcome, CappedRead::CannotOpen);
    // A folder gives the same outcome as a missing file.
    EXPECT_EQ(ReadWholeFileCapped(root.Path() / "folder", 10).outcome, CappedRead::CannotOpen);
}

// The address sanitizer keeps its own reserve of memory, so a limit on the address space stops it
// instead of the reader.
#ifndef __SANITIZE_ADDRESS__
namespace {
// Limits this process to its present size and 256 MB more, then loads and previews the file.
bool RefusedWithLittleMemory(const fs::path &path) {
    // The first number in statm is the size of the address space in pages, hence the
    // multiplication by the page size below.
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    statm >> pages;
    const auto pageSize = static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
    const rlim_t limit = static_cast<rlim_t>(pages) * pageSize + (rlim_t{256} << 20);
    // The hard limit is lowered along with the soft one, and an ordinary process cannot raise it
    // again, so this must run in a process that is about to end.
    const rlimit space{limit, limit};
    setrlimit(RLIMIT_AS, &space);
    TGameState state;
    return ReadSaveFile(path) == LoadOutcome::InvalidFile && InspectSaveFile(path, state) == LoadOutcome::InvalidFile;
}
}  // namespace

TEST(SaveFileMemory, AFileTooLargeForTheMemoryLeftIsInvalidNotAnEscapedException) {
    TempDataRoot root;
    const fs::path path = SaveFilePath("big.s10");
    fs::create_directories(path.parent_path());
    { std::ofstream create(path); }
    std::error_code error;
    fs::resize_file(path, std::uintmax_t{1} << 30, error);  // sparse: under the size cap
    if (error) GTEST_SKIP() << "no sparse files here";
    // The limit is set in the child process that EXPECT_EXIT starts, so the other tests keep their
    // memory. The file claims 1 GB where only 256 MB more is allowed. _Exit skips destructors,
    // which leaves the temporary folder to the parent, and an exception that escaped the reader
    // would not end in exit code 0.
    EXPECT_EXIT(std::_Exit(RefusedWithLittleMemory(path) ? 0 : 1), ::testing::ExitedWithCode(0), "");
}
#endif
