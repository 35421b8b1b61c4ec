/*
 * Lets editor tests see which files an edit touched, by reading a folder into memory before and
 * after it and comparing the two maps. The remaining helpers find a loaded club and prepare player
 * fields for a command.
 */
#include "support/editor_world.h"

#include <fstream>
#include <sstream>

std::map<std::string, std::string> FolderBytes(const std::filesystem::path &folder) {
    std::map<std::string, std::string> bytes;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        // Binary mode stops line-end translation on Windows, which could hide a changed byte.
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // Relative paths with forward slashes give the same keys on every platform. An empty file
        // still gets an entry, so its creation or removal is noticed.
        bytes[std::filesystem::relative(entry.path(), folder).generic_string()] = text.str();
    }
    return bytes;
}

// The result works as a set: unchanged paths are absent and the stored value is true. The first
// loop finds edited and new files, the second those that were deleted.
std::map<std::string, bool> ChangedFiles(const std::map<std::string, std::string> &before,
                                         const std::map<std::string, std::string> &after) {
    std::map<std::string, bool> changed;
    for (const auto &[name, bytes] : after) {
        auto old = before.find(name);
        if (old == before.end() || old->second != bytes) changed[name] = true;
    }
    for (const auto &[name, bytes] : before)
        if (!after.count(name)) changed[name] = true;
    return changed;
}

// The comparison is exact, including letter case, and the first match wins.
int32_t ClubOfFile(const EditorTables &tables, const std::string &fileName) {
    for (std::size_t c = 0; c < tables.Clubs.size(); ++c)
        if (tables.Clubs[c].FileName == fileName) return static_cast<int32_t>(c);
    return -1;
}

PlayerFields Outfielder(std::u16string name, int32_t nationality, int32_t position) {
    PlayerFields fields;
    fields.Name = std::move(name);
    fields.Position = position;
    fields.Characteristic1 = 6;
    fields.Characteristic2 = 7;
    fields.Age = 27;
    fields.Nationality = nationality;
    return fields;
}
