/*
 * Reads the crest list line by line, splits each line at its tabs and checks every field before an
 * entry is accepted. The first bad line ends the reading and drops the entries gathered so far, so
 * a caller gets the whole list or nothing. The error text is set only on failure.
 */
#include "crest_manifest.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "state/paths.h"

namespace {

// A trailing tab adds no empty field, so a club line that ends right after the tab has five fields
// and is refused.
std::vector<std::string> SplitTabs(const std::string &line) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream stream(line);
    while (std::getline(stream, field, '\t')) fields.push_back(field);
    return fields;
}

// Takes "#1A2B3C" and "1A2B3C" alike. Comparing the end pointer refuses "12345G", where parsing
// stops before the G.
bool ParseHexColour(std::string text, uint32_t &out) {
    if (!text.empty() && text[0] == '#') text.erase(0, 1);
    if (text.size() != 6) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out, 16);
    return error == std::errc() && end == text.data() + text.size();
}

bool ParseCountry(const std::string &text, int &out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && out >= 0 && out <= 201;
}

std::optional<CrestEntry> ParseLine(const std::string &line) {
    const std::vector<std::string> fields = SplitTabs(line);
    if (fields.size() < 5) return std::nullopt;
    CrestEntry entry;
    entry.name = fields[0];
    entry.national = fields[1] == "national";
    const bool kindKnown = entry.national || fields[1] == "club";
    if (!IsSafeFileName(entry.name) || !kindKnown || !ParseHexColour(fields[2], entry.back) ||
        !ParseHexColour(fields[3], entry.text) || !ParseCountry(fields[4], entry.country))
        return std::nullopt;
    // A club's crest needs the name its initials come from; a national crest has none.
    const std::size_t expected = entry.national ? 5 : 6;
    // Exact count: a national line with a sixth field is as wrong as a club line without one.
    if (fields.size() != expected) return std::nullopt;
    if (!entry.national) {
        entry.teamName = fields[5];
        if (entry.teamName.find_first_not_of(' ') == std::string::npos) return std::nullopt;
    }
    return entry;
}

}  // namespace

std::optional<std::vector<CrestEntry>> ReadCrestManifest(const std::string &path, std::string &error) {
    std::ifstream file(path);
    if (!file) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::vector<CrestEntry> entries;
    std::string line;
    // Skipped empty lines are counted too, so the number in the message matches the file.
    for (int number = 1; std::getline(file, line); ++number) {
        // Has to precede the empty test, or a blank line ending in "\r\n" would be taken for a bad
        // one.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::optional<CrestEntry> entry = ParseLine(line);
        if (!entry) {
            error = path + ":" + std::to_string(number) + ": not a crest line: " + line;
            return std::nullopt;
        }
        entries.push_back(*entry);
    }
    return entries;
}
