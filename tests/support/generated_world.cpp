/*
 * Switches the data root to the compiled-in game folder and turns the club files scanned there
 * into settings for a new game. A GeneratedWorldRoot is held first, then country ids come from
 * OfferedCountries, club files from ChoosableClubFiles, and SettingsFor joins both. The country
 * and club choices each run ScanClubFiles afresh.
 */
#include "support/generated_world.h"

#include "season/new_game_lists.h"
#include "state/codepage.h"
#include "state/paths.h"

// previous_ is initialised before the body runs, so it keeps the old root and nested objects
// unwind correctly.
GeneratedWorldRoot::GeneratedWorldRoot() : previous_(DataRoot()) { SetDataRoot(GeneratedWorldFolder()); }
GeneratedWorldRoot::~GeneratedWorldRoot() { SetDataRoot(previous_); }

std::filesystem::path GeneratedWorldFolder() { return QUORVANEL_GAME_DIR; }

std::vector<int32_t> OfferedCountries() {
    std::vector<int32_t> countries;
    for (const OfferedCountry &offered : ScanClubFiles().Offered) countries.push_back(offered.Country);
    return countries;
}

NewGameSettings SettingsFor(const std::vector<int32_t> &countries, int32_t leagueFormat,
                            const std::vector<std::string> &coachClubFiles) {
    NewGameSettings settings;
    settings.Countries = countries;
    settings.LeagueFormat = leagueFormat;
    settings.HumanCount = static_cast<int32_t>(coachClubFiles.size());
    int k = 0;
    for (const std::string &file : coachClubFiles) {
        HumanCoachChoice coach;
        coach.ClubFile = file;
        coach.Name = u"Coach " + Utf8ToUtf16(std::to_string(++k));
        settings.Coaches.push_back(coach);
    }
    return settings;
}

std::vector<std::string> ChoosableClubFiles(const std::vector<int32_t> &countries, int count) {
    // The returned offer is dropped; the loop below reads ScannedClubHeaders and ScannedClubFiles,
    // which are matched by index.
    ScanClubFiles();
    std::vector<std::vector<std::string>> byCountry(countries.size());
    for (std::size_t i = 0; i < ScannedClubHeaders.size(); ++i) {
        const TClubHeader &header = ScannedClubHeaders[i];
        for (std::size_t c = 0; c < countries.size(); ++c)
            if (header.Country == countries[c] && header.Valid != 0 && !header.ShortName.empty())
                byCountry[c].push_back(ScannedClubFiles[i]);
    }
    std::vector<std::string> files;
    // Round r takes club r of each country: lists of 3 and 1 clubs with a count of 3 give A0, B0,
    // A1.
    for (std::size_t round = 0; static_cast<int>(files.size()) < count; ++round) {
        bool any = false;
        for (const auto &list : byCountry)
            if (round < list.size() && static_cast<int>(files.size()) < count) {
                files.push_back(list[round]);
                any = true;
            }
        // A round that adds nothing means the lists are used up. Without this stop a count above
        // the supply would loop forever; the caller gets a shorter list instead.
        if (!any) break;
    }
    return files;
}
