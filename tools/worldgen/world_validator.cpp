/*
 * Reads the club and national-team files back and tests whether they can carry a new game,
 * gathering problems as text instead of stopping at the first. ReadClubs and ReadNationalTeams
 * check the files one by one and fill WorldFiles; the later checks work on that alone, so both
 * must run first. Those for foreign quotas and call-ups also need the clubs sorted strongest
 * first, because they take the leading entries of a country's list as the clubs a new game loads.
 */
#include "world_validator.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "season/country_lists.h"
#include "squad_checks.h"
#include "state/club_file.h"
#include "state/countries.h"
#include "state/fixed_tables.h"
#include "state/national_team_file.h"
#include "world_rules.h"

namespace fs = std::filesystem;

namespace {
struct ClubEntry {
    int level = 0;
    std::vector<PlayerSpec> players;
};

// clubFiles counts unreadable and invalid files too, so it can exceed the number of clubs in the
// map.
struct WorldFiles {
    std::map<int, std::vector<ClubEntry>> clubsByCountry;  // valid clubs, strongest first
    std::set<int> nationalTeams;
    int clubFiles = 0;
};

// Changes ASCII letters only, so the result does not depend on the locale.
std::string Lower(std::string text) {
    for (char &c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The game lists a folder sorted by name, case aside.
std::vector<fs::path> ListFolder(const fs::path &folder, const std::string &extension) {
    std::vector<fs::path> files;
    // With an error code, a missing folder leaves the list empty instead of throwing; the count
    // checks then report what is lacking.
    std::error_code error;
    for (const auto &entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().extension() == extension)
            files.push_back(entry.path());
    std::sort(files.begin(), files.end(), [](const fs::path &a, const fs::path &b) {
        return Lower(a.filename().string()) < Lower(b.filename().string());
    });
    return files;
}

// A fault makes the file unusable and the caller skips it. Corrected values are reported as a
// problem, yet the file still goes on to the other checks.
bool ReadOk(TeamFileFault fault, int corrected, const std::string &name,
            std::vector<std::string> &problems) {
    if (fault != TeamFileFault::None)
        problems.push_back(name + ": " + TeamFileFaultText(fault));
    else if (corrected > 0)
        problems.push_back(name + ": values out of range");
    return fault == TeamFileFault::None;
}

void ReadClubs(const fs::path &gameFolder, WorldFiles &world, std::set<std::string> &crests,
               std::vector<std::string> &problems) {
    for (const fs::path &path : ListFolder(gameFolder / "teams", ".tmz")) {
        ++world.clubFiles;
        std::string name = path.filename().string();
        ClubFileRead read = ReadClubFile(path);
        if (!ReadOk(read.fault, read.corrected, name, problems)) continue;
        CheckClubFile(read.record, name, crests, problems);
        const TClubHeader &h = read.record.Header;
        // A club with problems still counts as long as it is valid and has a short name; otherwise
        // a small fault in one file would also show up as a missing club.
        if (h.Valid != 0 && !h.ShortName.empty())
            world.clubsByCountry[h.Country].push_back({h.Level, ClubPlayers(read.record.Squad)});
    }
    // The sort is stable, so clubs of equal level stay in ListFolder's name order, and that order
    // decides which of them falls inside a quota.
    for (auto &[country, clubs] : world.clubsByCountry)
        std::stable_sort(clubs.begin(), clubs.end(),
                         [](const ClubEntry &a, const ClubEntry &b) { return a.level > b.level; });
}

void ReadNationalTeams(const fs::path &gameFolder, WorldFiles &world, std::set<std::string> &crests,
                       std::vector<std::string> &problems) {
    for (const fs::path &path : ListFolder(gameFolder / "teams" / "selecoes", ".s10")) {
        std::string name = path.filename().string();
        NationalTeamFileRead read = ReadNationalTeamFile(path);
        if (!ReadOk(read.fault, read.corrected, name, problems)) continue;
        CheckNationalTeamFile(read.record, name, crests, problems);
        // insert gives false in second for a country already seen, which can happen when a file's
        // name and its country disagree.
        if (!world.nationalTeams.insert(read.record.Country).second)
            problems.push_back(name + ": a second national team of its country");
    }
}

// find leaves the const map unchanged and gives 0 for a country without clubs.
int ClubCount(const WorldFiles &world, int country) {
    auto found = world.clubsByCountry.find(country);
    return found == world.clubsByCountry.end() ? 0 : static_cast<int>(found->second.size());
}

void CheckClubCounts(const WorldFiles &world, std::vector<std::string> &problems) {
    // Ids run from 0 to CountryCount - 1. A country that needs 0 clubs cannot fail.
    for (int country = 0; country < CountryCount; ++country) {
        int have = ClubCount(world, country), need = RequiredClubCount(country);
        if (have < need)
            problems.push_back("country " + std::to_string(country) + ": " + std::to_string(have) +
                               " valid clubs, needs " + std::to_string(need));
    }
    // Draw rows are tested on top of the counts above, so one short country can be reported
    // several times. The row in the message counts from 0.
    auto row = [&](const char *zone, int r, int country, int need) {
        if (ClubCount(world, country) < need)
            problems.push_back(std::string(zone) + " draw row " + std::to_string(r) + ": country " +
                               std::to_string(country) + " short of clubs");
    };
    for (int r = 0; r < static_cast<int>(SouthAmericanZoneCountries.size()); ++r)
        row("South American", r, SouthAmericanZoneCountries[r], SouthAmericanRowNeed(r));
    for (int r = 0; r < static_cast<int>(EuropeanZoneCountries.size()); ++r)
        row("European", r, EuropeanZoneCountries[r], EuropeanRowNeed(r));
    // A row of this list needs just one club from its country.
    for (int r = 0; r < static_cast<int>(WorldFinalCountries.size()); ++r)
        row("Club world", r, WorldFinalCountries[r], 1);
}

// Every new game loads the same strongest clubs of a country only when the next one is weaker.
void CheckForeignQuotaEdges(const WorldFiles &world, std::vector<std::string> &problems) {
    for (int country : ForeignCountries) {
        auto found = world.clubsByCountry.find(country);
        if (found == world.clubsByCountry.end()) continue;
        const std::vector<ClubEntry> &clubs = found->second;
        std::size_t quota = static_cast<std::size_t>(ForeignQuotaOf(country));
        // clubs[quota - 1] is the last club loaded and clubs[quota] the first left out, so the
        // quota must be at least 1. With quota 4 and levels 20, 18, 17, 15, 15 both are 15, which
        // is reported; a fifth club of level 14 would pass. A country with no more clubs than its
        // quota has no such edge.
        if (clubs.size() > quota && clubs[quota].level >= clubs[quota - 1].level)
            problems.push_back("country " + std::to_string(country) +
                               ": the foreign quota ends inside one level");
    }
}

// Players of each nationality in the clubs that every new game loads.
std::map<int, std::array<int, 2>> AlwaysLoadedPlayers(const WorldFiles &world) {
    std::map<int, std::array<int, 2>> supply;  // nationality -> goalkeepers, outfield
    for (int country : ForeignCountries) {
        auto found = world.clubsByCountry.find(country);
        if (found == world.clubsByCountry.end()) continue;
        // Clipped to the clubs there are, so a short country does not run past its list;
        // CheckClubCounts reports the shortage. The list is sorted, so the first entries are the
        // strongest.
        std::size_t quota = std::min<std::size_t>(ForeignQuotaOf(country), found->second.size());
        for (std::size_t k = 0; k < quota; ++k)
            for (const PlayerSpec &p : found->second[k].players)
                ++supply[p.nationality][p.position == 0 ? 0 : 1];
    }
    return supply;
}

void CheckCallUps(const WorldFiles &world, std::vector<std::string> &problems) {
    std::map<int, std::array<int, 2>> supply = AlwaysLoadedPlayers(world);
    for (int country : world.nationalTeams) {
        // The index operator adds a pair of zeros for a nationality without players, so such a
        // team is reported with 0 and 0.
        std::array<int, 2> have = supply[country];
        // Both minimums must be met: 3 goalkeepers and 19 others still fail.
        if (have[0] < CallUpGoalkeepers || have[1] < CallUpOutfield)
            problems.push_back("national team " + std::to_string(country) + ": only " +
                               std::to_string(have[0]) + " goalkeepers and " +
                               std::to_string(have[1]) + " others in the clubs every game loads");
    }
}

void CheckNationalTeamsNeeded(const WorldFiles &world, std::vector<std::string> &problems,
                              std::vector<std::string> &summary) {
    for (int country : FixedListCountries())
        if (!world.nationalTeams.count(country))
            problems.push_back("country " + std::to_string(country) +
                               " named by a tournament list has no national team");
    std::array<int, ZoneCount> perZone{};
    // NationalZone indexes perZone, so it must give 0..5; country 131 is counted in zone 4
    // whatever its zone code.
    for (int country : world.nationalTeams) ++perZone[NationalZone(country)];
    std::string zones = "national teams per zone:";
    for (int z = 0; z < ZoneCount; ++z) zones += " " + std::to_string(perZone[z]);
    summary.push_back(zones);
    // Hosts are tried one at a time, since a host changes the number of candidates in its own
    // zone.
    for (int host : HostCountries) {
        // FixedListCountries includes the hosts, so a missing host gives two messages.
        if (!world.nationalTeams.count(host))
            problems.push_back("world host " + std::to_string(host) + " has no national team");
        for (int z = 0; z < ZoneCount; ++z) {
            // A host with a team is not a candidate in the draw, so it is taken off its own zone,
            // the bool counting as 1. Zone 0 has 13 places: 14 teams with the host among them
            // leave 13, which is enough, while 13 would leave 12.
            int candidates =
                perZone[z] - (world.nationalTeams.count(host) && NationalZone(host) == z);
            if (candidates < WorldDrawPlaces(z))
                problems.push_back("world draw with host " + std::to_string(host) + ": zone " +
                                   std::to_string(z) + " has " + std::to_string(candidates) +
                                   " teams for " + std::to_string(WorldDrawPlaces(z)) + " places");
        }
    }
}
}  // namespace

ValidationReport ValidateWorld(const fs::path &gameFolder) {
    ValidationReport report;
    WorldFiles world;
    // Two separate sets, so a crest name may occur once among the clubs and once among the
    // national teams.
    std::set<std::string> clubCrests, nationalCrests;
    ReadClubs(gameFolder, world, clubCrests, report.problems);
    ReadNationalTeams(gameFolder, world, nationalCrests, report.problems);
    CheckClubCounts(world, report.problems);
    CheckForeignQuotaEdges(world, report.problems);
    CheckCallUps(world, report.problems);
    CheckNationalTeamsNeeded(world, report.problems, report.summary);
    // Goes in front of the zone line that CheckNationalTeamsNeeded has already added. The
    // countries counted are those with at least one club in the map.
    report.summary.insert(report.summary.begin(),
                          std::to_string(world.clubFiles) + " club files in " +
                              std::to_string(world.clubsByCountry.size()) + " countries, " +
                              std::to_string(world.nationalTeams.size()) + " national teams");
    return report;
}
