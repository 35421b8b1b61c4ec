/*
 * Makes names by drawing random table entries and drawing again when a result is too long or
 * already used. People are kept apart through people_, which lasts as long as the NameMaker, and
 * towns through a set the caller passes in. When the draws run out, a person's name may repeat and
 * a club or stadium takes the town's name, but a town name throws.
 */
#include "name_maker.h"

#include <stdexcept>
#include <vector>

#include "state/random.h"

namespace {
constexpr int Attempts = 40;

// The list must not be empty; LoadNameAreas rejects tables with an empty list.
const std::string &Pick(const std::vector<std::string> &list) {
    return list[Random(static_cast<int32_t>(list.size()))];
}

// '_' in a table stands for a blank, which the table reader would trim at the ends of a line.
std::string WithBlanks(std::string text) {
    for (char &c : text)
        if (c == '_') c = ' ';
    return text;
}

// The search resumes behind the inserted value, so a value that contains the key cannot cause an
// endless loop.
std::string Fill(const std::string &pattern, const std::string &key, const std::string &value) {
    std::string text = pattern;
    for (std::size_t at = text.find(key); at != std::string::npos;
         at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    return text;
}
}  // namespace

const NameArea &NameMaker::Area(const std::string &area) const {
    auto found = areas_.find(area);
    if (found == areas_.end()) throw std::runtime_error("no name table for area " + area);
    return found->second;
}

std::string NameMaker::PersonName(const std::string &area, std::size_t maxLength) {
    const NameArea &table = Area(area);
    std::string fallback;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const std::string &first = Pick(table.firstNames);
        const std::string &family = Pick(table.surnames);
        std::string name = table.familyNameFirst ? family + " " + first : first + " " + family;
        // Names are in Windows-1252, one byte per character, so size() counts characters.
        if (name.size() > maxLength) continue;
        if (people_.insert(name).second) return name;
        // Remembers the first name that fits but is taken, to return if all 40 draws fail to give
        // a new one.
        if (fallback.empty()) fallback = name;
    }
    if (fallback.empty()) throw std::runtime_error("names of area " + area + " are too long");
    return fallback;
}

std::string NameMaker::TownName(const std::string &area, std::set<std::string> &taken) {
    const NameArea &table = Area(area);
    for (int attempt = 0; attempt < Attempts * 10; ++attempt) {
        std::string town = WithBlanks(Pick(table.townStarts) + Pick(table.townEnds));
        // The length is tested first, so a rejected long name does not enter the set.
        if (town.size() <= 16 && taken.insert(town).second) return town;
    }
    throw std::runtime_error("too few town names in area " + area);
}

ClubNames NameMaker::ClubName(const std::string &area, const std::string &town) {
    const NameArea &table = Area(area);
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        std::string pattern = Fill(Pick(table.clubPatterns), "{town}", town);
        std::size_t bar = pattern.find('|');
        // Without a bar, substr takes the whole pattern as the short name and the full name starts
        // empty. "{town} FC|Football Club {town}" with Norby gives "Norby FC" and "Football Club
        // Norby".
        ClubNames names{pattern.substr(0, bar),
                        bar == std::string::npos ? "" : pattern.substr(bar + 1)};
        if (names.fullName.empty() || names.fullName.size() > 25) names.fullName = names.shortName;
        if (names.shortName.size() <= 25) return names;
    }
    return {town, town};
}

std::string NameMaker::StadiumName(const std::string &area, const std::string &town) {
    const NameArea &table = Area(area);
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        // A surname is drawn even when the pattern has no {surname}, so each attempt uses two
        // draws.
        std::string name = Fill(Fill(Pick(table.stadiumPatterns), "{town}", town), "{surname}",
                                Pick(table.surnames));
        if (name.size() <= 30) return name;
    }
    return town;
}
