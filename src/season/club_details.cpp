// Every club's details and coach from its club file.
#include <array>

#include "season/new_game_lists.h"
#include "season/world_build_steps.h"
#include "state/fixed_tables.h"
#include "state/money.h"
#include "state/random.h"
#include "state/tables.h"

namespace {
// By division 0..4 (0: a club without a division).
constexpr std::array<std::array<int32_t, 4>, 5> DivisionCapacities{{
    {2000, 9000, 700, 30},
    {10000, 40000, 4000, 400},
    {7000, 30000, 3000, 300},
    {6000, 15000, 1500, 100},
    {2000, 9000, 700, 30},
}};
constexpr std::array<int64_t, 5> DivisionStartCash{2000000, 12000000, 10000000, 7000000, 2000000};
// A hundredth of a money unit in fixed point.
constexpr Currency Hundredth = CurrencyScale / 100;

int ForeignDivision(int level) {
    if (level < 12) return 4;
    if (level <= 16) return 3;
    if (level <= 18) return 2;
    if (level <= 25) return 1;
    return 0;
}

int DivisionRow(int division) { return division >= 1 && division <= 4 ? division : 0; }

void FillClub(int team, const TClubHeader &header) {
    TTeam &club = Teams[static_cast<std::size_t>(team)];
    club.Level = header.Level;
    club.Name.assign(header.ShortName.view());
    club.BackColour = header.BackColour;
    club.TextColour = header.TextColour;
    club.CrestName.assign(header.CrestName.view());
    club.StadiumName.assign(header.Stadium.view());
    club.State = header.State;
    club.Country = header.Country;
    club.BoardConfidence = 100;
    club.FansConfidence = 100;
    if (team >= GameState.ClubCount) club.Division = ForeignDivision(club.Level);
    const int row = DivisionRow(club.Division);
    for (int sector = 1; sector <= 4; ++sector) {
        club.Capacity[sector] = DivisionCapacities[static_cast<std::size_t>(row)][static_cast<std::size_t>(sector - 1)];
        club.TicketPrice[sector] = DivisionTicketPrices[row][sector];
    }
    // A few hundredths more, so that two clubs rarely have exactly the same money.
    club.Cash = UnitsToCurrency(DivisionStartCash[static_cast<std::size_t>(row)]) + (1 + Random(99)) * Hundredth;
}

// The coach number k (1..HumanCount) who chose the club.
int ChoosingCoach(int team) {
    for (int k = 1; k <= GameState.HumanCount && k <= 6; ++k)
        if (GameState.HumanTeams[k] == team) return k;
    return 0;
}
}  // namespace

void FillClubDetails(const WorldClubFiles &files) {
    for (std::size_t team = 0; team < files.size(); ++team) FillClub(static_cast<int>(team), files[team].Header);
}

void CreateCoaches(const WorldClubFiles &files) {
    const int clubs = static_cast<int>(files.size());
    // Records nobody takes stay empty and belong to no club (club 0 is a real club).
    for (TCoach &coach : Coaches) {
        coach.Team = -1;
        coach.PreviousTeam = -1;
    }
    int humans = 0;
    for (int j = 0; j < clubs; ++j) {
        const TTeam &club = Teams[static_cast<std::size_t>(j)];
        const TClubHeader &header = files[static_cast<std::size_t>(j)].Header;
        TCoach &coach = Coaches[static_cast<std::size_t>(j)];
        const int chooser = club.Human ? ChoosingCoach(j) : 0;
        if (chooser > 0 && humans < 6) {
            // The coach of the file makes way for the human and waits for a club of his own.
            TCoach &displaced = Coaches[static_cast<std::size_t>(clubs + humans)];
            displaced.Name.assign(header.CoachName.view());
            displaced.Country = club.Country;
            displaced.OfferDivision = club.Division;
            displaced.Team = -1;
            coach.Name.assign(HumanCoachNames[chooser]);
            coach.Human = 1;
            ++humans;
            GameState.HumanCoaches[humans] = j;
        } else {
            coach.Name.assign(header.CoachName.view());
        }
        coach.Country = club.Country;
        coach.Team = j;
        coach.OfferDivision = club.Division;
        coach.Employed = 1;
        Teams[static_cast<std::size_t>(j)].Coach = j;
    }
}
