// The picture generator: every picture the screens load exists in its format and at the size the
// screens lay it out for, the resource list matches the files, and two runs give the same bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <string>

#include "pictures/crest_manifest.h"
#include "pictures/crest_initials.h"
#include "support/run_tool.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Used twice: Draw hands it to the tool, and the manifest test reads it directly.
const std::string Fixture = std::string(QUORVANEL_FIXTURES_DIR) + "/crests.tsv";

// A file that isn't recognised keeps zero for its size, so the size checks fail along with the
// format. For PNG, bits is the depth of one channel; for BMP it is that of a whole pixel. JPEG and
// GIF get a fixed value that isn't read from the file.
struct Header {
    std::string format;
    int width = 0, height = 0, bits = 0;
};

// Highest byte first, as PNG and JPEG store numbers: 02 31 in hex gives 561. There is no bounds
// check, so callers test the size beforehand.
uint32_t Big(const std::string &b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | static_cast<uint8_t>(b[at + i]);
    return v;
}

// Lowest byte first, as BMP and GIF store numbers, so the loop runs from the last byte back to the
// first.
uint32_t Little(const std::string &b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[at + i]);
    return v;
}

// JPEG keeps its size in the start-of-frame segment, found by walking the segments.
Header JpegHeader(const std::string &b) {
    // The walk starts at 2, behind the two-byte start marker. The bound keeps the height at offset
    // 5 and the width at offset 7 inside the string.
    for (size_t at = 2; at + 9 < b.size() && static_cast<uint8_t>(b[at]) == 0xFF;) {
        const uint8_t marker = static_cast<uint8_t>(b[at + 1]);
        // Frame markers lie in C0 to CF, but C4, C8 and CC in that range are no frames: reading a
        // size from a Huffman table (C4) would give nonsense.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return {"jpeg", static_cast<int>(Big(b, at + 7, 2)), static_cast<int>(Big(b, at + 5, 2)), 24};
        // The stored length counts its own two bytes but not the two of the marker. A segment at 2
        // with length 16 is followed by the next at 20.
        at += 2 + Big(b, at + 2, 2);
    }
    // No frame was found. The odd name makes the comparison with "jpeg" fail and shows in the
    // message how far recognition got.
    return {"jpeg?"};
}

// The format and size written in a picture file's own header.
Header ReadHeader(const std::string &b) {
    // The IHDR chunk comes first in a PNG, with its type at byte 12, the width at 16, the height
    // at 20 and the bit depth at 24.
    if (b.size() >= 24 && b.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0 && b.compare(12, 4, "IHDR") == 0)
        return {"png", static_cast<int>(Big(b, 16, 4)), static_cast<int>(Big(b, 20, 4)), static_cast<uint8_t>(b[24])};
    // The height is signed: a negative one marks rows stored from the top down, so its absolute
    // value is the picture's height.
    if (b.size() >= 30 && b.compare(0, 2, "BM") == 0)
        return {"bmp", static_cast<int>(Little(b, 18, 4)), std::abs(static_cast<int32_t>(Little(b, 22, 4))),
                static_cast<int>(Little(b, 28, 2))};
    if (b.size() >= 10 && (b.compare(0, 6, "GIF87a") == 0 || b.compare(0, 6, "GIF89a") == 0))
        return {"gif", static_cast<int>(Little(b, 6, 2)), static_cast<int>(Little(b, 8, 2)), 8};
    if (b.size() >= 4 && static_cast<uint8_t>(b[0]) == 0xFF && static_cast<uint8_t>(b[1]) == 0xD8) return JpegHeader(b);
    return {"unknown"};
}

// The path is relative to the folder given to ExpectPictures, either Resources() or Game().
struct Expected {
    std::string path;
    std::string format;
    int width, height;
};

// One run of the whole tool (fixed pictures and the fixture's crests) shared by the tests below.
class PicturesTool : public testing::Test {
protected:
    // gtest calls this once, before the first test of the suite. The tests must leave the folder
    // as it is, since one of them compares its whole content with a second run.
    static void SetUpTestSuite() { run = std::make_unique<TempFolder>("pictures"); ASSERT_EQ(Draw(*run), 0); }
    static void TearDownTestSuite() { run.reset(); }

    // Returns the tool's exit status, 0 for success. Resources and game files go to separate
    // subfolders, which Resources() and Game() name for the shared run.
    static int Draw(const TempFolder &folder) {
        return RunTool(QUORVANEL_TOOL_QUORVANEL_PICTURES, {"--game-dir", (folder / "game").string(), "--resources",
                                                           (folder / "resources").string(), "--crests", Fixture});
    }
    // Uses EXPECT throughout, so one wrong picture doesn't hide those after it; the path in each
    // message tells which one failed.
    static void ExpectPictures(const fs::path &folder, const std::vector<Expected> &pictures) {
        for (const Expected &e : pictures) {
            const Header h = ReadHeader(ReadFileBytes(folder / e.path));
            EXPECT_EQ(h.format, e.format) << e.path;
            EXPECT_EQ(h.width, e.width) << e.path;
            EXPECT_EQ(h.height, e.height) << e.path;
        }
    }
    static fs::path Resources() { return *run / "resources"; }
    static fs::path Game() { return *run / "game"; }

    // Static because gtest makes a new fixture object for each test. It is set only between
    // SetUpTestSuite and TearDownTestSuite, and Resources() and Game() dereference it without a
    // check.
    static std::unique_ptr<TempFolder> run;
};

std::unique_ptr<TempFolder> PicturesTool::run;

TEST_F(PicturesTool, ExecutablePicturesHaveTheSizesTheScreensLayOut) {
    std::vector<Expected> pictures = {
        {"pictures/tinicio.jpg", "jpeg", 561, 377},      {"pictures/campogrande.jpg", "jpeg", 465, 601},
        {"pictures/campoalpha.png", "png", 457, 593},    {"pictures/footballer.png", "png", 161, 177},
        {"pictures/nova_barra.png", "png", 800, 65},     {"lists/status/0.png", "png", 24, 18},
        {"lists/status/88.png", "png", 24, 18},          {"lists/places/5.png", "png", 18, 22},
        {"lists/crest18/1.png", "png", 18, 18},          {"lists/marks/15.png", "png", 16, 16},
        {"lists/morale/10.png", "png", 16, 16},          {"lists/morale2/0.png", "png", 16, 16},
        {"trophies/tr_mundial.png", "png", 76, 110},     {"trophies/tr_copagen.png", "png", 76, 110},
        {"icons/mail.png", "png", 24, 24},
    };
    for (int shirt = 0; shirt <= 3; ++shirt)
        pictures.push_back({"pictures/camisa" + std::to_string(shirt) + ".png", "png", 55, 55});
    for (const char *icon : {"i_gol", "i_golv", "i_ca", "i_cv", "i_cacv", "i_ct", "i_sub"})
        pictures.push_back({std::string("icons/") + icon + ".png", "png", 14, 15});
    // The cursor numbers have a gap: 4 is not among those expected.
    for (int cursor : {0, 1, 2, 3, 5}) pictures.push_back({"cursors/cursor" + std::to_string(cursor) + ".png", "png", 32, 32});
    ExpectPictures(Resources(), pictures);
}

TEST_F(PicturesTool, EveryCountryAndStateHasAFlag) {
    std::vector<Expected> flags;
    // The range includes 203, although the manifest test below has 202 refused as a crest's
    // country.
    for (int id = 0; id <= 203; ++id) flags.push_back({"flags/" + std::to_string(id) + ".png", "png", 20, 14});
    for (int state = 0; state < 27; ++state) flags.push_back({"states/" + std::to_string(state) + ".png", "png", 20, 14});
    ExpectPictures(Resources(), flags);
    // The states run from 0 to 26, so a file numbered 27 would be one too many.
    EXPECT_FALSE(fs::exists(Resources() / "states/27.png"));
}

TEST_F(PicturesTool, GameFolderFilesHaveTheFormatsTheirNamesPromise) {
    ExpectPictures(Game(), {{"img/f01.jpg", "jpeg", 128, 128},
                            {"img/f02.bmp", "bmp", 64, 64},
                            {"teams/escudos/nullescudo.gif", "gif", 80, 80},
                            {"teams/escudos/atletico_valemar.png", "png", 80, 80},
                            {"teams/miniescudos/mini_atletico_valemar.bmp", "bmp", 18, 18},
                            {"teams/selecoes/sel_29.png", "png", 80, 80}});
    // The screens load small crests into a 24-bit bitmap.
    EXPECT_EQ(ReadHeader(ReadFileBytes(Game() / "teams/miniescudos/mini_atletico_valemar.bmp")).bits, 24);
    // ExpectPictures compares only format and size, so the colour depth needs a check of its own.
    EXPECT_EQ(ReadHeader(ReadFileBytes(Game() / "img/f02.bmp")).bits, 24);
    // National crests live in their own folder only, and small crests belong to clubs.
    EXPECT_FALSE(fs::exists(Game() / "teams/escudos/sel_29.png"));
    EXPECT_FALSE(fs::exists(Game() / "teams/miniescudos/mini_sel_29.bmp"));
    EXPECT_FALSE(fs::exists(Game() / "teams/selecoes/atletico_valemar.png"));
}

TEST_F(PicturesTool, ResourceListNamesEveryResourceFileAndNothingElse) {
    const std::string list = ReadFileBytes(Resources() / "pictures.qrc");
    // The first group is the alias, the second the file's path relative to the list.
    const std::regex entry("<file alias=\"([^\"]+)\">([^<]+)</file>");
    std::set<std::string> aliases, listedFiles;
    for (auto it = std::sregex_iterator(list.begin(), list.end(), entry); it != std::sregex_iterator(); ++it) {
        // insert reports false for an alias already seen. Aliases must be unique, while two of
        // them may share one file, as listedFiles just merges repeats.
        EXPECT_TRUE(aliases.insert((*it)[1]).second) << "twice: " << (*it)[1];
        listedFiles.insert((*it)[2]);
        EXPECT_TRUE(fs::exists(Resources() / std::string((*it)[2]))) << (*it)[2];
    }
    // The other direction: each file on disk must be listed, apart from the list itself.
    for (const fs::path &file : FilesUnder(Resources()))
        EXPECT_TRUE(file == "pictures.qrc" || listedFiles.count(file.string())) << "not listed: " << file;
    for (const char *alias : {"pictures/tinicio.jpg", "pictures/campogrande.jpg", "flags/29.png", "flags/203.png",
                              "cursors/cursor5.png", "icons/i_gol.png", "lists/shirtnumbers/28.png"})
        EXPECT_TRUE(aliases.count(alias)) << alias;
}

TEST_F(PicturesTool, TwoRunsWriteTheSameBytes) {
    TempFolder second("pictures-again");
    ASSERT_EQ(Draw(second), 0);
    const std::vector<fs::path> files = FilesUnder(run->path());
    // The lists of names must match before the contents are compared, so that each file in the
    // loop exists in both folders.
    ASSERT_EQ(files, FilesUnder(second.path()));
    // The comparison sits inside EXPECT_TRUE, so a failure prints the file's name and not two
    // binary strings.
    for (const fs::path &file : files)
        EXPECT_TRUE(ReadFileBytes(*run / file.string()) == ReadFileBytes(second / file.string())) << file;
}

TEST_F(PicturesTool, ABadManifestLineStopsTheCrestsWithAnError) {
    TempFolder folder("bad-crests");
    // The stream is a temporary that closes at the end of this statement, so the manifest is
    // complete on disk before the tool starts. Its first line is valid and only the second is bad.
    std::ofstream(folder / "crests.tsv") << "fine\tclub\t112233\tFFFFFF\t29\tFine FC\n../escaped\tclub\t112233\tFFFFFF\t29\tEscaped FC\n";
    EXPECT_NE(RunTool(QUORVANEL_TOOL_QUORVANEL_PICTURES,
                      {"--game-dir", (folder / "game").string(), "--crests", (folder / "crests.tsv").string()}),
              0);
    // Not even the valid first line may leave a crest behind, so the manifest has to be accepted
    // as a whole before anything is drawn.
    EXPECT_TRUE(FilesUnder(folder / "game").empty());
    EXPECT_FALSE(fs::exists(folder.path().parent_path() / "escaped.png"));
}

TEST(CrestManifest, ReadsEveryFieldOfALine) {
    std::string error;
    const auto crests = ReadCrestManifest(Fixture, error);
    ASSERT_TRUE(crests) << error;
    ASSERT_GE(crests->size(), 2u);
    // The test relies on the fixture's order: this club on its first entry and a national crest,
    // which has no team name, on its last.
    const CrestEntry &first = crests->front();
    EXPECT_EQ(first.name, "atletico_valemar");
    EXPECT_FALSE(first.national);
    EXPECT_EQ(first.back, 0x1E50C8u);
    EXPECT_EQ(first.text, 0xFFFFFFu);
    EXPECT_EQ(first.country, 29);
    EXPECT_EQ(first.teamName, "Atlético Clube Valemar");
    EXPECT_TRUE(crests->back().national);
    EXPECT_EQ(crests->back().teamName, "");
}

// Traced through the cases: "IFK Norberg" would give the four letters IFKN, so each word gives
// one, IN. "Club Atlético Ribeira Azul" has four words and is cut to CAR. "VfB" mixes cases and
// counts as a plain word, a hyphen parts words, and an accented first letter is kept whole. A name
// with no usable word gives "?".
TEST(CrestInitials, TheMonogramComesFromTheCapitalisedWordsOfTheClubsName) {
    struct Case { const char *name; const char *initials; } cases[] = {
        {"Atlético Clube Valemar", "ACV"},
        {"FC Talheim", "FCT"},                 // an abbreviation stays whole
        {"1. FC Talheim", "FCT"},              // numbers are no part of it
        {"SV Talheim 09", "SVT"},
        {"Académico de Ribeira", "AR"},        // nor are the small words
        {"VfB Talheim", "VT"},
        {"IFK Norberg", "IN"},                 // one letter a word once the whole would be too long
        {"Club Atlético Ribeira Azul", "CAR"},
        {"Al-Nahda Kessel", "ANK"},
        {"Olímpico", "O"},
        {"Émeraude Sporting", "ÉS"},
        {"", "?"},
        {"09", "?"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CrestInitials(c.name), c.initials) << c.name;
}

TEST(CrestManifest, RefusesLinesThatAreNotCrests) {
    // A valid line has six fields parted by tabs: file name, kind, two colours, country and team
    // name. Each line here breaks one rule; the one ending in "extra" has a seventh field.
    const std::string lines[] = {
        "../up\tclub\t112233\tFFFFFF\t29\tUp FC",      // a name leaving the crest folder
        "sub/name\tclub\t112233\tFFFFFF\t29\tSub FC",   // a folder separator
        ".hidden\tclub\t112233\tFFFFFF\t29\tHidden FC", // a hidden file
        "name\tteam\t112233\tFFFFFF\t29\tName FC",      // an unknown kind
        "name\tclub\t11223G\tFFFFFF\t29\tName FC",      // not a colour
        "name\tclub\t1122334\tFFFFFF\t29\tName FC",     // seven digits
        "name\tclub\t112233\tFFFFFF\t202\tName FC",     // no such country
        "name\tclub\t112233\tFFFFFF\tName FC",          // a field missing
        "name\tclub\t112233\tFFFFFF\t29\tName FC\textra",
        "name\tclub\t112233\tFFFFFF\t29",               // a club without the name of its initials
        "name\tclub\t112233\tFFFFFF\t29\t  ",           // a blank name
        "sel\tnational\t112233\tFFFFFF\t29\tName",      // a national crest carries its flag, no name
    };
    TempFolder folder("manifests");
    for (const std::string &line : lines) {
        std::ofstream(folder / "one.tsv", std::ios::trunc) << "good\tclub\t#102030\tFFFFFF\t0\tGood FC\n" << line << "\n";
        std::string error;
        EXPECT_FALSE(ReadCrestManifest((folder / "one.tsv").string(), error)) << line;
        EXPECT_NE(error.find(":2:"), std::string::npos) << error;
    }
}

}  // namespace
