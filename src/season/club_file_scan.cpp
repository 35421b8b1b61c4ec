// The settings screen's scan: which countries have enough club files to form a league.
#include <array>

#include "season/new_game.h"
#include "season/new_game_lists.h"
#include "state/club_file.h"
#include "state/codepage.h"
#include "state/countries.h"
#include "state/folder_listing.h"
#include "state/paths.h"

ClubFileScan ScanClubFiles() {
    ClearNewGameLists();
    ClubFileScan scan;
    std::array<int32_t, CountryCount> validCounts{};
    const std::filesystem::path folder = DataPath("teams");
    for (const std::string &name : ListFilesByName(folder, ".tmz")) {
        const ClubFileRead read = ReadClubFile(folder / name);
        if (!read) {
            ++scan.Skipped;
            continue;
        }
        TClubHeader header = read.record.Header;
        // The header remembers the file it came from, whatever name the editor gave it inside.
        header.FileName.assign(Utf8ToCp1252(name));
        ScannedClubHeaders.push_back(header);
        ScannedClubFiles.push_back(name);
        if (header.Valid != 0 && header.FormatTag == TeamFormatTag && IsCountryId(header.Country))
            ++validCounts[header.Country];
    }
    for (int country = 0; country < CountryCount; ++country)
        if (validCounts[static_cast<std::size_t>(country)] >= MinimumClubFiles)
            scan.Offered.push_back({country, validCounts[static_cast<std::size_t>(country)]});
    return scan;
}
