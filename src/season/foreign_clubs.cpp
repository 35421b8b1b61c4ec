// The foreign clubs of a new game: the strongest clubs of fixed countries that were not chosen. They
// have no league and play the continental cups and the club world tournament.
#include <filesystem>
#include <vector>

#include "season/country_lists.h"
#include "season/new_game_lists.h"
#include "season/world_build_steps.h"
#include "state/competition_registry.h"
#include "state/paths.h"
#include "state/record_sort.h"
#include "state/tables.h"

namespace {
// The game state's lists have rows for positions up to 38 and counts up to position 44; the clubs
// of later positions are loaded all the same.
constexpr int ListedPositions = 38, CountedPositions = 44, ListSlots = 20;

struct ForeignScanRow {
    int32_t Level = 0;
    int32_t Country = 0;
    int32_t Scanned = 0;  // index into ScannedClubHeaders
};

// Strongest first, then by smaller country id; the rest as the sort leaves it.
std::vector<ForeignScanRow> SortedScan() {
    std::vector<ForeignScanRow> rows;
    rows.reserve(ScannedClubHeaders.size());
    for (std::size_t i = 0; i < ScannedClubHeaders.size(); ++i)
        rows.push_back({ScannedClubHeaders[i].Level, ScannedClubHeaders[i].Country, static_cast<int32_t>(i)});
    SortRecords(rows, [](const ForeignScanRow &a, const ForeignScanRow &b) {
        if (a.Level != b.Level) return CompareDescending(a.Level, b.Level);
        return CompareAscending(a.Country, b.Country);
    });
    return rows;
}

bool IsTakenAsForeign(const TClubHeader &header, const std::string &file) {
    std::error_code error;
    return header.Valid != 0 && header.FormatTag == TeamFormatTag &&
           std::filesystem::is_regular_file(DataPath("teams") / file, error);
}

void AppendForeignClub(std::size_t scanned, int position) {
    const TClubHeader &header = ScannedClubHeaders[scanned];
    TTeam club{};
    club.Name.assign(header.ShortName.view());
    club.Country = header.Country;
    Teams.push_back(club);
    ClubFileNames.push_back(ScannedClubFiles[scanned]);
    ++GameState.ForeignClubCount;
    const int32_t team = static_cast<int32_t>(Teams.size()) - 1;
    if (position <= CountedPositions) {
        const int32_t count = ++GameState.ForeignClubCounts[position];
        if (position <= ListedPositions && count <= ListSlots) GameState.ForeignClubLists[position][count] = team;
    }
}
}  // namespace

void LoadForeignClubs() {
    for (auto &row : GameState.ForeignClubLists)
        for (int32_t &team : row) team = -1;
    const std::vector<ForeignScanRow> sorted = SortedScan();
    for (int position = 1; position <= ForeignCountries.Count; ++position) {
        const int32_t country = ForeignCountries[position];
        if (FindLeagueOfCountry(country) != -1) continue;
        const int quota = ForeignClubQuota(position);
        int taken = 0;
        for (const ForeignScanRow &row : sorted) {
            if (taken == quota) break;
            const auto scanned = static_cast<std::size_t>(row.Scanned);
            if (row.Country != country || !IsTakenAsForeign(ScannedClubHeaders[scanned], ScannedClubFiles[scanned]))
                continue;
            AppendForeignClub(scanned, position);
            ++taken;
        }
    }
}
