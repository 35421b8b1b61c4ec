#pragma once
// The match event icons, 14 x 15: "i_gol" goal, "i_golv" own goal or missed penalty, "i_ca" yellow
// card, "i_cv" red card, "i_cacv" second yellow, "i_ct" injury, "i_sub" substitution.
class PictureSet;

constexpr int EventIconWidth = 14, EventIconHeight = 15;

// Adds ":/icons/i_gol.png" and the six others.
void AddEventIcons(PictureSet &pictures);
