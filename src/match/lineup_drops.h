#pragma once
// Where a drag on the line-up screen may land and what the drop changes: a squad row onto a shirt,
// a shirt onto another shirt (players change places, positions stay with the shirts), an outfield
// starter's shirt onto another square of the pitch. A drop the rules refuse changes nothing.
#include <cstdint>

#include "match/lineup_sheet.h"

// Side of a position square on the pitch picture, from its top-left point.
constexpr int32_t PositionSquareSize = 42;

// The first code 1..25 whose square holds the point of the pitch picture (left and top edges
// inside, right and bottom outside); 0 when none.
int32_t PositionAtPoint(int32_t x, int32_t y);
// The drag cursor of a shirt: 2 for the goalkeeper's, 3 for a substitute's, 1 otherwise (and for a
// squad row).
int DragCursorOfShirt(int shirt);
constexpr int SquadRowDragCursor = 1;
// True when dragging the shirt shows the pitch overlay: the outfield starters only.
constexpr bool ShirtMovesOnPitch(int shirt) { return shirt >= 2 && shirt <= LastStarterShirt; }

// The squad row's player dropped on a shirt: he leaves his old shirt, and whoever stood on the
// target goes back to the list. Refused for a row that may not play (unavailable, not eligible) or
// a player not in the list. False when nothing changed.
bool DropSquadPlayer(LineupSheet &sheet, int32_t player, int shirt);
// Shirt `from` dropped on shirt `to`: the two players change places. Refused for an empty shirt and
// for an empty starter shirt as the target, so that a move never leaves a hole in the eleven to
// fill another. False when nothing changed.
bool DropShirtOnShirt(LineupSheet &sheet, int from, int to);
// An outfield starter's shirt dropped on the square of a code: the shirt stands there from now on.
// Refused for the goalkeeper's and the substitutes' shirts, for no square, and for the goalkeeper's
// square, which only shirt 1 holds. False when nothing changed.
bool DropShirtOnPitch(LineupSheet &sheet, int shirt, int32_t code);
