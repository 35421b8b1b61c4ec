#pragma once
// The transfer market's player search: every club player who passes a set of filters, in table
// order, and the row the search grid shows for each. Players of national teams and free players
// are never listed.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A band of whole values; whether the bounds belong to it is the filter's rule.
struct ValueBand {
    int64_t Low = 0;
    int64_t High = 0;
};

// The strength bands (bounds included) and age bands (bounds included) of the filter's lists.
constexpr std::array<ValueBand, 4> StrengthBands = {{{1, 10}, {11, 30}, {31, 50}, {51, 101}}};
constexpr ValueBand AnyStrength = {0, 101};
constexpr std::array<ValueBand, 3> AgeBands = {{{0, 25}, {26, 36}, {37, 80}}};
constexpr ValueBand AnyAge = {16, 80};
// The market-value bands in whole units, both bounds excluded: a value on a bound is in neither.
constexpr std::array<ValueBand, 7> MarketValueBands = {{{1'000, 100'000},
                                                          {101'000, 500'000},
                                                          {500'000, 1'000'000},
                                                          {1'000'000, 3'000'000},
                                                          {3'000'001, 5'000'000},
                                                          {5'000'001, 10'000'000},
                                                          {10'000'001, 999'999'999}}};
constexpr ValueBand AnyMarketValue = {1'000, 999'999'999};

// The filter's choices; -1 for "any" in each list.
struct PlayerSearchFilter {
    std::string NamePrefix{};  // Windows-1252; empty for any name
    int32_t StrengthBand = -1;
    int32_t Group = -1;
    int32_t Nationality = -1;
    int32_t AgeBand = -1;
    int32_t ValueBand = -1;
    int32_t Trait1 = -1;
    int32_t Trait2 = -1;
    int32_t ClubCountry = -1;  // only players of clubs of this country; -1 for every country
    bool OnlyForSale = false;
    bool OnlyOfferedForLoan = false;
    bool OnlyStars = false;
};

// The players who pass the filter, in table order.
std::vector<int32_t> SearchPlayers(const PlayerSearchFilter &filter);

struct SearchRowView {
    int32_t Player = 0;
    int32_t Nationality = 0;
    bool Star = false;
    std::u16string Name, Club, Position, Side;
    int32_t Strength = 0, Age = 0;
    std::u16string Salary, Value;
    int64_t ValueUnits = 0;  // the value column sorts by the amount
    std::u16string Traits, TraitsHint;
    bool ForSale = false;
};
SearchRowView DescribeSearchRow(int32_t player);

// The league country the search offers first: country 65's league when there is one, else the
// first league's; -1 without leagues.
int32_t DefaultSearchLeague();
