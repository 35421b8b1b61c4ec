/*
 * Loads the name tables of a folder into a map keyed by file name without its extension. LoadArea
 * reads a file line by line: a bracketed line selects the list that the following lines are added
 * to, and RequireLists then checks that no list stayed empty. The first unusable line or file
 * throws, so a returned map holds complete areas.
 */
#include "name_tables.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "state/codepage.h"

namespace {
// Also drops the '\r' that a file with Windows line ends leaves on each line. A line of blanks
// gives "".
std::string Trim(const std::string &text) {
    std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    std::size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Returns a pointer into the given area, valid while that object stays in place, or null for an
// unknown name.
std::vector<std::string> *SectionList(NameArea &area, const std::string &section) {
    if (section == "first") return &area.firstNames;
    if (section == "surname") return &area.surnames;
    if (section == "town-start") return &area.townStarts;
    if (section == "town-end") return &area.townEnds;
    if (section == "club") return &area.clubPatterns;
    if (section == "stadium") return &area.stadiumPatterns;
    return nullptr;
}

void RequireLists(const NameArea &area, const std::filesystem::path &file) {
    const std::vector<std::string> *lists[] = {&area.firstNames,   &area.surnames,
                                               &area.townStarts,   &area.townEnds,
                                               &area.clubPatterns, &area.stadiumPatterns};
    for (const auto *list : lists)
        if (list->empty())
            throw std::runtime_error(file.string() + ": a section is empty or missing");
}

NameArea LoadArea(const std::filesystem::path &file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    NameArea area;
    // Null while no section is open, which makes stray text an error.
    std::vector<std::string> *list = nullptr;
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        std::string text = Trim(line);
        if (text.empty() || text[0] == '#') continue;
        std::string where = file.string() + ":" + std::to_string(lineNumber);
        // This is a switch without entries, so it must be tested before the general bracket case,
        // where SectionList would not know it. It closes the current section: names after it need
        // a new heading.
        if (text == "[family-name-first]") {
            area.familyNameFirst = true;
            list = nullptr;
        } else if (text.front() == '[' && text.back() == ']') {
            // A heading may come again later in the file; its lines are then added to the same
            // list.
            list = SectionList(area, text.substr(1, text.size() - 2));
            if (!list) throw std::runtime_error(where + ": unknown section " + text);
        } else if (!list) {
            throw std::runtime_error(where + ": text outside a section");
        } else {
            std::string bytes = Utf8ToCp1252(text);
            // The team files hold Windows-1252 only; a letter outside it would turn into '?'.
            if (std::count(bytes.begin(), bytes.end(), '?') !=
                std::count(text.begin(), text.end(), '?'))
                throw std::runtime_error(where + ": a letter outside Windows-1252");
            list->push_back(bytes);
        }
    }
    RequireLists(area, file);
    return area;
}
}  // namespace

std::map<std::string, NameArea> LoadNameAreas(const std::filesystem::path &folder) {
    std::vector<std::filesystem::path> files;
    for (const auto &entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    // Directory order is unspecified; sorting makes the same bad file the first one reported on
    // each run.
    std::sort(files.begin(), files.end());
    std::map<std::string, NameArea> areas;
    for (const auto &file : files) areas[file.stem().string()] = LoadArea(file);
    if (areas.empty()) throw std::runtime_error("no name tables in " + folder.string());
    return areas;
}
