#pragma once
// The main window's pictures: the top bar "nova_barra" (800 x 65, an icon in each of its eleven hot
// zones) and the small icons of the club screens (24 x 24): "mail", "money", "colours",
// "headtohead", "referee", "history", "stats", "fixtures", "transfers", "trophies", "clubrecord".
class PictureSet;

constexpr int TopBarWidth = 800, TopBarHeight = 65;

// Adds ":/pictures/nova_barra.png" and ":/icons/<name>.png" for the small icons.
void AddWindowPictures(PictureSet &pictures);
