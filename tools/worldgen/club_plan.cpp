#include "club_plan.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <set>
#include <stdexcept>
#include <string>

#include "colours.h"
#include "state/countries.h"
#include "state/random.h"
#include "world_rules.h"

namespace {
constexpr int HomeCountry = 29;

// How often each of the home country's 27 states hosts a club.
constexpr std::array<int, 27> StateWeights = {
    1, 2, 2, 1, 5, 4, 2, 2, 4, 2, 8, 2, 2, 3, 2, 5, 1, 6, 9, 2, 1, 1, 8, 6, 2, 14, 1};

// Players per position group that a country without foreign clubs places abroad: enough for the
// call-up's quota of 3, 4, 4, 8 and 6 with one or two to spare.
constexpr std::array<int, 5> ImportsPerCountry = {3, 5, 5, 8, 6};
// Per host club: at most one goalkeeper and two outfield players from these countries.
constexpr int ImportGoalkeepersPerClub = 1;
constexpr int ImportOutfieldPerClub = 2;

uint8_t DrawState() {
    int total = 0;
    for (int w : StateWeights) total += w;
    int draw = Random(total);
    for (int state = 0; state < 27; ++state) {
        draw -= StateWeights[state];
        if (draw < 0) return static_cast<uint8_t>(state);
    }
    return 0;
}

// A plain file-name form of a Windows-1252 name: lower-case ASCII letters and digits and '_'.
std::string Slug(const std::string &name, std::size_t maxLength) {
    static const std::string accented =
        "\xE0\xE1\xE2\xE3\xE4\xE5\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE"
        "\xEF\xF1\xF2\xF3\xF4\xF5\xF6\xF9\xFA\xFB\xFC\xFD";
    static const std::string plain = "aaaaaaceeeeiiiinooooouuuuy";
    std::string slug;
    for (char raw : name) {
        char c = raw;
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        // Windows-1252 capitals with accents sit 0x20 below their small letters.
        if (static_cast<unsigned char>(c) >= 0xC0 && static_cast<unsigned char>(c) <= 0xDD)
            c = static_cast<char>(c + 0x20);
        std::size_t at = accented.find(c);
        if (at != std::string::npos) c = plain[at];
        bool keep = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (keep)
            slug += c;
        else if (!slug.empty() && slug.back() != '_')
            slug += '_';
    }
    if (slug.size() > maxLength) slug.resize(maxLength);
    while (!slug.empty() && slug.back() == '_') slug.pop_back();
    return slug;
}

std::string UniqueFileName(int country, const std::string &shortName,
                           std::set<std::string> &taken) {
    char prefix[8];
    std::snprintf(prefix, sizeof prefix, "%03d_", country);
    std::string base = prefix + Slug(shortName, 17);
    std::string name = base;
    for (int n = 2; !taken.insert(name).second; ++n) name = base + "_" + std::to_string(n);
    return name;
}

ClubFile MakeClubHeader(int country, int level, const Nation &nation, NameMaker &names,
                        std::set<std::string> &towns, std::set<std::string> &fileNames) {
    ClubFile club;
    TClubHeader &h = club.Header;
    h.Country = static_cast<uint8_t>(country);
    h.Level = static_cast<uint8_t>(level);
    std::string town = names.TownName(nation.area, towns);
    ClubNames clubNames = names.ClubName(nation.area, town);
    h.ShortName = clubNames.shortName;
    h.FullName = clubNames.fullName;
    h.Stadium = names.StadiumName(nation.area, town);
    std::string fileName = UniqueFileName(country, clubNames.shortName, fileNames);
    h.FileName = fileName;
    h.CrestName = fileName;
    h.CoachName = names.PersonName(nation.area, 25);
    ColourPair colours = PickClubColours();
    h.BackColour = colours.back;
    h.TextColour = colours.text;
    h.State = country == HomeCountry ? DrawState() : NoClubState;
    return club;
}

// Clubs that take the imports: the always-loaded clubs of the European countries, best first and
// country by country in turn, so that the imports spread over many leagues.
std::vector<ClubPlan *> ImportHosts(std::vector<ClubPlan> &clubs) {
    std::vector<ClubPlan *> hosts;
    for (ClubPlan &club : clubs)
        if (CountryZoneCodes[club.country] == 0 && club.rank < ForeignQuotaOf(club.country))
            hosts.push_back(&club);
    std::stable_sort(hosts.begin(), hosts.end(),
                     [](const ClubPlan *a, const ClubPlan *b) { return a->rank < b->rank; });
    return hosts;
}

// One queue per position group of the nationalities still to place, in random order.
std::array<std::vector<int>, 5> ImportQueues(const std::map<int, Nation> &nations) {
    std::array<std::vector<int>, 5> queues;
    for (const auto &[country, nation] : nations) {
        if (ForeignQuotaOf(country) > 0) continue;
        for (int group = 0; group < 5; ++group)
            queues[group].insert(queues[group].end(), ImportsPerCountry[group], country);
    }
    for (auto &queue : queues)
        for (std::size_t i = 0; i < queue.size(); ++i)
            std::swap(queue[i], queue[Random(static_cast<int32_t>(queue.size()))]);
    return queues;
}

// The outfield group with the most players still waiting.
int FullestOutfieldQueue(const std::array<std::vector<int>, 5> &queues) {
    int fullest = 1;
    for (int group = 2; group < 5; ++group)
        if (queues[group].size() > queues[fullest].size()) fullest = group;
    return fullest;
}

void TakeImport(ClubPlan &club, std::vector<int> &queue, int group) {
    club.imports.emplace_back(group, queue.back());
    queue.pop_back();
}
}  // namespace

std::vector<int> SpreadLevels(int topLevel, int count, int quota) {
    int bottom = std::max(1, topLevel - (count >= 40 ? 17 : 8));
    int span = topLevel - bottom + 1;
    std::vector<int> levels(count);
    for (int rank = 0; rank < count; ++rank) levels[rank] = topLevel - rank * span / count;
    if (quota > 0 && quota < count && levels[quota] >= levels[quota - 1]) {
        if (levels[quota - 1] <= 1)
            throw std::runtime_error("levels too low for the foreign quota");
        for (int rank = quota; rank < count; ++rank)
            levels[rank] = std::min(levels[rank], levels[quota - 1] - 1);
    }
    return levels;
}

std::vector<ClubPlan> PlanClubs(const std::map<int, Nation> &nations, NameMaker &names) {
    std::vector<ClubPlan> clubs;
    std::set<std::string> fileNames;
    // Countries of one name area share their town names, so no two clubs are called the same.
    std::map<std::string, std::set<std::string>> townsByArea;
    for (int country = 0; country < CountryCount; ++country) {
        int count = PlannedClubCount(country);
        if (count == 0) continue;
        auto nation = nations.find(country);
        if (nation == nations.end())
            throw std::runtime_error("country " + std::to_string(country) +
                                     " has clubs but no nation row");
        std::vector<int> levels =
            SpreadLevels(nation->second.clubLevel, count, ForeignQuotaOf(country));
        std::set<std::string> &towns = townsByArea[nation->second.area];
        for (int rank = 0; rank < count; ++rank) {
            ClubPlan club;
            club.country = country;
            club.rank = rank;
            club.file =
                MakeClubHeader(country, levels[rank], nation->second, names, towns, fileNames);
            clubs.push_back(std::move(club));
        }
    }
    return clubs;
}

void PlaceImports(std::vector<ClubPlan> &clubs, const std::map<int, Nation> &nations) {
    std::array<std::vector<int>, 5> queues = ImportQueues(nations);
    for (ClubPlan *host : ImportHosts(clubs)) {
        for (int k = 0; k < ImportGoalkeepersPerClub && !queues[0].empty(); ++k)
            TakeImport(*host, queues[0], 0);
        for (int k = 0; k < ImportOutfieldPerClub; ++k) {
            int group = FullestOutfieldQueue(queues);
            if (!queues[group].empty()) TakeImport(*host, queues[group], group);
        }
    }
    for (const auto &queue : queues)
        if (!queue.empty())
            throw std::runtime_error("the European clubs have no room for every import");
}
