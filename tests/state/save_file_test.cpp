/*
 * Writes games to disk and loads them back, checking the byte layout, the refusal of damaged files
 * and the naming of saves. The game lives in globals, so a test builds one, saves it, resets or
 * changes the globals and then loads. Whole games are compared by saving them again and matching
 * the bytes, which covers the state and its tables at once. ReadSaveFile brings back the data
 * alone, while LoadSavedGame also takes over the file name, rebuilds the calendar and shows a
 * message on failure. InspectSaveFile fills a separate state and must leave the globals as they
 * are.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "flow/save_game.h"
#include "flow/save_prompts.h"
#include "state/file_io.h"
#include "state/interaction.h"
#include "state/tables.h"
#include "support/replacing_writes.h"
#include "support/saves_folder_test.h"
#include "support/sound_game.h"

namespace {
class SaveFileTest : public SavesFolderTest {
protected:
    // Saves the running game under this name. It uses EXPECT because an ASSERT cannot be used in a
    // function that returns a value, so a failed write is reported and the test goes on.
    std::filesystem::path Save(const std::string &name) {
        auto path = SaveFilePath(name);
        EXPECT_TRUE(WriteSaveFile(path));
        return path;
    }
};

// Offset of the first table's count, which belongs to Players: the leading word and the raw state
// come before it.
constexpr std::size_t HeaderBytes = 4 + sizeof(TGameState);
}  // namespace

TEST_F(SaveFileTest, SaveThenLoadKeepsEveryByte) {
    BuildSoundGame(3);
    std::string first = ReadWholeFile(Save("a.s10")).value_or("");
    ResetGame();
    ASSERT_EQ(ReadSaveFile(SaveFilePath("a.s10")), LoadOutcome::Loaded);
    EXPECT_EQ(Players.size(), 3u);
    EXPECT_EQ(CompetitionGames.size(), 4u);
    // Comparing inside EXPECT_TRUE keeps a failure from printing two binary files.
    EXPECT_TRUE(ReadWholeFile(Save("b.s10")).value_or("") == first);
}

TEST_F(SaveFileTest, LoadedGameSavesBackToItsOwnFile) {
    BuildSoundGame(1);
    GameState.Season = 1;
    Save("mine.s10");
    ResetGame();
    ASSERT_EQ(LoadSavedGame("mine.s10"), LoadOutcome::Loaded);
    EXPECT_EQ(GameState.SaveName.str(), "mine.s10");
    EXPECT_TRUE(SkipTurnEvents);
    EXPECT_EQ(AutosaveCounter, 0);
    EXPECT_EQ(Calendar[1].Number, 1);  // rebuilt from the season after the load
    // The changed row count tells the new save from the old one: reading 7 players back shows that
    // SaveGame wrote to the file the game was loaded from.
    Players.resize(7);
    SaveGame();
    ASSERT_EQ(ReadSaveFile(SaveFilePath("mine.s10")), LoadOutcome::Loaded);
    EXPECT_EQ(Players.size(), 7u);
}

TEST_F(SaveFileTest, FileLayoutHasTheFixedWordsAndCounts) {
    ResetGame();
    GameState.FormatTag = 10;
    std::string bytes = ReadWholeFile(Save("empty.s10")).value_or("");
    // The word 1, the state, thirty tables that are each a zero count, and the four fixed arrays
    // behind the words 4, 16, 6 and 27.
    std::size_t expected = HeaderBytes + 30 * 4 + 4 * 4 + 5 * 16 + 16 * 48 + 6 * 48 + 27 * 152;
    ASSERT_EQ(bytes.size(), expected);
    auto wordAt = [&](std::size_t at) {
        int32_t v;
        std::memcpy(&v, bytes.data() + at, 4);
        return v;
    };
    EXPECT_EQ(wordAt(0), 1);
    std::size_t at = HeaderBytes + 4 * 4;  // Players, Teams, NationalTeams, Coaches
    EXPECT_EQ(wordAt(at), 4);
    // The word 4 stands before five rows of 16 bytes, which make the 80. The 8 skips the zero
    // counts of Finances and PastResults.
    at += 4 + 80 + 8;  // ticket prices, Finances, PastResults
    EXPECT_EQ(wordAt(at), 16);
    at += 4 + 16 * 48;
    EXPECT_EQ(wordAt(at), 6);
    at += 4 + 6 * 48;
    EXPECT_EQ(wordAt(at), 27);
}

TEST_F(SaveFileTest, DamagedSavesAreRefusedAndTheRunningGameStays) {
    BuildSoundGame(2);
    std::string good = ReadWholeFile(Save("good.s10")).value_or("");
    std::string tag9 = good;
    int32_t nine = 9;
    // The first 4 skips the leading word, the second skips the field of the state that comes
    // before the format tag.
    std::memcpy(tag9.data() + 4 + 4, &nine, 4);
    std::string hugeCount = good;
    // Positive, so a test for negative counts does not catch it; it has to be compared with the
    // bytes that are left in the file.
    int32_t huge = 0x7FFFFFF0;
    std::memcpy(hugeCount.data() + HeaderBytes, &huge, 4);
    std::string negativeCount = good;
    int32_t negative = -1;
    std::memcpy(negativeCount.data() + HeaderBytes, &negative, 4);
    struct Case { const char *name; std::string bytes; } cases[] = {
        {"truncated", good.substr(0, good.size() - 1)},
        {"header only", good.substr(0, HeaderBytes)},
        {"half a state", good.substr(0, 100)},
        {"count beyond the file", hugeCount},
        {"negative count", negativeCount},
        {"format tag 9", tag9},
        {"trailing bytes", good + "x"},
    };
    BuildSoundGame(5);  // the running game differs from the saved one
    // Snapshot of the running game. After each refused load the game is saved again and must give
    // these same bytes, so a load that replaced even one table before it failed would show.
    std::string running = ReadWholeFile(Save("running.s10")).value_or("");
    for (auto &c : cases) {
        WriteFileReplacing(SaveFilePath("bad.s10"), c.bytes);
        // Without this the message of the previous case would satisfy the check.
        port->lastMessage.clear();
        EXPECT_EQ(LoadSavedGame("bad.s10"), LoadOutcome::InvalidFile) << c.name;
        EXPECT_EQ(port->lastMessage, u"Invalid file") << c.name;
        EXPECT_TRUE(ReadWholeFile(Save("check.s10")).value_or("") == running) << c.name;
    }
}

TEST_F(SaveFileTest, MissingFileSaysError) {
    EXPECT_EQ(LoadSavedGame("nothing.s10"), LoadOutcome::CannotOpen);
    EXPECT_EQ(port->lastMessage, u"Error");
    // A name that leads out of the saves folder is answered like a missing file.
    EXPECT_EQ(LoadSavedGame("../escape.s10"), LoadOutcome::CannotOpen);
}

TEST_F(SaveFileTest, FailedSaveKeepsTheEarlierFileAndSaysErrorSaving) {
    BuildSoundGame(2);
    GameState.SaveName = "keep.s10";
    SaveGame();
    std::string earlier = ReadWholeFile(SaveFilePath("keep.s10")).value_or("");
    ASSERT_FALSE(earlier.empty());
    // The disk fills up while the larger game is written.
    Players.resize(50);
    {
        // The limit equals the size of the earlier file, so the game with 50 players breaks off
        // part way through its write. The block ends the limit before the files are looked at.
        FileSizeLimit fullDisk(earlier.size());
        SaveGame();
    }
    EXPECT_EQ(port->lastMessage, u"Error saving");
    EXPECT_TRUE(ReadWholeFile(SaveFilePath("keep.s10")).value_or("") == earlier);
    EXPECT_EQ(TemporaryFilesIn(root.Path() / "sav"), std::vector<std::string>{});
}

TEST_F(SaveFileTest, SaveAsksForANameOnlyWhenThereIsNone) {
    BuildSoundGame(1);
    GameState.SaveName = "";
    auto names = std::make_shared<AutomaticSavePrompts>();
    InstallSavePort(names);
    // No name is scripted yet, so the question gets no answer and nothing may be written.
    SaveGame();
    EXPECT_TRUE(std::filesystem::is_empty(root.Path() / "sav"));
    names->scriptedSaveName = SaveNameFor("Liga 2010");
    SaveGame();
    InstallSavePort(nullptr);
    EXPECT_TRUE(std::filesystem::exists(SaveFilePath("Liga 2010.s10")));
    // The extension adds four characters, 30 + 4 = 34, and the result is cut at 50, the longest
    // name the state holds.
    EXPECT_EQ(SaveNameFor(std::string(30, 'x')).size(), 34u);
    EXPECT_EQ(SaveNameFor(std::string(60, 'x')).size(), 50u);
}

TEST_F(SaveFileTest, TypedSaveNamesMustStayInTheirFolderAndKeepTheirExtension) {
    // The longest valid name has 46 characters, since 46 + 4 for the extension fills the 50
    // exactly.
    struct Case { std::string name; bool valid; } cases[] = {
        {"Liga 2010", true},        {"a-b_c.d", true},           {std::string(30, 'x'), true},
        {std::string(46, 'x'), true}, {std::string(47, 'x'), false},  // ".s10" would be cut off
        {"../x", false},            {"a/b", false},              {"a\\b", false},
        {".hidden", false},         {"", false},                 {"tab\tname", false},
        {"Jos\xC3\xA9", true},       // UTF-8 letters
    };
    for (const auto &c : cases) EXPECT_EQ(IsValidSaveName(c.name), c.valid) << c.name;
}

TEST_F(SaveFileTest, InspectingASaveChecksItWholeAndLeavesTheGame) {
    BuildSoundGame(2);
    GameState.Season = 4;
    std::string good = ReadWholeFile(Save("good.s10")).value_or("");
    GameState.Season = 1;
    TGameState inspected;
    EXPECT_EQ(InspectSaveFile(SaveFilePath("good.s10"), inspected), LoadOutcome::Loaded);
    EXPECT_EQ(inspected.Season, 4);
    EXPECT_EQ(GameState.Season, 1);
    // The cut is at the end, far behind the state, so a check of the header alone would let this
    // file pass.
    WriteFileReplacing(SaveFilePath("cut.s10"), good.substr(0, good.size() - 8));
    EXPECT_EQ(InspectSaveFile(SaveFilePath("cut.s10"), inspected), LoadOutcome::InvalidFile);
    EXPECT_EQ(InspectSaveFile(SaveFilePath("none.s10"), inspected), LoadOutcome::CannotOpen);
    EXPECT_EQ(GameState.Season, 1);
}

TEST_F(SaveFileTest, OverwriteQuestionMatchesNamesThatBeginAnExistingSave) {
    BuildSoundGame(1);
    Save("campaign.s10");
    EXPECT_TRUE(SaveNamePrefixTaken("camp"));
    EXPECT_TRUE(SaveNamePrefixTaken("campaign"));
    EXPECT_TRUE(SaveNamePrefixTaken("CAMP"));
    // The typed name must be the beginning of the existing one, not the other way round.
    EXPECT_FALSE(SaveNamePrefixTaken("campaigns"));
    EXPECT_FALSE(SaveNamePrefixTaken("other"));
}

TEST_F(SaveFileTest, SaveDescriptionsNameTheCoachAndClub) {
    ResetGame();
    Teams.resize(3);
    Coaches.resize(1);
    Teams[0].Name = "Ribeira Azul";
    Teams[0].Coach = 0;
    Coaches[0].Name = "Tomas Verlaine";
    Teams[1].Name = "Republica Oriental Unida";
    Teams[2].Name = "Sem Treinador";
    Teams[2].Coach = -1;
    GameState.CurrentClub = 0;
    GameState.CurrentKind = 1;
    SetSaveDescriptions();
    EXPECT_EQ(GameState.SaveCoachName.str(), "Tomas Verlaine");
    EXPECT_EQ(GameState.SaveTeamName.str(), "Ribeira Azul");
    // In kind 7 the team comes from CurrentNationalTeam instead of CurrentClub, which still points
    // to row 0.
    GameState.CurrentKind = 7;
    GameState.CurrentNationalTeam = 1;
    SetSaveDescriptions();
    EXPECT_EQ(GameState.SaveTeamName.str(), "Republica Oriental Unida ");  // cut to 25 characters
    GameState.CurrentKind = 1;
    GameState.CurrentClub = 2;
    // A coach of -1 must give an empty name and must not be used as an index into Coaches.
    SetSaveDescriptions();
    EXPECT_EQ(GameState.SaveCoachName.str(), "");
}
