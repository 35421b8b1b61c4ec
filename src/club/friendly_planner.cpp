/*
 * Works out which days and opponents a club can have for a friendly, and what one costs.
 * FillFreeDates and FriendlyOpponents supply the choices; ProposeFriendly then checks the chosen
 * day and opponent and prices the match through FriendlyFee. Days are positions in Calendar, while
 * friendlies store dates, so the day tests translate one into the other first. Nothing here
 * changes the saved tables.
 */
#include "club/friendly_planner.h"

#include <algorithm>
#include <span>

#include "state/calendar_date.h"
#include "state/money.h"
#include "state/record_sort.h"
#include "state/table_rows.h"
#include "state/tables.h"

namespace {
struct FeePair {
    int32_t away, home;
};
// By division 0..4 in the club's own country.
constexpr FeePair HomeCountryFees[] = {
    {10'000, 20'000}, {50'000, 150'000}, {40'000, 100'000}, {20'000, 40'000}, {10'000, 15'000}};

// Levels outside 1..25 cost nothing. A level 18 opponent asks for 80,000 away and 200,000 at home.
FeePair ForeignFee(int32_t level) {
    if (level >= 1 && level <= 10) return {20'000, 60'000};
    if (level >= 11 && level <= 15) return {20'000, 80'000};
    if (level >= 16 && level <= 20) return {80'000, 200'000};
    if (level >= 21 && level <= 25) return {100'000, 300'000};
    return {0, 0};
}

int32_t ClubsInPlay() { return GameState.ClubCount + GameState.ForeignClubCount; }

// Runs the test on the friendlies that share the date of the calendar day. A day outside the
// calendar has no friendlies, so the callers get false for it.
template <typename Test>
bool AnyFriendlyOn(int32_t day, Test test) {
    if (!Calendar.InRange(day)) return false;
    const DateValue date = Calendar[day].Date;
    for (const TFriendly &friendly : Friendlies)
        if (friendly.Date == date && test(friendly)) return true;
    return false;
}

bool HasSide(const TFriendly &friendly, int32_t club) {
    return friendly.HomeTeam == club || friendly.AwayTeam == club;
}

// A sort record: 26 bytes of name, 2 of padding and 4 of team number give the 32 bytes asserted
// below.
struct OpponentRow {
    ShortString<25> Name;
    uint8_t Pad26[2]{};
    int32_t Team = -1;
};
static_assert(sizeof(OpponentRow) == 32);

int CompareClubNames2(const OpponentRow &a, const OpponentRow &b) { return a.Name.view().compare(b.Name.view()); }
}  // namespace

// The opponent sets the price, not the asking club: a division 1 side of the same country costs
// 50,000 away and 150,000 at home. An unknown club, or a division outside 0..4, gives 0.
int32_t FriendlyFee(int32_t club, int32_t opponent, bool home) {
    const TTeam *own = RowAt(Teams, club);
    const TTeam *other = RowAt(Teams, opponent);
    if (!own || !other) return 0;
    FeePair fee{0, 0};
    if (own->Country == other->Country) {
        if (other->Division >= 0 && other->Division <= 4) fee = HomeCountryFees[other->Division];
    } else {
        fee = ForeignFee(other->Level);
    }
    return home ? fee.home : fee.away;
}

// Finished friendlies count too. Cancelled ones do not, because CancelFriendlies sets both their
// sides to -1.
bool ClubBusyOn(int32_t club, int32_t day) {
    return AnyFriendlyOn(day, [club](const TFriendly &f) { return HasSide(f, club); });
}

bool HasFriendlyOn(int32_t club, int32_t day) {
    return AnyFriendlyOn(day, [club](const TFriendly &f) { return !f.Done && HasSide(f, club); });
}

FreeFriendlyDays FillFreeDates(int32_t club, bool preseason) {
    FreeFriendlyDays free;
    DateValue last = Calendar[CalendarDays].Date;
    // The first day of Kind 1 becomes the limit. It is not offered itself, since the loop below
    // takes days of Kind 0.
    if (preseason)
        for (int32_t d = 1; d <= CalendarDays; ++d)
            if (Calendar[d].Kind == 1) {
                last = Calendar[d].Date;
                free.HasNotice = true;
                free.NoticeDate = last;
                break;
            }
    const DateValue today = CurrentDate();
    for (int32_t d = 1; d <= CalendarDays; ++d)
        if (Calendar[d].Kind == 0 && Calendar[d].Date > today && Calendar[d].Date <= last &&
            !HasFriendlyOn(club, d))
            free.Days.push_back(d);
    return free;
}

std::vector<int32_t> FriendlyOpponents(int32_t club) {
    std::vector<OpponentRow> rows;
    // Keeps the loop inside Teams even if the saved club counts add up to more rows than it has.
    const int32_t clubs = std::min<int32_t>(ClubsInPlay(), static_cast<int32_t>(Teams.size()));
    for (int32_t t = 0; t < clubs; ++t)
        if (t != club) {
            OpponentRow row;
            row.Name = Teams[static_cast<std::size_t>(t)].Name;
            row.Team = t;
            rows.push_back(row);
        }
    SortRecords(std::span<OpponentRow>(rows), CompareClubNames2);
    std::vector<int32_t> opponents;
    for (const OpponentRow &row : rows) opponents.push_back(row.Team);
    return opponents;
}

// With 694 or 693 the fee stays 0, but with 695 the fee and OpponentHuman are filled in as well.
// The club's own friendlies that day are not tested here; FillFreeDates leaves out days with an
// open one.
FriendlyProposal ProposeFriendly(int32_t club, int32_t day, int32_t opponent, bool home) {
    FriendlyProposal proposal;
    const TTeam *own = RowAt(Teams, club);
    const TTeam *other = RowAt(Teams, opponent);
    if (!own || !other || !Calendar.InRange(day)) return {.RefusalText = 694};
    if (ClubBusyOn(opponent, day)) return {.RefusalText = 693};
    proposal.Fee = FriendlyFee(club, opponent, home);
    proposal.OpponentHuman = other->Human != 0;
    // Cash equal to the fee is enough.
    if (own->Cash < UnitsToCurrency(proposal.Fee)) proposal.RefusalText = 695;
    return proposal;
}
