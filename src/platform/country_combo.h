#pragma once
// The country lists of the team editor's dialogs (the 202 countries in the order of their names in
// the loaded language) and the country choosers of the table screens (the game's leagues), each
// item the country's flag and name.
#include <cstdint>

class HtmlComboBox;

// Fills the combo with the countries in name order (item i stands for SortedCountries[i]).
void FillSortedCountryCombo(HtmlComboBox &combo);
// Fills the combo with the countries in id order (item i stands for country i).
void FillCountryComboById(HtmlComboBox &combo);
// The country id of an item of a name-ordered combo; -1 for no item.
int32_t SortedCountryOfItem(int item);
// The item of a name-ordered combo that stands for a country; -1 when none does.
int SortedItemOfCountry(int32_t country);

// Fills the combo with one item per league of the game, in table order (item i stands for league i).
void FillLeagueCountryCombo(HtmlComboBox &combo);
// The league a table screen opens on: the league of the country, else league 0 (-1 without leagues).
int LeagueItemOfCountry(int32_t country);
