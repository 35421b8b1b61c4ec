#pragma once
// The first-round draw of a country's national cup.

// Fills the first-round ties of the league's national cup (already scheduled) and marks the clubs
// drawn. A cup whose lists cannot be filled is not played that season: its fixtures are removed.
void DrawNationalCup(int league);
