/*
 * Fills combos with flag-and-name items that stand for a country or league only by their position.
 * An item number must therefore be translated by the order its combo was filled in.
 */
#include "platform/country_combo.h"

#include "platform/form_style.h"
#include "platform/html_combo_box.h"
#include "platform/shared_pictures.h"
#include "state/countries.h"
#include "state/competition_registry.h"
#include "state/language.h"
#include "state/tables.h"

namespace {
QString CountryItem(int32_t country) {
    // The item is HTML, so the name is escaped to keep characters such as & as plain text.
    return "<img src=\"idx:" + QString::number(country) + "\"> " + CountryNameString(country).toHtmlEscaped();
}
}  // namespace

void FillSortedCountryCombo(HtmlComboBox &combo) {
    combo.clear();
    combo.SetPictures(&CountryFlags());
    for (int i = 0; i < CountryCount; ++i) combo.AddHtmlItem(CountryItem(SortedCountries[i].Country));
}

void FillCountryComboById(HtmlComboBox &combo) {
    combo.clear();
    combo.SetPictures(&CountryFlags());
    for (int country = 0; country < CountryCount; ++country) combo.AddHtmlItem(CountryItem(country));
}

int32_t SortedCountryOfItem(int item) {
    return item >= 0 && item < CountryCount ? SortedCountries[item].Country : -1;
}

int SortedItemOfCountry(int32_t country) {
    // Searched one by one, because SortedCountries is indexed by item and not by country.
    for (int i = 0; i < CountryCount; ++i)
        if (SortedCountries[i].Country == country) return i;
    return -1;
}

void FillLeagueCountryCombo(HtmlComboBox &combo) {
    combo.clear();
    combo.SetPictures(&CountryFlags());
    for (const TLeague &league : Leagues) combo.AddHtmlItem(CountryItem(league.Country));
}

int LeagueItemOfCountry(int32_t country) {
    if (Leagues.empty()) return -1;
    const int league = FindLeagueOfCountry(country);
    // A country without a league falls back to the first one, which exists because the empty table
    // was handled above.
    return league >= 0 ? league : 0;
}
