/*
 * Checks that a made-up coach name joins a given name and a family name with a space, using one
 * random draw of bound 11 for each. Scripted draws then walk through all 121 pairs to prove
 * length, code page and uniqueness.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "club/coach_names.h"
#include "state/codepage.h"
#include "support/scripted_random.h"

namespace {
// The bytes that Windows-1252 leaves undefined.
bool IsWindows1252(unsigned char byte) {
    // Control bytes below 0x20 and the byte 0x7F fail as well, so a name must be printable.
    return byte >= 0x20 && byte != 0x7F && byte != 0x81 && byte != 0x8D && byte != 0x8F && byte != 0x90 &&
           byte != 0x9D;
}
}  // namespace

TEST(MakeCoachName, GivenNameFirstThenTheFamilyName) {
    ScriptedRandom script{3, 8};
    EXPECT_EQ(MakeCoachName(), std::string(CoachFirstNames[3]) + " " + std::string(CoachSurnames[8]));
    EXPECT_EQ(script.Asked(), (std::vector<int32_t>{11, 11}));
}

TEST(MakeCoachName, EveryNameFitsACoachRecordInWindows1252) {
    for (std::string_view given : CoachFirstNames) {
        EXPECT_GE(given.size(), 4u) << given;
        EXPECT_LE(given.size(), 9u) << given;
    }
    for (std::string_view family : CoachSurnames) {
        EXPECT_GE(family.size(), 5u) << family;
        EXPECT_LE(family.size(), 10u) << family;
    }
    std::set<std::string> names;
    for (int g = 0; g < 11; ++g)
        for (int f = 0; f < 11; ++f) {
            ScriptedRandom script{g, f};
            const std::string name = MakeCoachName();
            SCOPED_TRACE(Cp1252ToUtf8(name));
            // The list limits above allow at most 9 + 1 + 10 = 20 bytes, well inside 25.
            EXPECT_LE(name.size(), 25u);
            for (char byte : name) EXPECT_TRUE(IsWindows1252(static_cast<unsigned char>(byte)));
            EXPECT_EQ(Utf16ToCp1252(Cp1252ToUtf16(name)), name);
            names.insert(name);
        }
    EXPECT_EQ(names.size(), 121u);
}
