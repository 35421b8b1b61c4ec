/*
 * Tests the generated game world from two sides: two tests read the game folder that was built
 * beforehand, three generate fresh worlds in temporary folders, and the last calls SpreadLevels
 * directly. Generate points the generator at the source tree's data folder and at the test's own
 * temporary folder, so runs do not share output. ValidateWorld returns its findings as a list of
 * texts, which Mentions searches and Problems prints when an expectation fails.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "club_plan.h"
#include "pictures/crest_manifest.h"
#include "pictures/crest_initials.h"
#include "state/codepage.h"
#include "state/club_file.h"
#include "support/temp_folder.h"
#include "world_generator.h"
#include "world_validator.h"

namespace fs = std::filesystem;

namespace {
std::string Problems(const ValidationReport &report) {
    std::string text;
    for (std::size_t i = 0; i < report.problems.size() && i < 20; ++i)
        text += report.problems[i] + "\n";
    return text;
}

std::vector<char> Bytes(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

WorldSummary Generate(const TempFolder &folder) {
    WorldOptions options;
    options.dataFolder = fs::path(QUORVANEL_SOURCE_DIR) / "data";
    options.gameFolder = folder / "game";
    options.crestManifest = folder / "crests.tsv";
    options.fileList = folder / "files.txt";
    return GenerateWorld(options);
}

// Matches part of a problem text, so a test can give the telling words and leave out what stands
// around them.
bool Mentions(const ValidationReport &report, const std::string &text) {
    return std::any_of(report.problems.begin(), report.problems.end(),
                       [&](const std::string &p) { return p.find(text) != std::string::npos; });
}

// Removes up to count files whose names start with prefix; rfind from position 0 can match only at
// the start. Directory order is unspecified, so callers may rely on how many clubs go, not on
// which.
void RemoveClubsOf(const fs::path &teams, const std::string &prefix, int count) {
    for (const auto &entry : fs::directory_iterator(teams))
        if (count > 0 && entry.path().filename().string().rfind(prefix, 0) == 0) {
            fs::remove(entry.path());
            --count;
        }
}
}  // namespace

TEST(World, TheBuiltGameFolderPassesTheValidator) {
    ValidationReport report = ValidateWorld(QUORVANEL_GAME_DIR);
    EXPECT_TRUE(report.Passed()) << Problems(report);
}

// A club's crest is lettered from the club's name, never from its file name ("001_..." gave "0BO").
TEST(World, EveryClubCrestIsLetteredFromItsClubsName) {
    std::string error;
    auto crests = ReadCrestManifest((fs::path(QUORVANEL_GAME_DIR) / ".." / "world" / "crests.tsv").string(), error);
    ASSERT_TRUE(crests) << error;
    int clubs = 0;
    for (const CrestEntry &crest : *crests) {
        if (crest.national) continue;
        ++clubs;
        ClubFileRead club = ReadClubFile(fs::path(QUORVANEL_GAME_DIR) / "teams" / (crest.name + ".tmz"));
        // A club that cannot be read ends the test here, because the checks below use its record.
        ASSERT_EQ(club.fault, TeamFileFault::None) << crest.name;
        ASSERT_EQ(club.record.Header.CrestName.str(), crest.name);
        // The club file holds Windows-1252 text and the manifest UTF-8, so the name is converted
        // before the two are compared.
        EXPECT_EQ(crest.teamName, Cp1252ToUtf8(club.record.Header.FullName.view())) << crest.name;
        std::string initials = CrestInitials(crest.teamName);
        EXPECT_EQ(initials.find_first_of("0123456789?"), std::string::npos) << crest.teamName << ": " << initials;
    }
    // Keeps the test from passing on an empty or shortened manifest, where the loop would check
    // little or nothing.
    EXPECT_GT(clubs, 1000);
}

TEST(World, GeneratingTwiceGivesTheSameBytes) {
    TempFolder first("world-a"), second("world-b");
    WorldSummary a = Generate(first), b = Generate(second);
    // The loop below walks the first list alone, so the lists must match first or a file written
    // by one run only would go unnoticed.
    ASSERT_EQ(a.files, b.files);
    ASSERT_GT(a.clubFiles, 1000);
    for (const fs::path &file : a.files)
        ASSERT_EQ(Bytes(first / "game" / file), Bytes(second / "game" / file)) << file;
    EXPECT_EQ(Bytes(first / "crests.tsv"), Bytes(second / "crests.tsv"));
}

TEST(World, ValidatorFindsWhatANewGameWouldMiss) {
    TempFolder folder("world-damaged");
    Generate(folder);
    fs::path teams = folder / "game" / "teams";
    // The count expected below is 61, so this country starts with 64 valid clubs.
    RemoveClubsOf(teams, "003_", 3);  // a top league below three divisions
    // Likewise 12 valid clubs less 4 leave the 8 expected below.
    RemoveClubsOf(teams, "142_", 4);  // a foreign country below its quota of 10
    // Asia then holds only the teams the tournament lists name, one short when 107 hosts.
    for (const char *asian : {"39.s10", "96.s10", "98.s10", "99.s10"})
        fs::remove(teams / "selecoes" / asian);
    fs::remove(teams / "selecoes" / "100.s10");  // a country of the European pots
    {
        // Opening for both reading and writing keeps the rest of the file, where writing alone
        // would empty it. The block closes the stream, so the changed byte is on disk before the
        // validator reads it.
        std::fstream damaged(teams / "selecoes" / "29.s10",
                             std::ios::in | std::ios::out | std::ios::binary);
        damaged.seekp(4 + 1688);
        damaged.put(9);  // format tag
    }
    // One run has to report all the damage, so the validator must carry on after its first
    // finding.
    ValidationReport report = ValidateWorld(folder / "game");
    EXPECT_TRUE(Mentions(report, "country 3: 61 valid clubs, needs 62")) << Problems(report);
    EXPECT_TRUE(Mentions(report, "country 142: 8 valid clubs, needs 10")) << Problems(report);
    EXPECT_TRUE(Mentions(report, "world draw with host 107: zone 3 has 4 teams for 5 places"))
        << Problems(report);
    EXPECT_TRUE(Mentions(report, "country 100 named by a tournament list has no national team"));
    EXPECT_TRUE(Mentions(report, "29.s10: format tag is not 10"));
    // The single changed byte shows up twice: as a bad format tag, and as a missing team because
    // the damaged file does not count as one.
    EXPECT_TRUE(Mentions(report, "world host 29 has no national team"));
}

TEST(World, LeftoversOfTheLastRunGoButOtherFilesStay) {
    TempFolder folder("world-rerun");
    Generate(folder);
    fs::path teams = folder / "game" / "teams";
    std::ofstream(teams / "999_gone.tmz") << "x";
    std::ofstream(teams / "users_own.tmz") << "x";
    // Both extra files lie in the same folder, but this one is also named in the list that the
    // last run left. The second run must therefore delete by that list and not sweep the folder.
    std::ofstream(folder / "files.txt", std::ios::app) << "teams/999_gone.tmz\n";
    Generate(folder);
    EXPECT_FALSE(fs::exists(teams / "999_gone.tmz"));
    EXPECT_TRUE(fs::exists(teams / "users_own.tmz"));
}

TEST(World, LevelsLeaveAGapAfterTheForeignQuota) {
    struct Case {
        int top, count, quota;
    } cases[] = {{10, 12, 10}, {16, 14, 12}, {25, 86, 14}, {12, 12, 10}};
    for (auto c : cases) {
        std::vector<int> levels = SpreadLevels(c.top, c.count, c.quota);
        ASSERT_EQ(static_cast<int>(levels.size()), c.count);
        EXPECT_EQ(levels.front(), c.top);
        // Read backwards the levels must not fall, so forwards they never rise. Equal neighbours
        // are allowed, and needed when 86 clubs share levels 25 down to 1.
        EXPECT_TRUE(std::is_sorted(levels.rbegin(), levels.rend()));
        // Index quota is the first club after the quota: with 12 clubs and a quota of 10,
        // levels[10] must be strictly below levels[9].
        EXPECT_LT(levels[c.quota], levels[c.quota - 1]) << c.top << " " << c.count;
        EXPECT_GE(levels.back(), 1);
    }
}
