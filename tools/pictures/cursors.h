#pragma once
// The screen cursors of the executable: "cursor5" the pointing hand of the clickable labels, and the
// drag cursors of the pitch screens: "cursor1" a starter's shirt, "cursor2" the goalkeeper's,
// "cursor3" a substitute's, "cursor0" a shirt being moved on the pitch. Each is 32 x 32 and keeps its
// hot spot in the PNG text key "hotspot" as "x,y".
class PictureSet;

constexpr int CursorSize = 32;

// Adds ":/cursors/cursor0.png" .. "cursor3.png" and ":/cursors/cursor5.png".
void AddCursors(PictureSet &pictures);
