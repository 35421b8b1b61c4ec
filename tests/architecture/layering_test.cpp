// The layers of src/ hold because the build says so: every #include of every file is checked against
// the folders its library names in src/CMakeLists.txt (written to layers.txt at configure time).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "architecture/include_rules.h"

namespace fs = std::filesystem;

namespace {
// A file that can't be opened gives empty text and so no layers. The cycle test asserts against
// that, and in the source tree test every include would then be reported as coming from an unknown
// folder.
Layers ReadLayers() {
    std::ifstream in(QUORVANEL_LAYERS_FILE);
    std::stringstream text;
    text << in.rdbuf();
    return ParseLayers(text.str());
}

// A layer table as the build writes it, small enough to read in the cases below.
const char *const SmallLayers =
    "# folder kind uses...\n"
    "state CORE\n"
    "club CORE state\n"
    "match CORE state club\n"
    "flow CORE state club match\n"
    "platform QT state\n"
    "flow/screens QT platform state club match flow\n"
    "match/screens QT platform state club match flow\n"
    "app APP platform flow/screens match/screens state club match flow\n";

struct IncludeCase {
    const char *file;
    const char *line;
    bool allowed;
};

// The paths are only strings to the checker, so none of these files has to exist. A case is
// allowed when CheckIncludeLine returns no problem.
const IncludeCase IncludeCases[] = {
    {"state/tables.cpp", "#include \"state/tables.h\"", true},
    {"state/tables.h", "#include \"match/match_day_records.h\"", false},  // upward
    {"club/mail_writer.cpp", "#include \"state/tables.h\"", true},
    {"state/save_file.cpp", "#include \"flow/save_game.h\"", false},
    {"match/pitch.cpp", "#include \"flow/options.h\"", false},
    {"flow/save_game.cpp", "#include \"match/match_speeds.h\"", true},
    {"state/language.cpp", "#include <QString>", false},  // Qt in the core
    {"match/pitch.h", "#include <QtCore/QList>", false},
    {"state/language.cpp", "#include <string>", true},
    {"platform/nx_grid.cpp", "#include <QTableView>", true},
    {"platform/nx_grid.cpp", "#include \"flow/options.h\"", false},  // the platform knows only state
    {"flow/screens/start_menu.cpp", "#include \"flow/screens/start_menu.h\"", true},  // its own header
    {"flow/screens/start_menu.cpp", "#include \"flow/screens/load_screen.h\"", false},  // another screen
    {"flow/screens/start_menu.cpp", "#include \"match/screens/round_screen.h\"", false},
    {"flow/screens/register_screens.cpp", "#include \"flow/screens/load_screen.h\"", true},
    {"flow/screens/start_menu.cpp", "#include \"platform/screen_registry.h\"", true},
    {"state/screens/x.cpp", "#include \"state/tables.h\"", false},  // a folder the build does not know
    {"app/main.cpp", "#include \"flow/screens/start_menu.h\"", true},
    {"flow/screens/start_menu.cpp", "  #  include   \"flow/screens/load_screen.h\"  // spaced", false},
    {"state/tables.cpp", "// #include \"match/pitch.h\" in a comment", true},
};

TEST(Layering, IncludesAreCheckedAgainstTheFoldersALayerNames) {
    const Layers layers = ParseLayers(SmallLayers);
    for (const IncludeCase &c : IncludeCases) {
        const std::vector<std::string> problems = CheckIncludeLine(layers, c.file, c.line);
        EXPECT_EQ(problems.empty(), c.allowed) << c.file << ": " << c.line;
    }
}

TEST(Layering, TheDeclaredLayersFormNoCycleAndStateUsesNothing) {
    const Layers layers = ReadLayers();
    // Without this stop an empty table would pass the cycle check below, having nothing in it to
    // form a cycle.
    ASSERT_FALSE(layers.empty()) << "no layers in " << QUORVANEL_LAYERS_FILE;
    EXPECT_TRUE(FindLayerCycle(layers).empty()) << FindLayerCycle(layers);
    // An assertion rather than an expectation, because at() on the next line throws when the
    // folder is missing.
    ASSERT_TRUE(layers.count("state"));
    EXPECT_TRUE(layers.at("state").uses.empty());
    // Shows that the finder can find something: a uses b, b uses c and c uses a, which it reports
    // as "a -> b -> c -> a". An empty answer for the real layers therefore means something.
    EXPECT_FALSE(FindLayerCycle(ParseLayers("a CORE b\nb CORE c\nc CORE a\n")).empty());
}

TEST(Layering, EveryIncludeOfTheSourceTreeGoesTheRightWay) {
    const Layers layers = ReadLayers();
    const fs::path src = fs::path(QUORVANEL_SOURCE_DIR) / "src";
    std::vector<std::string> problems;
    int files = 0;
    for (const fs::directory_entry &entry : fs::recursive_directory_iterator(src)) {
        const std::string extension = entry.path().extension().string();
        // Directories come out of the walk as well, and files with other extensions are not
        // checked.
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        ++files;
        // The checker splits paths at '/' and expects them to start below src/, so the path is
        // made relative and written with forward slashes on every platform.
        const std::string file = fs::relative(entry.path(), src).generic_string();
        std::ifstream in(entry.path());
        std::string line;
        // Each line is judged alone, with no memory of the one before.
        while (std::getline(in, line))
            for (const std::string &problem : CheckIncludeLine(layers, file, line)) problems.push_back(problem);
    }
    // A walk that met hardly any files would report no problems and pass; this lower bound makes
    // it fail instead.
    EXPECT_GT(files, 100);
    // The problems are joined into one message, so a single run names every include that breaks
    // the rule.
    std::string all;
    for (const std::string &problem : problems) all += problem + "\n";
    EXPECT_TRUE(problems.empty()) << all;
}
}  // namespace
