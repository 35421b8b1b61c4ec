/*
 * Keeps a shirt number unique within a club and tells who wears which. Both functions walk the
 * club's player records, and the lookup array is built anew at each call.
 */
#include "club/shirt_numbers.h"

#include "club/club_rows.h"
#include "club/team_players.h"
#include "state/tables.h"

std::array<int32_t, HighestShirtNumber + 1> ShirtNumberWearers(int32_t club) {
    std::array<int32_t, HighestShirtNumber + 1> wearers{};
    ForEachPlayerOfTeam(club, [&](int32_t player) {
        const int32_t number = Players[static_cast<std::size_t>(player)].ShirtNumber;
        if (number >= 1 && number <= HighestShirtNumber) wearers[static_cast<std::size_t>(number)] = player;
    });
    return wearers;
}

bool SetShirtNumber(int32_t player, int32_t number) {
    TPlayer *row = PlayerRow(player);
    if (!row || !IsClub(row->Team) || number < 0 || number > HighestShirtNumber) return false;
    // Zero means no number and may be shared, so it skips the walk. The walk also meets the player
    // himself and may clear his own number, which is why the number is written after it.
    if (number > 0)
        ForEachPlayerOfTeam(row->Team, [&](int32_t mate) {
            TPlayer &other = Players[static_cast<std::size_t>(mate)];
            if (other.ShirtNumber == number) other.ShirtNumber = 0;
        });
    row->ShirtNumber = number;
    return true;
}
