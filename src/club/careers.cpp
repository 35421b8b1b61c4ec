/*
 * Prepares the rows for job offers, an offering club's squad and the list of human coaches, and
 * adds or removes those coaches. The row builders only read the tables and turn names and money
 * into display text. Adding and removing keep the human slots in GameState and the Coaches table
 * in step: a slot holds an index into that table, and one without a valid row counts as free.
 */
#include "club/careers.h"

#include "club/career_notices.h"
#include "club/coach_names.h"
#include "state/codepage.h"
#include "state/competition_registry.h"
#include "state/language.h"
#include "state/money.h"
#include "state/table_rows.h"
#include "state/tables.h"
#include "state/text_format.h"

namespace {
constexpr int CoachNameCapacity = 25;

bool CountryHasLeague(int club) {
    const TTeam *team = RowAt(Teams, club);
    return team && FindLeagueOfCountry(team->Country) >= 0;
}

// Divisions 1 to 4 use texts 35 to 38; any other value uses text 323.
std::u16string DivisionText(int division) {
    if (division >= 1 && division <= 4) return GetLanguageText(34 + division);
    return GetLanguageText(323);
}

std::u16string CountryText(int country) {
    return country >= 0 && country < static_cast<int>(CountryNames.size()) ? CountryNames[country] : u"";
}

std::u16string Money(Currency amount) { return Utf8ToUtf16(GroupThousands(CurrencyToUnits(amount))); }

std::u16string TraitText(const std::array<std::u16string, 14> &names, int trait) {
    return trait >= 0 && trait < static_cast<int>(names.size()) ? names[trait] : u"";
}

// The slot alone is not enough: the team must also be marked human and name this coach.
bool LeadsNationalTeam(int coach) {
    for (int k = 1; k <= GameState.NationalHumanCount && k <= 6; ++k) {
        const TTeam *team = RowAt(Teams, GameState.HumanNationalTeams[k]);
        if (team && team->Human && team->Coach == coach) return true;
    }
    return false;
}
}  // namespace

std::vector<JobOfferRow> JobOfferRows(const JobOfferPrompt &prompt) {
    std::vector<JobOfferRow> rows;
    for (int32_t slot = 0; slot < static_cast<int32_t>(prompt.Clubs.size()); ++slot) {
        const int32_t club = prompt.Clubs[static_cast<std::size_t>(slot)];
        const TTeam *team = RowAt(Teams, club);
        // Skipped offers leave fewer rows than slots, so each row carries its own slot number for
        // the answer.
        if (!team || (slot > 0 && !CountryHasLeague(club))) continue;
        rows.push_back({slot, club,
                        TeamNameText(club) + u"(" + CountryText(team->Country) + u") - " +
                            DivisionText(team->Division)});
    }
    return rows;
}

std::vector<OfferSquadRow> OfferSquad(int32_t club) {
    std::vector<OfferSquadRow> rows;
    // The outer loop over groups orders the squad by position, and by table index within a group.
    // Index 0 is passed over.
    for (int group = 0; group <= 4; ++group)
        for (std::size_t p = 1; p < Players.size(); ++p) {
            const TPlayer &player = Players[p];
            if (player.Team != club || player.Position != group) continue;
            OfferSquadRow row;
            row.Player = static_cast<int32_t>(p);
            row.Star = player.Star != 0;
            row.Position = PositionLetters[static_cast<std::size_t>(group)].substr(0, 1);
            row.Name = Cp1252ToUtf16(player.Name.view());
            row.Strength = player.Strength;
            row.Energy = Utf8ToUtf16(std::to_string(player.Energy)) + u"%";
            row.Salary = Money(player.Salary);
            row.Value = Money(player.MarketValue);
            row.Traits = TraitText(TraitShortNames, player.Characteristic1) + u"/" +
                         TraitText(TraitShortNames, player.Characteristic2);
            row.Age = player.Age;
            rows.push_back(std::move(row));
        }
    return rows;
}

std::vector<HumanCoachRow> HumanCoachRows() {
    std::vector<HumanCoachRow> rows;
    for (int slot = 1; slot <= HumanCoachSlots; ++slot) {
        const int32_t coach = GameState.HumanCoaches[slot];
        const TCoach *c = RowAt(Coaches, coach);
        if (!c) continue;
        // Numbers run on without gaps: coaches in slots 1 and 3 are shown as 1 and 2.
        rows.push_back({static_cast<int32_t>(rows.size()) + 1, coach, CoachNameText(coach),
                        c->Team >= 0 ? TeamNameText(c->Team) : u""});
    }
    return rows;
}

bool CanAddHumanCoach() {
    for (int slot = 1; slot <= HumanCoachSlots; ++slot)
        if (!RowAt(Coaches, GameState.HumanCoaches[slot])) return true;
    return false;
}

// Takes the first free slot. An unacceptable name or a full set of slots is refused before
// anything changes.
CommandResult AddHumanCoach(const std::u16string &name) {
    if (!IsAcceptableCoachName(name)) return CommandResult::Refused(0);
    for (int slot = 1; slot <= HumanCoachSlots; ++slot) {
        if (RowAt(Coaches, GameState.HumanCoaches[slot])) continue;
        TCoach coach;
        // Cut before conversion: Windows-1252 uses one byte per character, so 25 characters give
        // at most 25 bytes.
        coach.Name.assign(Utf16ToCp1252(name.substr(0, CoachNameCapacity)));
        coach.OfferDivision = GameState.LeagueFormat == 2 ? 2 : 4;
        coach.PreviousTeam = -1;
        coach.Team = -1;
        coach.Country = GameState.GameCountry;
        coach.Human = 1;
        Coaches.push_back(coach);
        // The new row is the last one, so its index is the size after the append minus one.
        GameState.HumanCoaches[slot] = static_cast<int32_t>(Coaches.size()) - 1;
        return CommandResult::Carried();
    }
    return CommandResult::Refused(0);
}

CommandResult RemoveHumanCoach(int32_t coach) {
    TCoach *c = RowAt(Coaches, coach);
    if (!c) return CommandResult::Refused(0);
    // A coach with a club or a human national team stays, since that team would be left pointing
    // at an emptied row.
    if (c->Team >= 0 || LeadsNationalTeam(coach)) return CommandResult::Refused(533);
    for (int slot = 1; slot <= HumanCoachSlots; ++slot)
        if (GameState.HumanCoaches[slot] == coach) GameState.HumanCoaches[slot] = -1;
    // The row is blanked, not erased: erasing it would shift the indexes that slots and teams hold
    // for later coaches.
    c->Name.assign("");
    c->Team = -1;
    c->Employed = 0;
    return CommandResult::Carried();
}
