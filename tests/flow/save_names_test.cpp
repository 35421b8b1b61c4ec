// Save names: typed in UTF-8, kept in the record as Windows-1252, and never a file the load screen
// would not list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "flow/save_game.h"
#include "flow/save_list.h"
#include "flow/save_prompts.h"
#include "state/file_io.h"
#include "state/tables.h"
#include "support/saves_folder_test.h"
#include "support/sound_game.h"

namespace {
namespace fs = std::filesystem;

constexpr std::size_t SaveNameAt = 4 + offsetof(TGameState, SaveName);

class SaveNamesTest : public SavesFolderTest {
protected:
    void SetUp() override {
        SavesFolderTest::SetUp();
        InstallSavePort(savePrompts);
        BuildSoundGame(4);
    }
    void TearDown() override {
        InstallSavePort(nullptr);
        SavesFolderTest::TearDown();
    }

    // Every file in "sav", as the folder holds it.
    std::vector<std::string> FilesInSaves() const {
        std::vector<std::string> names;
        for (const auto &entry : fs::directory_iterator(root.Path() / "sav"))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::shared_ptr<AutomaticSavePrompts> savePrompts = std::make_shared<AutomaticSavePrompts>();
};
}  // namespace

TEST_F(SaveNamesTest, ATypedNameIsRefusedForItsFirstFault) {
    const std::string chinese16 = [] {
        std::string name;
        for (int k = 0; k < 16; ++k) name += "\xE4\xB8\xAD";  // U+4E2D
        return name;
    }();
    struct Case {
        std::string name;
        SaveNameCheck check;
    } cases[] = {
        {"Liga 2010", SaveNameCheck::Valid},
        {"Jos\xC3\xA9 \xC3\x86r\xC3\xB8 \xC5\x92uvre", SaveNameCheck::Valid},  // José Ærø Œuvre: all Windows-1252
        {chinese16, SaveNameCheck::NotWindows1252},                             // letters, but not of the code page
        {"\xCE\x9A\xCF\x8D\xCF\x80\xCE\xB5\xCE\xBB\xCE\xBB\xCE\xBF", SaveNameCheck::NotWindows1252},  // Greek
        {"\xC5\x81\xC3\xB3\x64\xC5\xBA", SaveNameCheck::NotWindows1252},       // Łódź: ó fits, Ł and ź do not
        {"../" + chinese16, SaveNameCheck::NotAFileName},                      // the folder comes first
        {std::string(46, 'x'), SaveNameCheck::Valid},
        {std::string(47, 'x'), SaveNameCheck::TooLong},
        {std::string(45, 'x') + "\xC3\xA9", SaveNameCheck::Valid},  // é is one byte of the record
    };
    for (const Case &c : cases) EXPECT_EQ(CheckSaveName(c.name), c.check) << c.name;
    // A name cut to the record loses whole characters, never half of one.
    EXPECT_EQ(SaveNameFor(std::string(45, 'x') + "\xC3\xA9\xC3\xA9"), std::string(45, 'x') + "\xC3\xA9\xC3\xA9.s1");
}

TEST_F(SaveNamesTest, TheRecordKeepsTheNameInWindows1252AndTheFileItsUtf8Name) {
    savePrompts->scriptedSaveName = SaveNameFor("Jos\xC3\xA9");
    GameState.SaveName = "";
    SaveGame();
    EXPECT_EQ(GameState.SaveName.str(), "Jos\xE9.s10");
    EXPECT_EQ(FilesInSaves(), std::vector<std::string>{"Jos\xC3\xA9.s10"});
    const std::string bytes = root.ReadFile("sav/Jos\xC3\xA9.s10");
    ASSERT_GT(bytes.size(), SaveNameAt + 9);
    EXPECT_EQ(bytes.substr(SaveNameAt, 9), std::string("\x08Jos\xE9.s10", 9));

    // Loaded back, the game saves to the same file without asking.
    ResetGame();
    savePrompts->scriptedSaveName = "";
    ASSERT_EQ(LoadSavedGame("Jos\xC3\xA9.s10"), LoadOutcome::Loaded);
    EXPECT_EQ(GameState.SaveName.str(), "Jos\xE9.s10");
    SaveGame();
    EXPECT_EQ(FilesInSaves(), std::vector<std::string>{"Jos\xC3\xA9.s10"});
}

TEST_F(SaveNamesTest, ALoadedFileWhoseNameTheRecordCannotHoldAsksForANewNameOnTheNextSave) {
    ASSERT_TRUE(WriteSaveFile(SaveFilePath("source.s10")));
    const std::string good = root.ReadFile("sav/source.s10");
    fs::remove(SaveFilePath("source.s10"));
    const std::string longest = std::string(46, 'a') + ".s10";  // 50 bytes: fits
    const std::string tooLong = std::string(47, 'b') + ".s10";
    const std::string greek = "\xCE\x9A\xCF\x8D\xCF\x80\xCE\xB5\xCE\xBB\xCE\xBB\xCE\xBF.s10";
    const std::string upperCase = "Liga.S10";
    for (const std::string &name : {longest, tooLong, greek, upperCase}) root.WriteFile("sav/" + name, good);

    struct Case {
        std::string file;
        bool remembered;
    } cases[] = {{longest, true}, {tooLong, false}, {greek, false}, {upperCase, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_EQ(LoadSavedGame(c.file), LoadOutcome::Loaded);
        EXPECT_EQ(RememberedSaveFile(), c.remembered ? c.file : "");
        savePrompts->scriptedSaveName = "Nova.s10";
        SaveGame();
        // Whatever was saved, the load screen lists every file of the folder.
        EXPECT_EQ(ListSavedGames().size(), FilesInSaves().size());
        fs::remove(SaveFilePath("Nova.s10"));
    }
    EXPECT_EQ(FilesInSaves().size(), 4u) << "the loaded files themselves are written back only when remembered";
}

TEST_F(SaveNamesTest, ARememberedNameTheLoadScreenWouldNotListIsNeverWritten) {
    for (const char *unlisted : {"notes.txt", "x", "../sav/escape.s10"}) {
        SCOPED_TRACE(unlisted);
        GameState.SaveName = unlisted;
        savePrompts->scriptedSaveName = "";
        SaveGame();  // asks, gets no name, writes nothing
        EXPECT_TRUE(FilesInSaves().empty());
        EXPECT_TRUE(GameState.SaveName.empty());
        GameState.SaveName = unlisted;
        savePrompts->scriptedSaveName = "Temporada.s10";
        SaveGame();
        EXPECT_EQ(FilesInSaves(), std::vector<std::string>{"Temporada.s10"});
        fs::remove(SaveFilePath("Temporada.s10"));
    }
}
