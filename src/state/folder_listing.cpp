/*
 * Scans one folder, not its subfolders, and sorts the matching names on a folded key computed once
 * per file.
 */
#include "state/folder_listing.h"

#include <algorithm>
#include <system_error>

#include "state/ascii_case.h"

namespace {
std::string Folded(std::string_view text) {
    std::string folded(text);
    for (char &c : folded) c = LowerAscii(c);
    return folded;
}

bool HasExtension(std::string_view name, std::string_view extension) {
    // Strictly longer, so a file named just ".tmz" is not listed.
    return name.size() > extension.size() &&
           EqualsIgnoringAsciiCase(name.substr(name.size() - extension.size()), extension);
}
}  // namespace

std::vector<std::string> ListFilesByName(const std::filesystem::path &folder, std::string_view extension) {
    struct Entry {
        std::string folded;
        std::string name;
    };
    std::vector<Entry> entries;
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error), end;
    // An error midway ends the scan, and the names found so far are still returned.
    for (; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        std::error_code kindError;
        // Braces evaluate left to right, so Folded reads the name before it is moved away.
        if (HasExtension(name, extension) && it->is_regular_file(kindError))
            entries.push_back({Folded(name), std::move(name)});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        // "A.tmz" comes before "a.tmz".
        return a.folded != b.folded ? a.folded < b.folded : a.name < b.name;
    });
    std::vector<std::string> names;
    names.reserve(entries.size());
    for (Entry &entry : entries) names.push_back(std::move(entry.name));
    return names;
}
