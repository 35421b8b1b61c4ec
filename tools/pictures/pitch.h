#pragma once
// The pitch of the line-up, in-match and match-viewer screens ("campogrande", own goal at the
// bottom, the substitutes' column on the right) and its drop overlay ("campoalpha").
class PictureSet;

constexpr int PitchWidth = 465, PitchHeight = 601;
constexpr int OverlayWidth = 457, OverlayHeight = 593;

// Adds ":/pictures/campogrande.jpg" and ":/pictures/campoalpha.png".
void AddPitchPictures(PictureSet &pictures);
