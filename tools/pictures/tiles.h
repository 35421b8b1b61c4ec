#pragma once
// The background tiles that screens repeat over their surface: "img/f01.jpg" (most screens) and
// "img/f02.bmp" (the load screen, the world build and the national-team window). Both wrap
// seamlessly and stay dark, so white and yellow texts read on them.
class PictureSet;

constexpr int MainTileSize = 128, SecondTileSize = 64;

// Adds both tiles to the game folder.
void AddBackgroundTiles(PictureSet &pictures);
