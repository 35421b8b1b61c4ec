#pragma once
// What the club screen shows of a club: its header, its squad rows and the card of a player. The
// screen paints them; every choice of text, picture number and colour is made here.
#include <cstdint>
#include <string>
#include <vector>

#include "state/record_types.h"
#include "state/world_records.h"

struct ClubHeaderView {
    std::u16string Name;
    std::u16string Coach;  // "(técnico interino)" for a club without a coach
    bool HasCoach = false;
    std::u16string DivisionLine;
    int32_t Board = 0, Fans = 0;
    int32_t Country = 0;
    // The club record, fixtures and trophy room exist only for a club of a league country.
    bool LeagueLinks = false;
    Colour BarColour = 0;
};
ClubHeaderView DescribeClubHeader(int32_t club);

struct SquadRowView {
    int32_t Player = 0;
    int32_t Status = 0;  // picture: injured, suspended, three cautions or fit; stars have their own
    std::u16string Position;
    int32_t Nationality = 0;
    std::u16string Name;
    bool OnLoanHere = false;  // drawn in green
    int32_t Strength = 0;
    std::u16string Energy, Side, Value, ValueHint, Salary;
    int32_t Age = 0, Goals = 0;
    std::u16string Traits, TraitsHint;
    bool ForSale = false, OfferedForLoan = false;
};
// The club's players by position group, each group in index order. Counts the club's available
// players first, as the buy rule reads them.
std::vector<SquadRowView> FillClubScreen(int32_t club);

enum class CardTransferLine { None, ForSale, OnLoan };
enum class CardAvailability { Available, Cautions, Injured, Suspended };
struct PlayerCardView {
    std::u16string Heading;  // position name - name
    int32_t Strength = 0, Age = 0;
    int64_t Value = 0, Salary = 0;  // whole units
    int32_t Games = 0, Goals = 0, YellowCards = 0;
    std::u16string Traits;
    CardTransferLine Transfer = CardTransferLine::None;
    DateValue LoanEnd = 0;
    CardAvailability Availability = CardAvailability::Available;
    DateValue InjuredUntil = 0;
    int32_t GamesBanned = 0;
};
PlayerCardView ShowPlayerCard(int32_t player);
// The heading of the player panel's career mode: the first letter of his position and his name.
std::u16string CareerHeading(int32_t player);

// The long names of a player's characteristics, "first/second" when they differ; empty for a code
// outside the name tables.
std::u16string LongTraits(const TPlayer &p);
