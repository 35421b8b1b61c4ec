/*
 * Covers the path of a setting from the text of the INI file to the fields of the global game
 * state, and the way back into the file. ReadGameSettings reads the file under the data root,
 * converts each value by the rule of its key and falls back when the key is missing or unreadable.
 * WriteSetting changes one value in place and leaves the file alone when the write is refused or
 * fails. The colour and speed conversions that the settings rely on are also tested by themselves.
 * The tests share the game state and the data root, so the fixture prepares and resets them around
 * each test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "flow/game_settings.h"
#include "match/match_speeds.h"
#include "state/colour_text.h"
#include "state/game_state.h"
#include "state/paths.h"
#include "state/settings_file.h"
#include "support/replacing_writes.h"
#include "support/temp_data_root.h"

namespace {
class SettingsTest : public ::testing::Test {
protected:
    // Every field starts as garbage, so a field that ReadGameSettings forgets shows up.
    void SetUp() override { std::memset(static_cast<void *>(&GameState), 0x5A, sizeof GameState); }
    // Clears the garbage from SetUp, which would otherwise remain in the global state for later
    // tests.
    void TearDown() override { ResetGameState(); }

    void WriteIni(std::string_view text) { root.WriteFile("quorvanel.ini", text); }
    std::string Ini() const { return root.ReadFile("quorvanel.ini"); }

    TempDataRoot root;
};

// Colours keep red in the lowest byte and blue in the highest of the three, so navy is 0x800000
// below.
constexpr Colour Red = 0x0000FF;

using Copies = std::map<std::string, int>;

// Every scalar settings copy of the game state by name, so that a test states them all at once.
Copies ScalarCopies() {
    // Comparing the whole map makes a test fail on a field it did not mean to change, and the
    // names show which one it was.
    const TGameState &g = GameState;
    return {{"MatchSpeed", g.MatchSpeed}, {"OtherMatchSpeed", g.OtherMatchSpeed},
            {"HalfTimeBreak", g.HalfTimeBreak}, {"SoundOn", g.SoundOn},
            {"WatchShootouts", g.WatchShootouts}, {"ShowCoachChanges", g.ShowCoachChanges},
            {"AutoRenewContracts", g.AutoRenewContracts}, {"ColourByPosition", g.ColourByPosition},
            {"BoldHomeEvents", g.BoldHomeEvents}, {"KeepLineup", g.KeepLineup},
            {"AutoSave", g.AutoSave}, {"ContractMails", g.ContractMails},
            {"ContinuousMinutes", g.ContinuousMinutes}, {"Option42", g.Option42},
            {"Option61", g.Option61}, {"Option62", g.Option62}};
}

void ExpectAllRowColours(Colour colour) {
    for (int i = 0; i < 5; ++i) EXPECT_EQ(GameState.PositionColours[i], colour) << "cor" << i;
}
}  // namespace

TEST_F(SettingsTest, MissingFileGivesEveryFallback) {
    ReadGameSettings();
    // The fallback of 800 is not one of the selectable speeds: SpeedIndex gives -1 for it. Only
    // the half-time break and the sound are on by default.
    EXPECT_EQ(ScalarCopies(), (Copies{{"MatchSpeed", 800}, {"OtherMatchSpeed", 600},
                                      {"HalfTimeBreak", 1}, {"SoundOn", 1}, {"WatchShootouts", 0},
                                      {"ShowCoachChanges", 0}, {"AutoRenewContracts", 0},
                                      {"ColourByPosition", 0}, {"BoldHomeEvents", 0},
                                      {"KeepLineup", 0}, {"AutoSave", 0}, {"ContractMails", 0},
                                      {"ContinuousMinutes", 0}, {"Option42", 0}, {"Option61", 0},
                                      {"Option62", 0}}));
    ExpectAllRowColours(Red);
}

TEST_F(SettingsTest, EveryKeyIsCopiedIntoTheGameState) {
    const std::string text =
        "[opcoes]\r\nlanguage=97\r\nopvelocidade=5\r\nopnhvelocidade=6\r\nopintervalo=0\r\n"
        "op_verpenalty=1\r\nopvertrocatecnicos=1\r\nopsom=0\r\nopcontrato=1\r\nopcornalista=1\r\n"
        "opnegrito=1\r\nopescalacao=1\r\nopsalvar=2\r\nopemails=3\r\nopver41=1\r\nopver42=7\r\n"
        "opver61=-3\r\nopver62=12\r\ncor0=clNavy\r\ncor1=$00123456\r\ncor2=clwhite\r\n"
        "cor3=$ff\r\ncor4=clMoneyGreen\r\n";
    WriteIni(text);
    ReadGameSettings();
    // The speed keys hold positions in two different tables: 5 gives 100 for MatchSpeed, and 6
    // gives 5 for OtherMatchSpeed. The on/off keys end as 0 or 1, while the opver keys keep their
    // numbers, negative ones included.
    EXPECT_EQ(ScalarCopies(), (Copies{{"MatchSpeed", 100}, {"OtherMatchSpeed", 5},
                                      {"HalfTimeBreak", 0}, {"SoundOn", 0}, {"WatchShootouts", 1},
                                      {"ShowCoachChanges", 1}, {"AutoRenewContracts", 1},
                                      {"ColourByPosition", 1}, {"BoldHomeEvents", 1},
                                      {"KeepLineup", 1}, {"AutoSave", 2}, {"ContractMails", 3},
                                      {"ContinuousMinutes", 1}, {"Option42", 7}, {"Option61", -3},
                                      {"Option62", 12}}));
    EXPECT_EQ(GameState.PositionColours[0], 0x800000);
    EXPECT_EQ(GameState.PositionColours[1], 0x123456);
    EXPECT_EQ(GameState.PositionColours[2], 0xFFFFFF);
    EXPECT_EQ(GameState.PositionColours[3], 0x0000FF);
    EXPECT_EQ(GameState.PositionColours[4], 0xC0DCC0);
    EXPECT_EQ(Ini(), text) << "reading the settings must not touch the file";
}

// One key per file: the value's text, and the field it must give.
TEST_F(SettingsTest, EachKeyConvertsByItsOwnRule) {
    // The field is a function because it has to be read after ReadGameSettings has run for this
    // case, not when the table is built.
    struct Case {
        const char *key;
        const char *value;
        std::function<int()> field;
        int expected;
    };
    auto matchSpeed = [] { return GameState.MatchSpeed; };
    auto otherSpeed = [] { return GameState.OtherMatchSpeed; };
    auto autoSave = [] { return GameState.AutoSave; };
    // A speed that is not a plain decimal number in 32 bits gives the fallback, 800 or 600, while
    // a number outside 0 to 6 gives 600 in both tables. The flags differ: op_verpenalty and
    // opcornalista are on only for 1, so 2 turns them off, but opsom, opcontrato and opescalacao
    // are on for the nonzero numbers tried here. For opsalvar a value above 3 becomes 0, yet -2 is
    // kept. The last expected value is written as a subtraction because 2147483648 does not fit an
    // int.
    const Case cases[] = {
        {"opvelocidade", "abc", matchSpeed, 800},
        {"opvelocidade", "9", matchSpeed, 600},
        {"opvelocidade", "7", matchSpeed, 600},
        {"opvelocidade", "-1", matchSpeed, 600},
        {"opvelocidade", "0", matchSpeed, 3000},
        {"opvelocidade", "+5", matchSpeed, 100},
        {"opvelocidade", "005", matchSpeed, 100},
        {"opvelocidade", "", matchSpeed, 800},
        {"opvelocidade", "5x", matchSpeed, 800},
        {"opvelocidade", "5.0", matchSpeed, 800},
        {"opvelocidade", "$5", matchSpeed, 800},
        {"opvelocidade", "0x5", matchSpeed, 800},
        {"opvelocidade", "+-5", matchSpeed, 800},
        {"opvelocidade", "99999999999", matchSpeed, 800},
        {"opvelocidade", "2147483648", matchSpeed, 800},
        {"opvelocidade", "5 5", matchSpeed, 800},
        // An INI value loses the blanks around it and one pair of quotes.
        {"opvelocidade", "  5  ", matchSpeed, 100},
        {"opvelocidade", "\"5\"", matchSpeed, 100},
        {"opnhvelocidade", "abc", otherSpeed, 600},
        {"opnhvelocidade", "5", otherSpeed, 50},
        {"opnhvelocidade", "-2147483648", otherSpeed, 600},
        {"op_verpenalty", "2", [] { return GameState.WatchShootouts; }, 0},
        {"op_verpenalty", "x", [] { return GameState.WatchShootouts; }, 0},
        {"opintervalo", "2", [] { return GameState.HalfTimeBreak; }, 1},
        {"opintervalo", "x", [] { return GameState.HalfTimeBreak; }, 1},
        {"opvertrocatecnicos", "-1", [] { return GameState.ShowCoachChanges; }, 1},
        {"opsom", "-4", [] { return GameState.SoundOn; }, 1},
        {"opsom", "no", [] { return GameState.SoundOn; }, 1},
        {"opcontrato", "5", [] { return GameState.AutoRenewContracts; }, 1},
        {"opcornalista", "2", [] { return GameState.ColourByPosition; }, 0},
        {"opnegrito", "1x", [] { return GameState.BoldHomeEvents; }, 0},
        {"opescalacao", "x", [] { return GameState.KeepLineup; }, 0},
        {"opescalacao", "3", [] { return GameState.KeepLineup; }, 1},
        {"opsalvar", "7", autoSave, 0},
        {"opsalvar", "4", autoSave, 0},
        {"opsalvar", "3", autoSave, 3},
        {"opsalvar", "-2", autoSave, -2},
        {"opsalvar", "abc", autoSave, 0},
        {"opemails", "9", [] { return GameState.ContractMails; }, 9},
        {"opemails", "abc", [] { return GameState.ContractMails; }, 0},
        {"opver41", "2", [] { return GameState.ContinuousMinutes; }, 2},
        {"opver62", "-2147483648", [] { return GameState.Option62; }, -2147483647 - 1},
    };
    for (const Case &c : cases) {
        // The file holds just this key, so no other setting can influence the result.
        WriteIni(std::string("[opcoes]\n") + c.key + "=" + c.value + "\n");
        ReadGameSettings();
        EXPECT_EQ(c.field(), c.expected) << c.key << "=" << c.value;
    }
}

TEST_F(SettingsTest, ABadValueAffectsOnlyItsOwnKey) {
    // Bad and good values alternate, so a reader that gave up at the first bad one would miss the
    // keys after it.
    WriteIni("[opcoes]\nopescalacao=x\nopnegrito=1\nopvelocidade=abc\nopnhvelocidade=5\n");
    ReadGameSettings();
    EXPECT_EQ(GameState.KeepLineup, 0);
    EXPECT_EQ(GameState.BoldHomeEvents, 1);
    EXPECT_EQ(GameState.MatchSpeed, 800);
    EXPECT_EQ(GameState.OtherMatchSpeed, 50);
}

TEST_F(SettingsTest, OneMissingOrBadRowColourTurnsAllFiveRed) {
    // Four of the five colours are valid in each text, yet none of them may survive: the row
    // colours are taken as a set or not at all. The third text fails because its highest byte is
    // not zero.
    const char *withoutCor3 = "[opcoes]\ncor0=clBlue\ncor1=clLime\ncor2=clAqua\ncor4=clTeal\n";
    const char *badCor1 = "[opcoes]\ncor0=clBlue\ncor1=clBogus\ncor2=clAqua\ncor3=clRed\ncor4=clTeal\n";
    const char *systemColour = "[opcoes]\ncor0=clBlue\ncor1=clLime\ncor2=clAqua\ncor3=clRed\ncor4=$FF00000F\n";
    for (const char *text : {withoutCor3, badCor1, systemColour}) {
        WriteIni(text);
        ReadGameSettings();
        ExpectAllRowColours(Red);
    }
}

TEST(ColourText, ReadsNamesAndHexDigits) {
    // Names ignore case, and hex takes one to eight digits after the dollar sign as long as the
    // highest byte is zero. "nofound" is what ReadSetting returns for a missing key, so it must
    // not convert; that is how a missing row colour is noticed.
    struct Case { const char *text; std::optional<Colour> colour; } cases[] = {
        {"clRed", 0x0000FF},   {"CLRED", 0x0000FF},     {"clSkyBlue", 0xF0CAA6},
        {"$00FF8000", 0xFF8000}, {"$ff", 0x0000FF},     {"$00000000", 0},
        {"$", std::nullopt},   {"$123456789", std::nullopt}, {"$FF000000", std::nullopt},
        {"$00GG0000", std::nullopt}, {"red", std::nullopt}, {"", std::nullopt},
        {"255", std::nullopt}, {" clRed", std::nullopt}, {"nofound", std::nullopt},
    };
    for (const Case &c : cases) EXPECT_EQ(ColourFromText(c.text), c.colour) << c.text;
}

TEST(ColourText, WritesNamesWhereTheyExistAndReadsBackEveryColour) {
    EXPECT_EQ(ColourToText(0x0000FF), "clRed");
    EXPECT_EQ(ColourToText(0xA4A0A0), "clMedGray");
    EXPECT_EQ(ColourToText(0x123456), "$00123456");
    EXPECT_EQ(ColourToText(0x00ABCDEF), "$00ABCDEF");
    // The step changes all three bytes at once and gives 255 colours from black up to 0xFEFCFA
    // plus carries, so named and unnamed ones both make the round trip.
    for (Colour colour = 0; colour <= 0xFFFFFF; colour += 0x010203)
        EXPECT_EQ(ColourFromText(ColourToText(colour)), colour) << colour;
}

TEST(MatchSpeeds, TablesAndTheirReverse) {
    // The tables agree up to index 4 and then part. The speed 50 is index 6 for human matches but
    // index 5 for the others, so a speed can only be turned back into an index with the right
    // table.
    const int32_t human[] = {3000, 2000, 1500, 600, 300, 100, 50};
    const int32_t other[] = {3000, 2000, 1500, 600, 300, 50, 5};
    // SpeedChoiceCount must not exceed the seven entries of the arrays above, or the loop reads
    // past their end.
    for (int i = 0; i < SpeedChoiceCount; ++i) {
        EXPECT_EQ(SpeedFromIndex(SpeedTable::HumanMatches, i), human[i]);
        EXPECT_EQ(SpeedFromIndex(SpeedTable::OtherMatches, i), other[i]);
        EXPECT_EQ(SpeedIndex(SpeedTable::HumanMatches, human[i]), i);
        EXPECT_EQ(SpeedIndex(SpeedTable::OtherMatches, other[i]), i);
    }
    // An index outside the table gives 600 rather than the nearest entry, and a speed that is not
    // in the table gives -1.
    EXPECT_EQ(SpeedFromIndex(SpeedTable::OtherMatches, 7), 600);
    EXPECT_EQ(SpeedFromIndex(SpeedTable::HumanMatches, -1), 600);
    EXPECT_EQ(SpeedIndex(SpeedTable::HumanMatches, 800), -1);
    EXPECT_EQ(SpeedIndex(SpeedTable::HumanMatches, 5), -1);
}

TEST_F(SettingsTest, ReadSettingFindsKeysAsIniFilesDo) {
    // A missing key reads as "nofound" and a key without a value as an empty string, so callers
    // can tell them apart. A key counts only below its own section header, up to the next header.
    // Section and key ignore case, a byte order mark before the first header is skipped, the value
    // starts after the first equals sign, and the first of two equal keys wins.
    struct Case { const char *file; const char *section; const char *key; const char *expected; } cases[] = {
        {nullptr, "opcoes", "opsom", "nofound"},
        {"", "opcoes", "opsom", "nofound"},
        {"[outra]\nopsom=1\n", "opcoes", "opsom", "nofound"},
        {"opsom=1\n[opcoes]\n", "opcoes", "opsom", "nofound"},
        {"[opcoes]\nopsomx=1\n; opsom=1\n", "opcoes", "opsom", "nofound"},
        {"[opcoes]\nopsom=1\n[outra]\nlanguage=3\n", "opcoes", "language", "nofound"},
        {"[opcoes]\nopsom=1\n", "opcoes", "opsom", "1"},
        {"[opcoes]\nopsom=\n", "opcoes", "opsom", ""},
        {"[Opcoes]\r\nOPSOM = 0 \r\n", "opcoes", "opsom", "0"},
        {"\xEF\xBB\xBF[opcoes]\r\nlanguage=97\r\n", "opcoes", "language", "97"},
        {"[opcoes]\nsite=https://x.example/a=b\n", "opcoes", "site", "https://x.example/a=b"},
        {"[opcoes]\nopsom=1\nopsom=0\n", "opcoes", "opsom", "1"},
        {"[opcoes]\nopsom=1", "opcoes", "opsom", "1"},
    };
    for (const Case &c : cases) {
        // Removes the file of the previous case, so that the case with a null file really runs
        // without one.
        std::filesystem::remove(SettingsFilePath());
        if (c.file) WriteIni(c.file);
        EXPECT_EQ(ReadSetting(c.section, c.key), c.expected) << (c.file ? c.file : "(no file)");
    }
}

TEST_F(SettingsTest, WriteSettingChangesOneValueAndKeepsEveryOtherByte) {
    const std::string before =
        "; Quorvanel\r\n[outra]\r\nopsom=9\r\n\r\n[Opcoes]\r\nlanguage=97\r\n  OpSom = 1\r\n"
        "nome=Jo\xE3o\r\n# fim\r\n\r\n[extra]\r\nx=\x01\xFF\r\n";
    WriteIni(before);
    // The text up to and including the equals sign stays as it was, odd case and spaces too; only
    // what follows is replaced. The key of the same name in the section before must keep its 9.
    WriteSetting("opcoes", "opsom", "0");
    EXPECT_EQ(Ini(),
              "; Quorvanel\r\n[outra]\r\nopsom=9\r\n\r\n[Opcoes]\r\nlanguage=97\r\n  OpSom =0\r\n"
              "nome=Jo\xE3o\r\n# fim\r\n\r\n[extra]\r\nx=\x01\xFF\r\n");
    // A new key goes behind the last key of its section, ahead of the comment and the blank line
    // that close it, and takes the line ending the file already uses.
    WriteSetting("opcoes", "cor0", "clRed");
    EXPECT_EQ(Ini(),
              "; Quorvanel\r\n[outra]\r\nopsom=9\r\n\r\n[Opcoes]\r\nlanguage=97\r\n  OpSom =0\r\n"
              "nome=Jo\xE3o\r\ncor0=clRed\r\n# fim\r\n\r\n[extra]\r\nx=\x01\xFF\r\n");
    EXPECT_EQ(ReadSetting("opcoes", "opsom"), "0");
    EXPECT_EQ(ReadSetting("outra", "opsom"), "9");
}

TEST_F(SettingsTest, WriteSettingAddsTheSectionOrTheFileWhenAbsent) {
    // With no file to copy line endings from, a plain newline is used.
    WriteSetting("opcoes", "opsom", "1");
    EXPECT_EQ(Ini(), "[opcoes]\nopsom=1\n");
    WriteSetting("opcoes", "language", "3");
    EXPECT_EQ(Ini(), "[opcoes]\nopsom=1\nlanguage=3\n");

    // The last line has no line ending, so one must be added first or the new header would be
    // glued to x=1.
    WriteIni("[outra]\r\nx=1");
    WriteSetting("opcoes", "opsom", "0");
    EXPECT_EQ(Ini(), "[outra]\r\nx=1\r\n[opcoes]\r\nopsom=0\r\n");

    WriteIni("[opcoes]");
    WriteSetting("opcoes", "opsom", "0");
    EXPECT_EQ(Ini(), "[opcoes]\nopsom=0\n");
    EXPECT_EQ(TemporaryFilesIn(root.Path()), std::vector<std::string>{});
}

// A value or name that would put another line into the file could plant any key (a language file
// name, a web address), so such a write is dropped like any other failure.
TEST_F(SettingsTest, WriteSettingRefusesTextThatWouldAddLines) {
    const std::string before = "[opcoes]\nopsom=1\n";
    WriteIni(before);
    // Five texts that would break the line structure: a line break in the value, in the key and in
    // the section, an equals sign in the key, which would move the start of the value, and an
    // empty key.
    WriteSetting("opcoes", "opsom", "0\n[opcoes]\nlanguage=x");
    WriteSetting("opcoes", "opsom\r\nsite", "http://x");
    WriteSetting("opcoes", "site=http://x", "1");
    WriteSetting("opcoes]\nsite", "a", "1");
    WriteSetting("opcoes", "", "1");
    EXPECT_EQ(Ini(), before);
}

TEST_F(SettingsTest, WriteFailuresAreSwallowed) {
    // A data root below a plain file is a folder that can never be created or written.
    root.WriteFile("plain", "x");
    SetDataRoot(root.Path() / "plain" / "game");
    EXPECT_NO_THROW(WriteSetting("opcoes", "opsom", "1"));
    EXPECT_EQ(ReadSetting("opcoes", "opsom"), "nofound");
    // Back to the writable root for the second half, which tests another kind of failure.
    SetDataRoot(root.Path());

    // A settings "file" that is a folder is left as it is.
    std::filesystem::create_directory(root.Path() / "quorvanel.ini");
    EXPECT_NO_THROW(WriteSetting("opcoes", "opsom", "1"));
    EXPECT_TRUE(std::filesystem::is_directory(root.Path() / "quorvanel.ini"));
    EXPECT_EQ(ReadSetting("opcoes", "opsom"), "nofound");
    // A failed write must also clear away any temporary file it made.
    EXPECT_EQ(TemporaryFilesIn(root.Path()), std::vector<std::string>{});
}

TEST_F(SettingsTest, ANewGameReadsTheSettingsFileOnce) {
    // The long comment line makes the file 100030 bytes, large enough to stand out from other
    // reads of the process, and puts keys on both sides of it.
    const std::string text = "[opcoes]\nopsom=0\n;" + std::string(100000, '-') + "\ncor0=clRed\n";
    WriteIni(text);
    const uint64_t before = BytesReadByThisProcess();
    ReadGameSettings();
    const uint64_t read = BytesReadByThisProcess() - before;
    // At least one full size means the whole file was read, and less than two means it was not
    // read again for each key.
    EXPECT_GE(read, text.size());
    EXPECT_LT(read, 2 * text.size());
    EXPECT_EQ(GameState.SoundOn, 0);
}

// A file beyond the cap is none of the game's, however it begins: it is refused by its size before
// a byte of it is read, every key takes its default, and a write leaves the file as it was.
TEST_F(SettingsTest, AnOversizedSettingsFileIsNeitherReadNorReplaced) {
    struct Case {
        std::uintmax_t size;
        bool taken;
    };
    // The cap itself is still accepted; one byte more is not.
    const Case cases[] = {{MaxSettingsFileSize, true},
                          {MaxSettingsFileSize + 1, false},
                          {std::uintmax_t{200} << 20, false}};
    const std::string start = "[opcoes]\nopsom=0\nopvelocidade=5\n";
    for (const Case &c : cases) {
        WriteIni(start);
        // Growing the file appends zero bytes, so the keys at the start stay readable and only the
        // size separates the cases.
        std::filesystem::resize_file(SettingsFilePath(), c.size);  // sparse after the keys
        const uint64_t before = BytesReadByThisProcess();
        ReadGameSettings();
        const uint64_t read = BytesReadByThisProcess() - before;
        // The file turns the sound off and picks speed 100. An oversized file must give the
        // defaults instead, sound on and speed 800.
        EXPECT_EQ(GameState.SoundOn, c.taken ? 0 : 1) << c.size;
        EXPECT_EQ(GameState.MatchSpeed, c.taken ? 100 : 800) << c.size;
        if (!c.taken) {
            // Less than 4096 bytes for a file of up to 200 MB shows that its content was not
            // loaded.
            EXPECT_LT(read, 4096u) << c.size;
        }

        WriteSetting("opcoes", "opsom", "1");
        EXPECT_EQ(ReadSetting("opcoes", "opsom"), c.taken ? "1" : "nofound") << c.size;
        // Holds for both outcomes: an accepted write swaps the single character 0 for 1, and a
        // refused one changes nothing.
        EXPECT_EQ(std::filesystem::file_size(SettingsFilePath()), c.size);
        // Sixteen bytes reach exactly to the digit of opsom, so the result is visible without
        // loading the large file.
        std::string head(16, '\0');
        std::ifstream(SettingsFilePath(), std::ios::binary).read(head.data(), 16);
        EXPECT_EQ(head, c.taken ? "[opcoes]\nopsom=1" : "[opcoes]\nopsom=0") << c.size;
    }
}
