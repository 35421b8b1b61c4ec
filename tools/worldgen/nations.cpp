/*
 * Reads the tab-separated nation table into a map by country id and converts hex colours to screen
 * colours. LoadNations skips the lines without data and passes the others through SplitTabs to
 * ParseNation, which checks the field count, the country and the levels.
 */
#include "nations.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "state/countries.h"

namespace {
std::vector<std::string> SplitTabs(const std::string &line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    // getline yields no field after a final tab, so a row whose last column is empty comes out one
    // short and fails the count of 6.
    for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
    return fields;
}

int LevelField(const std::string &text, const std::string &where) {
    int level = std::stoi(text);
    if (level < 1 || level > 25) throw std::runtime_error(where + ": level outside 1..25");
    return level;
}

Nation ParseNation(const std::vector<std::string> &fields, const std::string &where) {
    // Must come first, as the indexes below rely on it.
    if (fields.size() != 6) throw std::runtime_error(where + ": expected 6 fields");
    Nation nation;
    nation.country = std::stoi(fields[0]);
    if (!IsCountryId(nation.country)) throw std::runtime_error(where + ": no such country");
    nation.area = fields[1];
    nation.clubLevel = LevelField(fields[2], where);
    nation.nationalLevel = LevelField(fields[3], where);
    nation.backColour = ColourFromHex(fields[4]);
    nation.textColour = ColourFromHex(fields[5]);
    return nation;
}
}  // namespace

int32_t ColourFromHex(const std::string &hex) {
    // Checking the digits first keeps out signs, blanks and a "0x" prefix, which stoul would
    // accept.
    if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        throw std::runtime_error("not a colour: " + hex);
    uint32_t rgb = static_cast<uint32_t>(std::stoul(hex, nullptr, 16));
    uint32_t red = rgb >> 16, green = (rgb >> 8) & 0xFF, blue = rgb & 0xFF;
    // Red moves to the low byte: "1D3F8F" becomes 0x8F3F1D.
    return static_cast<int32_t>(red | (green << 8) | (blue << 16));
}

std::map<int, Nation> LoadNations(const std::filesystem::path &file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::map<int, Nation> nations;
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before any line is skipped, so messages give the true position in the file.
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (lineNumber == 1 || line.empty() || line[0] == '#') continue;  // the header
        std::string where = file.string() + ":" + std::to_string(lineNumber);
        try {
            Nation nation = ParseNation(SplitTabs(line), where);
            // emplace does not overwrite, so a second row for a country is noticed here.
            if (!nations.emplace(nation.country, nation).second)
                throw std::runtime_error(where + ": country listed twice");
        } catch (const std::invalid_argument &) {
            throw std::runtime_error(where + ": not a number");
        }
    }
    return nations;
}
