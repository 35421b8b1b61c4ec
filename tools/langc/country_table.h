#pragma once
// The country table data/countries.tsv: a header line naming the columns (id, portuguese, english,
// zone, in any order), then one row per country id 0..201, UTF-8, tab-separated.
#include <string>
#include <string_view>
#include <vector>

inline constexpr int CountryCount = 202;

// The names in column `column` (for example "english"), indexed by country id. Throws
// std::runtime_error when the column is missing, an id is outside 0..201, missing or repeated, or a
// name is empty.
std::vector<std::string> ReadCountryNames(std::string_view table, std::string_view column);
