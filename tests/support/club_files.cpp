/*
 * Generates club and national-team files for tests under the data root, going through the game's
 * own writers so that the loaders read a genuine format. A squad is filled by simple rules on the
 * slot number, which makes its ages, positions and starters predictable. Slots past the wanted
 * number of players carry the empty-slot name. The folders are created on demand, so a test can
 * start from an empty data root.
 */
#include "support/club_files.h"

#include <filesystem>

#include "state/club_file.h"
#include "state/file_io.h"
#include "state/national_team_file.h"
#include "state/paths.h"

namespace {
// Slots 1 and 2 are group 0, the goalkeepers; from slot 3 on the groups run 1, 2, 3, 4 and repeat,
// so slot 7 is group 1 again and slot 18 is group 4.
int GroupOf(int slot) { return slot <= 2 ? 0 : 1 + (slot - 3) % 4; }
}  // namespace

void WriteTestClubFile(const std::string &name, int country, int level, int players, bool valid) {
    ClubFile club{};
    TClubHeader &h = club.Header;
    h.Country = static_cast<uint8_t>(country);
    h.Level = static_cast<uint8_t>(level);
    h.ShortName.assign(name);
    h.FileName.assign(name);
    h.Stadium.assign("Stadium " + name);
    h.CrestName.assign("crest_" + name);
    h.CoachName.assign("Coach of " + name);
    h.State = 255;
    // Slots are numbered from 1. Asking for more players than there are slots simply fills them
    // all.
    for (int s = 1; s <= ClubSlotCount; ++s) {
        TSquadBlock &q = club.Squad;
        if (s > players) {
            q.Names[s].assign(EmptySlotName);
            continue;
        }
        q.Names[s].assign(name + " player " + std::to_string(s));
        q.Nationality[s] = static_cast<uint8_t>(country);
        // Ages follow the slot: slot 1 is 19, slot 14 is 32, slot 15 drops to 18 and slot 16 is 19
        // again.
        q.Age[s] = static_cast<uint8_t>(18 + s % 15);
        q.Position[s] = static_cast<uint8_t>(GroupOf(s));
        q.Starter[s] = s <= 11;
        q.Star[s] = s == 5;
        q.Characteristic1[s] = GroupOf(s) == 0 ? 1 : 0;  // an outfield 0 is drawn by the build
        q.Characteristic2[s] = GroupOf(s) == 0 ? 2 : 9;
    }
    const std::filesystem::path folder = DataPath("teams");
    std::filesystem::create_directories(folder);
    WriteClubFile(folder, club, FileDurability::Regenerable);
    if (!valid) {
        // The writer sets the flag from the squad; a club the editor marked unusable is written so.
        std::vector<uint8_t> bytes = EncodeClubFile(club);
        // The flag is cleared in the encoded bytes, after the encoder has set it; the write below
        // then replaces the valid file of the same name.
        bytes[ClubHeaderFileOffset + 1] = 0;
        WriteFileReplacing(folder / (name + ".tmz"), bytes, FileDurability::Regenerable);
    }
}

void WriteTestCountry(const std::string &prefix, int country, int count) {
    for (int k = 0; k < count; ++k) {
        // Padding to two digits keeps the names in numeric order when sorted, up to 99; number 100
        // simply gets three digits.
        const std::string number = (k < 10 ? "0" : "") + std::to_string(k);
        // Levels run from 20 down to 1 and start over, so club 19 has level 1 and club 20 has
        // level 20. The level stays in 1..20 for a country of any size.
        WriteTestClubFile(prefix + number, country, 20 - k % 20);
    }
}

void WriteTestNationalTeamFile(int country, int level, int32_t starterMark) {
    TNationalSquad squad{};
    squad.Country = country;
    squad.Level = level;
    squad.CoachName.assign("National coach");
    squad.CrestName.assign("nation");
    for (int s = 1; s <= NationalSlotCount; ++s) {
        if (s > 20) {
            squad.Names[s].assign(EmptySlotName);
            continue;
        }
        squad.Names[s].assign("National " + std::to_string(s));
        squad.Age[s] = 24;
        squad.Position[s] = GroupOf(s);
        // The mark is passed through as given, so a test can store a value other than 1 for the
        // starters; the other players get 0.
        squad.Starter[s] = s <= 11 ? starterMark : 0;
    }
    const std::filesystem::path folder = DataPath("teams/selecoes");
    std::filesystem::create_directories(folder);
    WriteNationalTeamFile(folder, squad, FileDurability::Regenerable);
}
