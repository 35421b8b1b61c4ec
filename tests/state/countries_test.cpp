/*
 * Compares the country table in data/countries.tsv with the tables built into the program, so that
 * the two can't drift apart. The file is parsed afresh in each test that needs it, and its rows
 * are then indexed by country id, which works only while row position and id agree. The remaining
 * tests look at the built-in tables alone: how many countries each zone holds, and which quota
 * goes with a position in the list of foreign countries.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "season/country_lists.h"
#include "state/countries.h"

namespace {
// One line of the file, with its fields in column order.
struct CountryRow {
    int id;
    std::string portuguese, english;
    int zone;
};

// Hands the first line back through header and returns the rest as rows. A file that can't be
// opened gives an empty header and no rows, which the callers' checks on the row count turn into a
// failure.
std::vector<CountryRow> ReadCountryTable(std::string &header) {
    // The path starts from a folder fixed at compile time, so the test doesn't depend on the
    // directory it is run from.
    std::ifstream in(std::string(QUORVANEL_SOURCE_DIR) + "/data/countries.tsv");
    std::getline(in, header);
    std::vector<CountryRow> rows;
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        CountryRow row;
        std::string id, zone;
        std::getline(fields, id, '\t');
        std::getline(fields, row.portuguese, '\t');
        std::getline(fields, row.english, '\t');
        // The last column has no tab after it, so this reads to the end of the line.
        std::getline(fields, zone);
        // std::stoi throws when there is no number to read, so a blank or malformed line fails the
        // test instead of adding a row with a made-up id.
        row.id = std::stoi(id);
        row.zone = std::stoi(zone);
        rows.push_back(row);
    }
    return rows;
}
}  // namespace

TEST(Countries, TableFileMatchesTheCoreTable) {
    std::string header;
    std::vector<CountryRow> rows = ReadCountryTable(header);
    EXPECT_EQ(header, "id\tportuguese\tenglish\tzone");
    // Must stop the test on a mismatch, since the loop below indexes rows by every id up to
    // CountryCount.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(CountryCount));
    std::set<std::string> names;
    for (int id = 0; id < CountryCount; ++id) {
        EXPECT_EQ(rows[id].id, id);
        EXPECT_EQ(rows[id].zone, CountryZoneCodes[id]) << rows[id].english;
        EXPECT_FALSE(rows[id].english.empty());
        // insert reports false for a name already in the set, so this catches two countries that
        // share a Portuguese name.
        EXPECT_TRUE(names.insert(rows[id].portuguese).second) << rows[id].portuguese;
    }
}

TEST(Countries, NamedCountriesSitOnTheirIds) {
    std::string header;
    std::vector<CountryRow> rows = ReadCountryTable(header);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(CountryCount));
    // Ids that the game's rules name: languages, hosts, host venues, the fixed groups and lists.
    std::map<int, std::string> named = {{0, "Afeganistão"},     {1, "África do Sul"},
                                        {2, "Albânia"},         {3, "Alemanha"},
                                        {10, "Argélia"},        {11, "Argentina"},
                                        {14, "Austrália"},      {21, "Bélgica"},
                                        {26, "Bolívia"},        {29, "Brasil"},
                                        {31, "Bulgária"},       {36, "Camarões"},
                                        {38, "Canadá"},         {42, "Chile"},
                                        {46, "Colômbia"},       {48, "Coreia do Norte"},
                                        {49, "Coreia do Sul"},  {50, "Costa do Marfim"},
                                        {51, "Costa Rica"},     {54, "Dinamarca"},
                                        {57, "Egito"},          {60, "Equador"},
                                        {63, "Eslováquia"},     {64, "Eslovênia"},
                                        {65, "Espanha"},        {68, "EUA"},
                                        {72, "França"},         {75, "Gana"},
                                        {78, "Grécia"},         {85, "Holanda"},
                                        {86, "Honduras"},       {97, "Inglaterra"},
                                        {100, "Irlanda"},       {104, "Itália"},
                                        {107, "Japão"},         {129, "Marrocos"},
                                        {131, "México"},        {141, "Nigéria"},
                                        {143, "Nova Zelândia"}, {150, "Paraguai"},
                                        {151, "Peru"},          {152, "Polônia"},
                                        {154, "Portugal"},      {159, "República Tcheca"},
                                        {160, "Romênia"},       {162, "Rússia"},
                                        {171, "Sérvia"},        {179, "Suécia"},
                                        {180, "Suíça"},         {190, "Tunísia"},
                                        {192, "Turquia"},       {193, "Ucrânia"},
                                        {195, "Uruguai"},       {198, "Venezuela"}};
    // Names are compared byte for byte, accents included, so the data file and this source must
    // use the same encoding.
    for (const auto &[id, name] : named) EXPECT_EQ(rows[id].portuguese, name) << id;
}

TEST(Countries, ZonesHoldTheirCountsAndTheSouthAmericanTen) {
    std::map<int, int> perZone;
    for (uint8_t zone : CountryZoneCodes) ++perZone[zone];
    // Comparing whole maps also catches a code outside 0 to 5, which would add a key. The counts
    // sum to 202.
    EXPECT_EQ(perZone, (std::map<int, int>{{0, 55}, {1, 11}, {2, 50}, {3, 45}, {4, 34}, {5, 7}}));
    for (int country : SouthAmericanZoneCountries) EXPECT_EQ(CountryZoneCodes[country], 1);
    for (int country : EuropeanZoneCountries) EXPECT_EQ(CountryZoneCodes[country], 0);
    EXPECT_FALSE(IsCountryId(NoCountry));
    // Id 0 is a real country, so zero can't be used to mean that there is none; NoCountry does
    // that.
    EXPECT_TRUE(IsCountryId(0));
}

TEST(Countries, ForeignQuotasByListPosition) {
    // The quota depends on the position in the list, not on the country id. The checks sit on the
    // edges of the steps: 14 at position 1, 12 from 2 to 11, and 10 from 12 to 53.
    EXPECT_EQ(ForeignCountries[1], 29);
    EXPECT_EQ(ForeignClubQuota(1), 14);
    EXPECT_EQ(ForeignClubQuota(2), 12);
    EXPECT_EQ(ForeignClubQuota(11), 12);
    EXPECT_EQ(ForeignClubQuota(12), 10);
    EXPECT_EQ(ForeignClubQuota(53), 10);
    // A set drops repeats, so its size counts the different countries in the list.
    std::set<int> distinct(ForeignCountries.begin(), ForeignCountries.end());
    EXPECT_EQ(distinct.size(), 53u);
}
