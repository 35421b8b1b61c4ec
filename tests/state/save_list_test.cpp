/*
 * Checks the list of saved games, read from the sav folder of a temporary data root, and the short
 * text that tells how far a save has come. The stage text is built from the saved state and the
 * global language texts, so those must be filled first.
 */
#include <gtest/gtest.h>

#include "state/language.h"
#include "state/save_list.h"
#include "support/temp_data_root.h"

namespace {
// Makes text n read "tn", so an expected string shows which text numbers were used.
void NumberedLanguage() {
    LanguageTexts.clear();
    for (int n = 0; n < 400; ++n) {
        std::string s = "t" + std::to_string(n);
        LanguageTexts.push_back({n, std::u16string(s.begin(), s.end())});
    }
}
}  // namespace

TEST(SaveList, ListsSavesByNameWithoutCaseAndDeletes) {
    TempDataRoot root;
    EXPECT_TRUE(ListSavedGames().empty());  // no sav folder at all
    for (const char *name : {"beta.s10", "Alpha.s10", "gamma.S10", "notes.txt", "alpha2.s10"})
        root.WriteFile(std::string("sav/") + name, "x");
    // The extension matches in either case. Alpha.s10 precedes alpha2.s10 because a dot sorts
    // before a digit.
    EXPECT_EQ(ListSavedGames(), (std::vector<std::string>{"Alpha.s10", "alpha2.s10", "beta.s10", "gamma.S10"}));
    EXPECT_TRUE(DeleteSavedGame("beta.s10"));
    EXPECT_FALSE(DeleteSavedGame("beta.s10"));
    // Refused although the path would lead to an existing save.
    EXPECT_FALSE(DeleteSavedGame("../sav/Alpha.s10"));
    EXPECT_EQ(ListSavedGames().size(), 3u);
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
    for (auto c : cases) {
        saved.CurrentKind = c.kind;
        saved.LeagueRound = c.round;
        saved.LeagueTurn = c.turn;
        saved.LeagueFormat = c.format;
        EXPECT_EQ(SaveStageText(saved), c.text) << c.kind << " " << c.turn;
    }
}
