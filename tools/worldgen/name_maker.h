#pragma once
// Invented names for people, towns, clubs and stadiums, drawn from the name tables with Random.
// Person names are kept apart across the whole world as far as the tables allow.
#include <map>
#include <set>
#include <string>
#include <unordered_set>

#include "name_tables.h"

struct ClubNames {
    std::string shortName;  // at most 25 characters
    std::string fullName;  // at most 25 characters
};

class NameMaker {
public:
    explicit NameMaker(const std::map<std::string, NameArea> &areas) : areas_(areas) {}

    // True when the area has a name table.
    bool HasArea(const std::string &area) const { return areas_.count(area) != 0; }
    // A first name and a surname of the area, at most maxLength characters.
    std::string PersonName(const std::string &area, std::size_t maxLength);
    // A town name of the area not yet in `taken`, which it joins.
    std::string TownName(const std::string &area, std::set<std::string> &taken);
    // A club of the town in one of the area's patterns.
    ClubNames ClubName(const std::string &area, const std::string &town);
    // A stadium name of at most 30 characters.
    std::string StadiumName(const std::string &area, const std::string &town);

private:
    const NameArea &Area(const std::string &area) const;

    const std::map<std::string, NameArea> &areas_;
    std::unordered_set<std::string> people_;
};
