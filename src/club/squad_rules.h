#pragma once
// The player rules that the squad screens and the computer's line-ups share: who is available
// today, the tactical role and display key of a player, the club's set-piece taker and designated
// player, and starting today's line-up and putting a player into it.
#include <cstdint>
#include <string_view>

// The name of the player the club always gives its set pieces to when he is a regular starter;
// empty, so the rule passes on to the traits.
constexpr std::string_view PreferredTakerName = "";

// True when the player may play today's competition kind: fewer than three cautions, no
// suspension, and not injured past today.
bool IsAvailableToday(int32_t player);
// Sets the club's TTeam.AvailablePlayers.
void CountAvailablePlayers(int32_t club);
// The player's tactical role 0..2 from his position group and characteristics.
int32_t DerivePlayerRole(int32_t player);
// Display and sort key 0..11 from position group and role.
int32_t GetPositionSortKey(int32_t player);
// Appends an empty line-up of today for the club, stores its row in TTeam.LineupIndex and takes the
// whole squad off the pitch, so that only the players put into this line-up stand on it; -1 for no
// club.
int32_t StartTodaysLineup(int32_t club);
// Puts the player into slot 1..11 of the club's line-up of today and takes him off its bench.
void PutPlayerInLineup(int32_t club, int32_t player, int32_t slot);
// Sets the club's TTeam.SetPieceTaker from its regular starters; unchanged when it has none.
void PickSetPieceTaker(int32_t club);
// Sets the club's TTeam.DesignatedPlayer; unchanged when the club has no player.
void PickDefaultDesignatedPlayer(int32_t club);
// True when the club players of a nationality who are not injured past today make a national
// squad: at least 2 goalkeepers and 20 others. Free players and those already with a national
// team are not counted, as the call-up cannot list them.
bool CanFieldNationalSquad(int32_t country);
