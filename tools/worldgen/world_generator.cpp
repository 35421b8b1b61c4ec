/*
 * Builds the world in one run from a fixed seed: the data is loaded and checked, clubs are
 * planned, then the clubs and after them the national teams get their players and are written one
 * by one. The order of steps and loops is part of the result, because they share one Random
 * sequence and one NameMaker. WorldWriter notes the files it writes, and Finish uses these notes
 * for the crest manifest, for removing files of the previous run and for the new file list.
 */
#include "world_generator.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>

#include "club_plan.h"
#include "colours.h"
#include "name_maker.h"
#include "nations.h"
#include "squad_maker.h"
#include "state/codepage.h"
#include "state/countries.h"
#include "state/file_io.h"
#include "state/random.h"
#include "state/team_file_io.h"
#include "world_rules.h"

namespace fs = std::filesystem;

namespace {
// A club of this level or better signs more players from abroad.
constexpr int StrongClubLevel = 20;

// nationalities repeats the keys of nations as a vector, so that a country can be drawn by index.
struct World {
    std::map<int, Nation> nations;
    std::map<std::string, NameArea> areas;
    std::vector<int> nationalities;  // every country with a nation row, ascending
};

// Returns a reference into world.nations. A missing row throws instead of yielding a blank Nation
// without a name area.
const Nation &NationOf(const World &world, int country) {
    auto found = world.nations.find(country);
    if (found == world.nations.end())
        throw std::runtime_error("no nation row for country " + std::to_string(country));
    return found->second;
}

// A foreigner of the club's zone half the time, of any country with a national team otherwise.
int DrawForeignNationality(const World &world, int clubCountry) {
    std::vector<int> sameZone;
    for (int c : world.nationalities)
        if (c != clubCountry && CountryZoneCodes[c] == CountryZoneCodes[clubCountry])
            sameZone.push_back(c);
    // sameZone leaves out the club's country, world.nationalities does not. With an empty sameZone
    // the coin is not tossed, so the zone data also shifts the later draws.
    const std::vector<int> &pool =
        (!sameZone.empty() && Random(2) == 0) ? sameZone : world.nationalities;
    int pick = pool[Random(static_cast<int32_t>(pool.size()))];
    return pick == clubCountry ? pool.front() : pick;
}

// Searches from the back, so imports take the last slots of their group, while MarkStarters picks
// from the front. In group 1 with four players, two imports land on the bench and a third takes a
// starting place. The nationality test keeps a foreign import from replacing an earlier one; when
// the group has no player of the club's country left, the import is dropped.
void PlaceImportsInSlots(std::vector<PlayerSpec> &players, const ClubPlan &club) {
    for (const auto &[group, nationality] : club.imports) {
        for (auto p = players.rbegin(); p != players.rend(); ++p) {
            if (p->position == group && p->nationality == club.country) {
                p->nationality = nationality;
                break;
            }
        }
    }
}

// Levels 18..21 give two stars and 12..17 one. Only below 12 is there a draw, for none or one.
int ClubStarCount(int level) {
    if (level >= 22) return 3;
    if (level >= 18) return 2;
    if (level >= 12) return 1;
    return Random(2);
}

// Random(3) adds 0..2 to 22, so there are 22 to 24 players. Names stay empty because they depend
// on nationalities that may still change.
std::vector<PlayerSpec> PositionedSquad(int nationality) {
    std::vector<PlayerSpec> players;
    for (int position : SquadPositions(SmallestSquad + Random(LargestSquad - SmallestSquad + 1))) {
        PlayerSpec p;
        p.position = position;
        p.nationality = nationality;
        players.push_back(p);
    }
    return players;
}

void NamePlayers(std::vector<PlayerSpec> &players, const World &world, NameMaker &names) {
    for (PlayerSpec &p : players)
        p.name = names.PersonName(NationOf(world, p.nationality).area, MaxPlayerNameLength);
}

// Nationalities must be final before NamePlayers, which picks the name area by them.
void MakeClubSquad(ClubPlan &club, const World &world, NameMaker &names) {
    std::vector<PlayerSpec> players = PositionedSquad(club.country);
    PlaceImportsInSlots(players, club);
    // Planned imports rule out random ones. Otherwise a player turns foreign with a chance of 14
    // percent from level 20 and 6 percent below, on average about 3.4 and 1.4 draws in a squad of
    // 24.
    if (club.imports.empty()) {
        int percent = club.file.Header.Level >= StrongClubLevel ? 14 : 6;
        for (PlayerSpec &p : players)
            if (Random(100) < percent) p.nationality = DrawForeignNationality(world, club.country);
    }
    NamePlayers(players, world, names);
    ShapeSquad(players, ClubStarCount(club.file.Header.Level));
    FillClubSquad(club.file.Squad, players);
}

TNationalSquad MakeNationalTeam(const Nation &nation, const World &world, NameMaker &names) {
    TNationalSquad squad{};
    squad.Country = nation.country;
    char crest[16];
    // Padded to three digits, so country 29 gives nation_029; these ten characters and the
    // terminator fit the buffer.
    std::snprintf(crest, sizeof crest, "nation_%03d", nation.country);
    squad.CrestName = crest;
    squad.CoachName = names.PersonName(nation.area, 25);
    squad.Level = nation.nationalLevel;
    squad.TextColour = nation.textColour;
    squad.BackColour = nation.backColour;
    std::vector<PlayerSpec> players = PositionedSquad(nation.country);
    NamePlayers(players, world, names);
    // No draw here, unlike for weak clubs: three stars from level 20, two for 15..19 and one
    // below.
    ShapeSquad(players, nation.nationalLevel >= 20 ? 3 : nation.nationalLevel >= 15 ? 2 : 1);
    FillNationalSquad(squad, players);
    squad.PlayerCount = static_cast<int32_t>(players.size());
    return squad;
}

// Tabs separate the fields: crest, kind, background, text colour, country. Club lines append the
// name as a sixth.
std::string ManifestLine(const std::string &crest, const char *kind, int32_t back, int32_t text,
                         int country) {
    return crest + "\t" + kind + "\t" + RgbHex(back) + "\t" + RgbHex(text) + "\t" +
           std::to_string(country);
}

// A club's crest carries the initials of the club's name, so the name goes along (in UTF-8).
std::string ClubManifestLine(const TClubHeader &club) {
    return ManifestLine(club.CrestName.str(), "club", club.BackColour, club.TextColour, club.Country) + "\t" +
           Cp1252ToUtf8(club.FullName.view());
}

void WriteLines(const fs::path &path, std::vector<std::string> lines) {
    std::string text;
    // The last line ends in a newline as well, and the whole text goes out in one write.
    for (const std::string &line : lines) text += line + "\n";
    fs::create_directories(path.parent_path());
    if (!WriteFileReplacing(path, text, FileDurability::Regenerable))
        throw std::runtime_error("cannot write " + path.string());
}

// Files of the last run that this run did not write again would linger as stray clubs.
void RemoveLeftovers(const WorldOptions &options, const std::vector<fs::path> &written) {
    // A list that does not exist yet gives no lines, so nothing is removed.
    std::ifstream old(options.fileList);
    std::set<fs::path> keep(written.begin(), written.end());
    for (std::string line; std::getline(old, line);) {
        fs::path relative(line);
        // Lines are joined to the game folder, so absolute paths here and those with .. below are
        // passed over: they could lead outside it.
        if (line.empty() || relative.is_absolute() || keep.count(relative)) continue;
        if (line.find("..") != std::string::npos) continue;
        std::error_code ignored;
        // This form of remove reports through the error code, so a file that is already gone or
        // locked does not stop the run.
        fs::remove(options.gameFolder / relative, ignored);
    }
}

World LoadWorld(const fs::path &dataFolder) {
    World world;
    world.areas = LoadNameAreas(dataFolder / "names");
    world.nations = LoadNations(dataFolder / "world" / "nations.tsv");
    // The map runs in ascending id order, which fixes the order of nationalities. Checking the
    // areas here ends the run before a club or team is written.
    for (const auto &[country, nation] : world.nations) {
        if (!world.areas.count(nation.area))
            throw std::runtime_error("country " + std::to_string(country) + ": no name table " +
                                     nation.area);
        world.nationalities.push_back(country);
    }
    return world;
}

// Keeps a reference to the options, which must outlive the writer.
class WorldWriter {
public:
    explicit WorldWriter(const WorldOptions &options) : options_(options) {
        fs::create_directories(options.gameFolder / "teams" / "selecoes");
    }

    // A failed write throws before Record, so the summary and the manifest name only files that
    // were written.
    void Club(ClubFile &club) {
        if (WriteClubFile(options_.gameFolder / "teams", club, FileDurability::Regenerable) !=
            TeamFileWrite::Written)
            throw std::runtime_error("cannot write club " + club.Header.FileName.str());
        Record(fs::path("teams") / (club.Header.FileName.str() + ".tmz"));
        ++summary_.clubFiles;
        crests_.push_back(ClubManifestLine(club.Header));
    }

    void National(TNationalSquad &squad) {
        if (WriteNationalTeamFile(options_.gameFolder / "teams" / "selecoes", squad,
                                  FileDurability::Regenerable) != TeamFileWrite::Written)
            throw std::runtime_error("cannot write national team " + std::to_string(squad.Country));
        Record(fs::path("teams") / "selecoes" / (std::to_string(squad.Country) + ".s10"));
        ++summary_.nationalTeamFiles;
        crests_.push_back(ManifestLine(squad.CrestName.str(), "national", squad.BackColour,
                                       squad.TextColour, squad.Country));
    }

    WorldSummary Finish() {
        if (!options_.crestManifest.empty()) {
            // Sorting makes the manifest's order independent of the order of writing.
            std::sort(crests_.begin(), crests_.end());
            WriteLines(options_.crestManifest, crests_);
        }
        if (!options_.fileList.empty()) {
            // Must come before WriteLines, which replaces the old list that RemoveLeftovers reads.
            RemoveLeftovers(options_, summary_.files);
            std::vector<std::string> lines;
            // generic_string gives forward slashes on Windows too, and the next run reads such a
            // line back as an equal path.
            for (const fs::path &file : summary_.files) lines.push_back(file.generic_string());
            WriteLines(options_.fileList, lines);
        }
        return summary_;
    }

private:
    void Record(const fs::path &relative) { summary_.files.push_back(relative); }

    const WorldOptions &options_;
    WorldSummary summary_;
    std::vector<std::string> crests_;
};
}  // namespace

WorldSummary GenerateWorld(const WorldOptions &options) {
    World world = LoadWorld(options.dataFolder);
    NameMaker names(world.areas);
    // Must come before PlanClubs and the squads, so that their draws start from the same state on
    // each run.
    SeedRandom(WorldSeed);
    std::vector<ClubPlan> clubs = PlanClubs(world.nations, names);
    PlaceImports(clubs, world.nations);
    WorldWriter writer(options);
    for (ClubPlan &club : clubs) {
        MakeClubSquad(club, world, names);
        writer.Club(club.file);
    }
    // Clubs use up draws and names first, so a change to the clubs can also change the national
    // teams made here.
    for (const auto &[country, nation] : world.nations) {
        TNationalSquad squad = MakeNationalTeam(nation, world, names);
        writer.National(squad);
    }
    return writer.Finish();
}
