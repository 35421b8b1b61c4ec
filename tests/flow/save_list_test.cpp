/*
 * Checks the list of saved games, the deletion of a save and the preview texts drawn from its
 * record. The files lie in the "sav" folder of a temporary data root. Stage texts are compared
 * through a made-up language table in which text n reads "tn", so an expected "t342" tells which
 * text was picked, whatever the real wording. That table has to be filled before a stage or a
 * summary is asked for.
 */
#include <gtest/gtest.h>

#include "flow/save_list.h"
#include "state/file_io.h"
#include "state/language.h"
#include "state/tables.h"
#include "support/saved_games.h"
#include "support/temp_data_root.h"

namespace {
void NumberedLanguage() {
    LanguageTexts.clear();
    for (int n = 0; n < 400; ++n) {
        std::string s = "t" + std::to_string(n);
        // The text is plain ASCII, so widening it one char at a time gives valid UTF-16.
        LanguageTexts.push_back({n, std::u16string(s.begin(), s.end())});
    }
}
}  // namespace

TEST(SaveList, ListsSavesByNameWithoutCaseAndDeletes) {
    TempDataRoot root;
    EXPECT_TRUE(ListSavedGames().empty());  // no sav folder at all
    for (const char *name : {"beta.s10", "Alpha.s10", "gamma.S10", "notes.txt", "alpha2.s10"})
        root.WriteFile(std::string("sav/") + name, "x");
    // The extension counts in either case, so "gamma.S10" is listed while "notes.txt" is left out.
    EXPECT_EQ(ListSavedGames(), (std::vector<std::string>{"Alpha.s10", "alpha2.s10", "beta.s10", "gamma.S10"}));
    EXPECT_TRUE(DeleteSavedGame("beta.s10"));
    EXPECT_FALSE(DeleteSavedGame("beta.s10"));
    // This path leads to an existing save, yet a name with a folder in it is refused. The three
    // names counted next show that Alpha.s10 is still there.
    EXPECT_FALSE(DeleteSavedGame("../sav/Alpha.s10"));
    EXPECT_EQ(ListSavedGames().size(), 3u);
    // A save copied in under a name the save dialog would not accept is still the player's save.
    root.WriteFile("sav/Copa (2).s10", "x");
    EXPECT_TRUE(DeleteSavedGame("Copa (2).s10"));
}

TEST(SaveList, StageTextFollowsTheSavedDay) {
    NumberedLanguage();
    TGameState saved;
    struct Case { int kind, round, turn, format; const char16_t *text; } cases[] = {
        {0, 0, 1, 2, u"t212"},
        {1, 7, 1, 2, u"t341 - t209 7"},
        {1, 7, 2, 2, u"t341 - t209 26"},  // second turn of 20-club divisions: round + 19
        {1, 7, 2, 4, u"t341 - t209 16"},  // divisions of 10: round + 9
        {2, 0, 1, 2, u"t342"},
        {3, 0, 1, 2, u""},
        {4, 0, 1, 2, u"t220/t222"},
        {5, 0, 1, 2, u"t224"},
        {6, 0, 1, 2, u"t221/t223"},
        {8, 0, 1, 2, u"t327"},
    };
    // One record serves all the cases, so the four fields are set anew each time; otherwise the
    // turn or format of one case would carry over into the next.
    for (auto c : cases) {
        saved.CurrentKind = c.kind;
        saved.LeagueRound = c.round;
        saved.LeagueTurn = c.turn;
        saved.LeagueFormat = c.format;
        EXPECT_EQ(SaveStageText(saved), c.text) << c.kind << " " << c.turn;
    }
}

TEST(SaveList, SummaryNamesCoachClubYearAndStageOfASoundSaveOnly) {
    NumberedLanguage();
    TempDataRoot root;
    SampleSave sample;
    sample.club = "S\xE3o Brito";  // Windows-1252, as the records hold names
    sample.season = 3;
    sample.leagueRound = 4;
    sample.leagueTurn = 2;
    WriteSampleSave("good.s10", sample);
    auto summary = SummariseSavedGame("good.s10");
    ASSERT_TRUE(summary.has_value());
    EXPECT_TRUE(summary->valid);
    EXPECT_EQ(summary->coach, u"Rui Alcantra");
    EXPECT_EQ(summary->club, u"S\u00e3o Brito");
    EXPECT_EQ(summary->year, u"2012");
    // Round 4 of the second turn is shown as 4 + 19 = 23.
    EXPECT_EQ(summary->stage, u"t341 - t209 23");

    // A damaged file is named invalid; one that cannot be read at all leaves the preview alone.
    std::string good = root.ReadFile("sav/good.s10");
    // One copy lacks only its last byte; the other stops right after the four leading bytes and
    // the TGameState record. A whole header is therefore not enough for a save to count as valid.
    root.WriteFile("sav/short.s10", good.substr(0, good.size() - 1));
    root.WriteFile("sav/header.s10", good.substr(0, 4 + sizeof(TGameState)));
    for (const char *damaged : {"short.s10", "header.s10"}) {
        summary = SummariseSavedGame(damaged);
        ASSERT_TRUE(summary.has_value()) << damaged;
        EXPECT_FALSE(summary->valid) << damaged;
        EXPECT_EQ(summary->stage, u"") << damaged;
    }
    EXPECT_FALSE(SummariseSavedGame("missing.s10").has_value());
    // The file exists and is sound, but a name that leaves the folder gives no summary at all,
    // just like a missing file.
    EXPECT_FALSE(SummariseSavedGame("../sav/good.s10").has_value());
}
