/*
 * Holds the game's fixed tables and answers which country hosts a national-team tournament and
 * which cities are its venues. Number tables are constants. Name tables are kept here as UTF-8
 * sources, and InitFixedTables converts them to Windows-1252 into the mutable tables that the rest
 * of the game reads, so it has to run before any name is used. HostCountry and VenueCity pick a
 * table by tournament kind (7, 8 or 9) and then a host row, which makes the row order of the
 * country tables and the city tables one shared rule.
 */
#include "state/fixed_tables.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include "state/codepage.h"

// These start as empty strings, so a read before InitFixedTables gives an empty name and no error.
ZeroBased<ZeroBased<std::string, 5>, 5> RoleNames;
ZeroBased<std::string, 27> StateAdjectives;
OneBased<OneBased<std::string, 8>, 11> HostCities;
ZeroBased<std::string, 28> SouthAmericanHostCities;
ZeroBased<std::string, 28> EuropeanHostCities;
ZeroBased<arbitro_, 42> Referees;

// Parallel to StateAdjectiveSource: index 18 is "RJ" here and "Carioca" there, so both lists must
// change together.
const ZeroBased<std::string_view, 27> StateCodes{{{
    "AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
    "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"}}};

// Row n here and row n of HostCitySource describe the same host: row 2 is country 29 with Rio de
// Janeiro and its other seven cities. Moving a row in one table alone would put a tournament in
// another country's cities.
const OneBased<int32_t, 11> HostCountries{{{1, 29, 97, 11, 65, 131, 104, 154, 107, 72, 3}}};
const OneBased<int32_t, 7> SouthAmericanHosts{{{11, 26, 42, 195, 150, 29, 46}}};
const OneBased<int32_t, 7> EuropeanHosts{{{152, 104, 97, 3, 65, 154, 72}}};

// Screen colour values, blue in the high byte.
const OneBased<Colour, 5> ZoneColors{{{0xFFFFFF, 0xFF9E3E, 0x68E9FB, 0xC0DCC0, 0x6F6FFF}}};

// A permutation: each code 1..25 stands here exactly once, with code 9 in second place and code 2
// in ninth. A repeated code would push another one out of the list.
const OneBased<int32_t, 25> PositionDisplayOrder{{{
    1, 9, 3, 4, 5, 6, 7, 8, 2, 17, 13, 12, 11, 16, 15, 14, 10, 25, 21, 20, 19, 24, 23, 22, 18}}};
const ZeroBased<int32_t, 5> RatingPositionCodes{{{1, 2, 7, 15, 23}}};
const ZeroBased<int32_t, 12> LanguageIds{{{57, 31, 3, 97, 65, 11, 72, 104, 152, 154, 160, 192}}};

// One row per division from 0, one column per sector from 1: division 1, sector 4 is 80. Divisions
// 0 and 4 differ only in the last sector, 25 against 30.
const TicketPriceTable DivisionTicketPrices{{{
    TicketPriceRow{{{3, 12, 15, 25}}},
    TicketPriceRow{{{10, 15, 25, 80}}},
    TicketPriceRow{{{7, 13, 20, 70}}},
    TicketPriceRow{{{5, 12, 17, 40}}},
    TicketPriceRow{{{3, 12, 15, 30}}}}}};

namespace {
// The sources of the 8-bit name tables, written in UTF-8 and converted once by InitFixedTables.
// Some spellings look odd ("Notthingam", "Bourdeaux", "Varsaw"); they are the names the game shows.
using Names = std::string_view;

// The "n/a" and empty entries keep every row five long, so that the column stays equal to the role
// number.
constexpr Names RoleSource[5][5] = {
    {"Normal", "Normal", "Normal", "Normal", ""},
    {"Defensivo", "Ofensivo", "Ala", "n/a", ""},
    {"Normal", "Líbero", "Normal", "n/a", ""},
    {"Volante", "Ofensivo", "Ala", "n/a", ""},
    {"Recuado", "Pelo meio", "Pela ponta", "n/a", ""}};

constexpr Names StateAdjectiveSource[27] = {
    "Acreano", "Alagoano", "Amazonense", "Amapaense", "Baiano", "Cearense", "Brasiliense",
    "Capixaba", "Goiano", "Maranhense", "Mineiro", "Sul-matogrossense", "Matogrossense",
    "Paraense", "Paraibano", "Pernambucano", "Piauiense", "Paranaense", "Carioca", "Potiguar",
    "Rondonense", "Roraimense", "Gaúcho", "Catarinense", "Sergipano", "Paulista", "Tocantinense"};

// Rows follow HostCountries. FillRows copies by position, so source row 0 becomes HostCities[1].
constexpr Names HostCitySource[11][8] = {
    {"Johannesburg", "Port Elizabeth", "Durban", "Cape Town", "Pretoria", "Rustenburg",
     "Nelspruit", "Bloemfontein"},
    {"Rio de Janeiro", "São Paulo", "Belo Horizonte", "Curitiba", "Salvador", "Porto Alegre",
     "Belém", "Goiânia"},
    {"Londres", "Liverpool", "Manchester", "Notthingam", "Leeds", "Coventry", "Sheffield",
     "Bristol"},
    {"Buenos Aires", "Córdoba", "Mar del Plata", "Mendoza", "Rosário", "La Plata", "Santa Fé",
     "Almagro"},
    {"Madrid", "Sevilha", "Valencia", "Vigo", "Málaga", "Valladolid", "Barcelona", "Gijón"},
    {"Cid. México", "Guadalajara", "Monterrey", "Laguna", "Puebla", "León", "Irapuato",
     "Queretaro"},
    {"Roma", "Milano", "Torino", "Bologna", "Cagliari", "Genova", "Firenze", "Udine"},
    {"Lisboa", "Porto", "Coimbra", "Setúbal", "Aveiro", "Faro", "Braga", "Viseu"},
    {"Yokohama", "Osaka", "Kobe", "Oita", "Tokio", "Shizuoka", "Niigata", "Sapporo"},
    {"Paris", "Marseille", "Auxerre", "Lyon", "Nantes", "Nice", "Bourdeaux", "Montpellier"},
    {"Berlin", "Munich", "Hamburg", "Dortmund", "Frankfurt", "Hannover", "Leipzig", "Nuremberg"}};

// Four venues per host, in the order of `SouthAmericanHosts` and `EuropeanHosts`.
constexpr Names SouthAmericanCitySource[28] = {
    "Buenos Aires", "Córdoba", "Mar del Plata", "Rosário",
    "La Paz", "Santa Cruz", "Sucre", "Potosí",
    "Santiago", "Vinã del Mar", "Valparaíso", "Concepción",
    "Montevidéu", "Salto", "Las Piedras", "Maldonado",
    "Assunción", "Ciudad del Este", "San Lorenzo", "Lambare",
    "São Paulo", "Rio de Janeiro", "Belo Horizonte", "Porto Alegre",
    "Bogotá", "Cali", "Medellin", "Barranquilla"};

// Spellings are separate from HostCitySource: the same city is "Londres" for kind 7 and "London"
// for kind 9.
constexpr Names EuropeanCitySource[28] = {
    "Varsaw", "Poznán", "Cracow", "Chorzów",
    "Roma", "Milan", "Napoles", "Turim",
    "London", "Manchester", "Leeds", "Liverpool",
    "Berlim", "Munique", "Dortmund", "Frankfurt",
    "Madrid", "Sevilha", "Barcelona", "Gijón",
    "Lisboa", "Porto", "Aveiro", "Coimbra",
    "Paris", "Marseille", "Lyon", "Nantes"};

// The country is left out because FillReferees gives one country to a whole list.
struct RefereeSource {
    Names name;
    int32_t rating;
    int32_t secondRating;
};

// The same country number as row 2 of HostCountries and row 6 of SouthAmericanHosts.
constexpr int32_t HomeRefereeCountry = 29;
// Shared by all 17 international referees, so their country number does not tell them apart.
constexpr int32_t InternationalRefereeCountry = 1;

// Referee numbers 1..25, in number order.
constexpr RefereeSource HomeReferees[25] = {
    {"Anselmo Vidigal", 3, 3},       {"Rogério Bastiani", 3, 3},     {"Teodoro Maciel", 3, 4},
    {"Caio Penteado", 3, 5},         {"Otávio Brandão Leme", 4, 4},  {"Gilberto Farias Neto", 5, 2},
    {"Valdir Quintela", 5, 4},       {"Moacir Tavares", 5, 5},       {"Juvenal Prado", 4, 3},
    {"Everaldo Cunha Lins", 5, 3},   {"Heitor Mascarenhas", 3, 3},   {"Lauro Pimentel", 3, 5},
    {"Nélson Aragão", 3, 5},         {"Fabrício Torquato", 3, 5},    {"Jurandir Meireles", 3, 2},
    {"Silvério Antunes", 3, 4},      {"Adalberto Queiroz", 4, 4},    {"Cláudio Serafim", 5, 4},
    {"Wanderlei Bittencourt", 3, 3}, {"Ivo Damasceno", 5, 3},        {"Hamilton Vasconcelos", 5, 5},
    {"Osmar Figueiró", 3, 5},        {"Arlindo Calheiros", 3, 2},    {"Tarcísio Bragança", 5, 4},
    {"Euclides Monteiro Paiva", 4, 4}};

// Referee numbers 26..42, in number order.
constexpr RefereeSource InternationalReferees[17] = {
    {"Henrik Vesterlund", 5, 4},     {"Matteo Guarnaccia", 4, 2},    {"Ignacio Berrocal Sáez", 5, 3},
    {"Pieter van Haaften", 5, 3},    {"Florian Achleitner", 5, 3},   {"Julien Marchetaud", 5, 5},
    {"Gareth Pennington", 4, 5},     {"Sebastián Irigoyen", 5, 4},   {"Esteban Quiñones Rivas", 5, 4},
    {"Nuno Ferraz Vilela", 5, 3},    {"Kenji Tsurumaki", 4, 4},      {"Aksel Brekkestad", 5, 4},
    {"Tomasz Wielgosz", 4, 4},       {"Mehmet Karaburun", 4, 5},     {"Declan Fitzmaurice", 4, 5},
    {"Kwabena Asante-Ofori", 4, 5},  {"Lukas Wendelstein", 4, 2}};

// Guards the total only. Moving a referee from one list to the other still compiles but shifts the
// border between numbers 25 and 26.
static_assert(std::size(HomeReferees) + std::size(InternationalReferees) == 42);

template <typename Source, typename Table>
void FillNames(Table &table, const Source &utf8) {
    // The copy stops at the end of the source, so the table needs at least as many elements as the
    // source has.
    std::transform(std::begin(utf8), std::end(utf8), table.begin(),
                   [](Names name) { return Utf8ToCp1252(name); });
}

template <typename Source, typename Table>
void FillRows(Table &table, const Source &utf8Rows) {
    // Walking by iterator instead of by index lets one template fill both the table numbered from
    // 0 (RoleNames) and the one numbered from 1 (HostCities).
    auto row = table.begin();
    for (const auto &source : utf8Rows) FillNames(*row++, source);
}

void FillReferees() {
    int entry = 0;
    // The counter is captured by reference, so the second loop goes on where the first stopped:
    // the first international referee lands in entry 25, which is number 26.
    auto add = [&entry](const RefereeSource &source, int32_t country) {
        Referees[entry++] = {Utf8ToCp1252(source.name), source.rating, source.secondRating, country};
    };
    for (const auto &source : HomeReferees) add(source, HomeRefereeCountry);
    for (const auto &source : InternationalReferees) add(source, InternationalRefereeCountry);
}

// Kind 7 is refused here because its hosts have eight venues in a nested table, which VenueCity
// reads before it gets this far.
const ZeroBased<std::string, 28> &ContinentalHostCities(int kind) {
    if (kind == 8) return SouthAmericanHostCities;
    if (kind == 9) return EuropeanHostCities;
    throw std::out_of_range("no four-venue host list for kind " + std::to_string(kind));
}
}  // namespace

// Every element is assigned from a constant source, never appended, which is why a second run
// leaves the same contents.
void InitFixedTables() {
    FillRows(RoleNames, RoleSource);
    FillNames(StateAdjectives, StateAdjectiveSource);
    FillRows(HostCities, HostCitySource);
    FillNames(SouthAmericanHostCities, SouthAmericanCitySource);
    FillNames(EuropeanHostCities, EuropeanCitySource);
    FillReferees();
}

// Rows run 1..11 for kind 7 but 1..7 for kinds 8 and 9. HostCountry(8, 6) gives 29.
int32_t HostCountry(int kind, int hostIndex) {
    if (kind == 7) return HostCountries[hostIndex];
    if (kind == 8) return SouthAmericanHosts[hostIndex];
    if (kind == 9) return EuropeanHosts[hostIndex];
    throw std::out_of_range("no host table for kind " + std::to_string(kind));
}

// Returns a reference into the tables, not a copy. For kind 7 the two nested lookups check host
// and city by themselves; the flat lists of kinds 8 and 9 need the explicit test below.
const std::string &VenueCity(int kind, int hostIndex, int city) {
    if (kind == 7) return HostCities[hostIndex][city];
    const auto &cities = ContinentalHostCities(kind);
    // Checked here: city 5 of one host would otherwise silently be city 1 of the next.
    if (city < 1 || city > 4 || !OneBased<int32_t, 7>::InRange(hostIndex))
        throw std::out_of_range("venue " + std::to_string(city) + " of host " +
                                std::to_string(hostIndex) + " outside 1..4 of 1..7");
    // Kind 9, host 3, city 2 gives 4 * 2 + 2 - 1 = 9, "Manchester". The largest allowed pair, host
    // 7 and city 4, gives 27, the last entry.
    return cities[4 * (hostIndex - 1) + city - 1];
}
