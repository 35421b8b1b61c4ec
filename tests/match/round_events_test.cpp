// An event as its row shows it: text, colour, bold mark, icon, sound and the in-match screen.
#include <gtest/gtest.h>

#include "match/round_events.h"
#include "state/language.h"
#include "state/tables.h"
#include "support/club_world.h"

namespace {
// One event and the row it should make. What value holds depends on the kind: the sort of card,
// the missed-penalty mark, or for a substitution the index of the second player, shown as "(Vell)
// Orrin".
struct EventCase {
    const char *what;
    int32_t kind, team, value;
    std::string icon, sound;
    bool opens;
    std::u16string text;  // the part between the colour and the minute
};

TEST(RoundEvents, EachKindOfEventInItsRow) {
    BuildClubWorld(2);
    // Club 1 is human and club 0 is not, which decides the sound of a goal (gol against goladv)
    // and whether a sending-off opens the in-match screen.
    MakeHuman(1);
    const int32_t scorer = AddWorldPlayer(0, 25);
    const int32_t substitute = AddWorldPlayer(0, 25);
    Players[static_cast<std::size_t>(scorer)].Name = "Vell";
    Players[static_cast<std::size_t>(substitute)].Name = "Orrin";
    LanguageTexts.clear();
    // All texts are empty but 510 and 513, so the blank after Vell in the penalty goal stands
    // before an empty text.
    for (int n = 0; n < 600; ++n) LanguageTexts.push_back({n, n == 510 ? u"(og)" : n == 513 ? u"(missed)" : u""});
    ResetSectionTables();
    RoundMatchCount = 1;
    RoundMatches[1].HomeTeam = 0;
    RoundMatches[1].AwayTeam = 1;
    GameState.BoldHomeEvents = 1;
    const EventCase cases[] = {
        {"a goal of the computer side against a human one", EventGoal, 0, NoEventValue, "i_gol", "goladv", false,
         u"clwhite\"  size=\"11\" face=\"tahoma\"><shad><b>Vell"},
        {"a goal of the human side", EventGoal, 1, NoEventValue, "i_gol", "gol", false,
         u"clwhite\"  size=\"11\" face=\"tahoma\"><shad>Vell"},
        {"an own goal credited to the human side", EventOwnGoal, 1, NoEventValue, "i_golv", "gol", false,
         u"#DFDF00\"  size=\"11\" face=\"tahoma\"><shad>Vell (og)"},
        {"a penalty goal plays nothing", EventPenaltyGoal, 1, NoEventValue, "i_gol", "", false,
         u"clwhite\"  size=\"11\" face=\"tahoma\"><shad>Vell "},
        {"a missed penalty", EventPenaltyMissed, 0, PenaltyMissedValue, "i_golv", "", false,
         u"#DFDF00\"  size=\"11\" face=\"tahoma\"><shad><b>Vell (missed)"},
        {"a caution", EventCard, 1, CardCaution, "i_ca", "", false, u"clyellow"},
        {"a computer side's red card", EventCard, 0, CardSentOff, "i_cv", "", false, u"clred"},
        {"a human side's second caution", EventCard, 1, CardSecondCaution, "i_cacv", "", true, u"clred"},
        {"an injury", EventInjury, 0, -1, "i_ct", "", false, u"clred"},
        {"a substitution", EventSubstitution, 0, substitute, "i_sub", "", false,
         u"clwhite\"  size=\"11\" face=\"tahoma\"><shad><b>(Vell) Orrin"},
    };
    for (const EventCase &c : cases) {
        // The time 20 is shown as minute 10, so two steps make a minute. The last number is the
        // slot.
        DayEvents = {{c.kind, c.team, scorer, c.value, 20, 1}};
        const RoundEventLine line = DescribeRoundEvent(0);
        EXPECT_EQ(line.Slot, 1) << c.what;
        EXPECT_EQ(line.Side, c.team == 0 ? 1 : 2) << c.what;
        EXPECT_EQ(line.Icon, c.icon) << c.what;
        EXPECT_EQ(line.Sound, c.sound) << c.what;
        EXPECT_EQ(line.OpensInMatchScreen, c.opens) << c.what;
        // With position 0, rfind finds the text only at the very start, so this is a test of the
        // prefix; the minute, which closes the row, is tested apart.
        EXPECT_EQ(line.Html.rfind(u"<FONT color=\"" + c.text, 0), 0u) << c.what;
        EXPECT_NE(line.Html.find(u" 10'</shad></font>"), std::u16string::npos) << c.what;
    }
    // DayEvents holds one event here, so row 5 comes back with slot 0, a number below the first
    // match slot.
    EXPECT_EQ(DescribeRoundEvent(5).Slot, 0) << "a row that does not exist";
}
}  // namespace
