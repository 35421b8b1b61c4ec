#pragma once
// Display names and labels fetched from the language table.
#include <string>

// The national league's name of a country: its own text for the 27 countries that have one, else
// the generic league text and the country's name; empty for "no country" (202).
std::u16string GetLeagueName(int country);
// The same for the national cup.
std::u16string GetCupName(int country);
// "first half" for 1, "second half" otherwise.
std::u16string GetHalfText(int half);
// "first leg" for 1, "second leg" otherwise.
std::u16string GetLegText(int leg);
// The image number (as decimal text) of a player's shirt icon in picture set 0..4; "0" otherwise.
std::string GetShirtIconIndex(int player, int set);
