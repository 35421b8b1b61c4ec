#pragma once
// A young player of the club's youth takes a retiring player's place: the old player leaves the
// game and a copy of his record, made young, joins the club as the last row of Players.
#include <cstdint>
#include <string_view>

// Position argument that keeps the retiring player's position group and characteristics.
constexpr int32_t KeepPosition = -1;

// Retires the player and appends his young successor at the same club; returns the new player's
// index. The name (Windows-1252, cut to 20 characters) replaces his when it is not empty; a
// position group 0..4 replaces his and draws new characteristics. The youth is not for sale, has
// no asking price, is not on loan and is no regular starter. Refused (-1, nothing changes) for
// player 0, an index past the table, and a player who is not at a club.
int32_t ReplaceWithYouthPlayer(int32_t player, std::string_view name = {}, int32_t position = KeepPosition);
