/*
 * Checks how a crest name is turned into the path of a picture under the data root, and that an
 * empty string comes back when no picture qualifies. The fixture points the global data root at a
 * temporary folder, each test creates the files it needs there, and the lookups then search the
 * real file system.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include <unistd.h>

#include "state/crest_paths.h"
#include "state/paths.h"

namespace fs = std::filesystem;

namespace {
// A data root of its own in a temporary folder, with crest files made on demand.
class CrestFolder : public ::testing::Test {
protected:
    // The process id and test name keep runs side by side out of each other's folders. Clearing
    // the folder first matters because process ids are reused, and a leftover picture could
    // satisfy a lookup that should fail.
    void SetUp() override {
        previousRoot = DataRoot();
        root = fs::temp_directory_path() /
               ("quorvanel-crests-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
        SetDataRoot(root);
    }
    // The data root is global, so it is put back for whatever test runs next in this process.
    void TearDown() override {
        SetDataRoot(previousRoot);
        fs::remove_all(root);
    }
    // The files hold plain text, not image data, so a lookup that finds them has gone by name and
    // file type alone.
    void Touch(std::initializer_list<const char *> relatives) {
        for (const char *relative : relatives) {
            fs::create_directories((root / relative).parent_path());
            std::ofstream(root / relative) << "picture";
        }
    }
    std::string Under(const char *relative) const { return (root / relative).string(); }

    fs::path root;
    fs::path previousRoot;
};
}  // namespace

TEST_F(CrestFolder, PngWinsOverGifAndGifOverBmp) {
    Touch({"teams/escudos/onlybmp.bmp", "teams/escudos/gifbmp.gif", "teams/escudos/gifbmp.bmp",
           "teams/escudos/all.png", "teams/escudos/all.gif", "teams/escudos/all.bmp"});
    EXPECT_EQ(GetCrestPathFor(true, "onlybmp"), Under("teams/escudos/onlybmp.bmp"));
    EXPECT_EQ(GetCrestPathFor(true, "gifbmp"), Under("teams/escudos/gifbmp.gif"));
    EXPECT_EQ(GetCrestPathFor(true, "all"), Under("teams/escudos/all.png"));
    EXPECT_EQ(GetCrestPathFor(true, "missing"), "");
}

TEST_F(CrestFolder, NationalTeamsUseTheirOwnFolder) {
    Touch({"teams/escudos/club.png", "teams/selecoes/nation.gif"});
    EXPECT_EQ(GetCrestPathFor(false, "nation"), Under("teams/selecoes/nation.gif"));
    EXPECT_EQ(GetCrestPathFor(false, "club"), "");
    EXPECT_EQ(GetCrestPathFor(true, "nation"), "");
}

TEST_F(CrestFolder, AFolderNamedLikeAPictureIsSkipped) {
    // The path exists and png is preferred, but it is a directory, so the search has to go on to
    // the bmp.
    fs::create_directories(root / "teams/escudos/odd.png");
    Touch({"teams/escudos/odd.bmp"});
    EXPECT_EQ(GetCrestPathFor(true, "odd"), Under("teams/escudos/odd.bmp"));
}

TEST_F(CrestFolder, MiniCrestIsTheBmpWithItsPrefix) {
    Touch({"teams/miniescudos/mini_club.bmp", "teams/miniescudos/mini_other.png"});
    EXPECT_EQ(GetMiniCrestPathFor("club"), Under("teams/miniescudos/mini_club.bmp"));
    EXPECT_EQ(GetMiniCrestPathFor("other"), "");
    EXPECT_EQ(GetMiniCrestPathFor("missing"), "");
}

// Each name would reach an existing picture that is not a file of the crest folder itself.
TEST_F(CrestFolder, NamesThatLeaveTheFolderFindNothing) {
    Touch({"teams/outside.png", "teams/escudos/sub/inner.png", "teams/escudos/a..b.png",
           "teams/outside.bmp"});
    // With this folder in place, "mini_" followed by "/../../outside.bmp" resolves to
    // teams/outside.bmp, which exists. Without it the path would lead nowhere and the lookup would
    // come back empty for the wrong reason.
    fs::create_directories(root / "teams/miniescudos/mini_");
    // Needed for the same reason: "../outside" can only be followed from a folder that exists.
    fs::create_directories(root / "teams/selecoes");
    // "a..b" has no separator and its file lies directly in the crest folder, yet it is refused as
    // well: two dots in a row are enough.
    for (const char *name : {"../outside", "..\\outside", "sub/inner", "sub\\inner", "a..b"})
        EXPECT_EQ(GetCrestPathFor(true, name), "") << name;
    EXPECT_EQ(GetCrestPathFor(false, "../outside"), "");
    EXPECT_EQ(GetMiniCrestPathFor("/../../outside"), "");
}
