/*
 * Scans the player table once against a prepared filter and turns single hits into display rows.
 * SearchPlayers first resolves the band choices into bounds, converting the value bounds to fixed
 * point one time, then lets Fits decide on each player. It returns indexes, so the texts of a row
 * are built only when DescribeSearchRow is asked for them.
 */
#include "club/player_search.h"

#include "club/club_rows.h"
#include "club/name_filter.h"
#include "state/codepage.h"
#include "state/competition_registry.h"
#include "state/language.h"
#include "state/money.h"
#include "state/tables.h"
#include "state/text_format.h"

namespace {
constexpr int32_t PreferredSearchCountry = 65;
constexpr int32_t OfferedForLoan = 1;

template <std::size_t N>
ValueBand Chosen(const std::array<ValueBand, N> &bands, int32_t choice, ValueBand any) {
    // A choice of -1, or one past the end of the list, falls back to the open band.
    return choice >= 0 && choice < static_cast<int32_t>(N) ? bands[static_cast<std::size_t>(choice)] : any;
}

bool Within(int64_t value, ValueBand band) { return value >= band.Low && value <= band.High; }

struct Bands {
    ValueBand strength, age;
    Currency valueAbove = 0, valueBelow = 0;  // fixed point, both excluded
};

bool Fits(const TPlayer &p, const PlayerSearchFilter &f, const Bands &b) {
    // This test must stay first: the country test below uses the team as an index into Teams.
    if (!IsClub(p.Team)) return false;
    if (f.ClubCountry >= 0 && Teams[static_cast<std::size_t>(p.Team)].Country != f.ClubCountry) return false;
    if ((f.Group >= 0 && p.Position != f.Group) || (f.Nationality >= 0 && p.Nationality != f.Nationality)) return false;
    if ((f.Trait1 >= 0 && p.Characteristic1 != f.Trait1) || (f.Trait2 >= 0 && p.Characteristic2 != f.Trait2)) return false;
    if (!Within(p.Strength, b.strength) || !Within(p.Age, b.age)) return false;
    // The comparison is in fixed point with both ends excluded: exactly 1,000,000 units fits
    // neither the band that ends there nor the one that starts there, while a fraction more fits
    // the upper one.
    if (p.MarketValue <= b.valueAbove || p.MarketValue >= b.valueBelow) return false;
    // A row with an empty name is dropped even when no prefix is set.
    if (p.Name.view().empty() || !NameBeginsWith(p.Name.view(), f.NamePrefix)) return false;
    if (f.OnlyForSale && !p.ForSale) return false;
    if (f.OnlyOfferedForLoan && p.LoanStatus != OfferedForLoan) return false;
    return !f.OnlyStars || p.Star;
}

bool IsTrait(int32_t code) { return code >= 0 && code < static_cast<int32_t>(TraitShortNames.size()); }
}  // namespace

std::vector<int32_t> SearchPlayers(const PlayerSearchFilter &filter) {
    Bands bands;
    bands.strength = Chosen(StrengthBands, filter.StrengthBand, AnyStrength);
    bands.age = Chosen(AgeBands, filter.AgeBand, AnyAge);
    const ValueBand value = Chosen(MarketValueBands, filter.ValueBand, AnyMarketValue);
    bands.valueAbove = UnitsToCurrency(value.Low);
    bands.valueBelow = UnitsToCurrency(value.High);
    std::vector<int32_t> found;
    // Row 0 holds no player.
    for (std::size_t i = 1; i < Players.size(); ++i)
        if (Fits(Players[i], filter, bands)) found.push_back(static_cast<int32_t>(i));
    return found;
}

SearchRowView DescribeSearchRow(int32_t player) {
    SearchRowView row;
    const TPlayer *p = PlayerRow(player);
    if (!p) return row;
    row.Player = player;
    row.Nationality = p->Nationality;
    row.Star = p->Star != 0;
    row.Name = Cp1252ToUtf16(p->Name.view());
    if (IsClub(p->Team)) row.Club = Cp1252ToUtf16(Teams[static_cast<std::size_t>(p->Team)].Name.view());
    if (p->Position >= 0 && p->Position < 5) row.Position = PositionLetters[static_cast<std::size_t>(p->Position)];
    // Every side code other than 1 shows as D.
    row.Side = p->Side == 1 ? u"E" : u"D";
    row.Strength = p->Strength;
    row.Age = p->Age;
    row.Salary = Cp1252ToUtf16(FormatNumber(CurrencyToUnits(p->Salary)));
    row.ValueUnits = CurrencyToUnits(p->MarketValue);
    row.Value = Cp1252ToUtf16(FormatNumber(row.ValueUnits));
    // Both codes must be valid, or both texts stay empty; a single valid trait is not shown alone.
    if (IsTrait(p->Characteristic1) && IsTrait(p->Characteristic2)) {
        row.Traits = TraitShortNames[static_cast<std::size_t>(p->Characteristic1)] + u"/" +
                     TraitShortNames[static_cast<std::size_t>(p->Characteristic2)];
        row.TraitsHint = TraitLongNames[static_cast<std::size_t>(p->Characteristic1)] + u"/" +
                         TraitLongNames[static_cast<std::size_t>(p->Characteristic2)];
    }
    row.ForSale = p->ForSale != 0;
    return row;
}

int32_t DefaultSearchLeague() {
    if (Leagues.empty()) return -1;
    // The result is an index into the leagues, not a country; 0 is a valid fallback because the
    // table is not empty here.
    const int32_t preferred = FindLeagueOfCountry(PreferredSearchCountry);
    return preferred >= 0 ? preferred : 0;
}
