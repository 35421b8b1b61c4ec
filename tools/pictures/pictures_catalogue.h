#pragma once
// The list of every fixed picture of the game (all but the crests of the world's teams).
class PictureSet;

// Draws and adds every fixed picture: the loose files of the game folder and the executable's own.
void AddFixedPictures(PictureSet &pictures);
