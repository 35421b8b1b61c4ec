#pragma once
// The labels under a shirt on the line-up and in-match pitches: the player's short name with the
// second line (his square's name, or his position for a substitute), the out-of-position colour
// and hint, and the energy and number texts.
#include <cstdint>
#include <functional>
#include <string>

// The pixel width of a text in the font the short-name rule measures with (the number labels' font).
using TextWidth = std::function<int(const std::u16string &)>;
// Widest name shown whole under a shirt.
constexpr int ShortNameWidth = 55;

// The player's name when it fits; otherwise its first word and the initial of the next ("Duviri
// Z."); a one-word name stays whole.
std::u16string ShortPlayerName(const std::u16string &name, const TextWidth &width);
// True when a player of the position group stands out of position on the code. A midfielder on the
// wing-back squares 10 and 17 is not.
bool IsOutOfPosition(int32_t group, int32_t code);

// Which screen the label is for: the in-match screen names a substitute's position, and starts an
// out-of-position hint, with the first letter of the position group.
enum class ShirtScreen { Lineup, InMatch };

struct ShirtNameLabel {
    std::u16string Html;  // the name label's markup
    std::u16string Hint;  // empty unless he is out of position
};
// The label of a starter on a position code.
ShirtNameLabel StarterNameLabel(int32_t player, int32_t code, const TextWidth &width, ShirtScreen screen);
// The label of a substitute.
ShirtNameLabel SubstituteNameLabel(int32_t player, const TextWidth &width, ShirtScreen screen);
// The shirt number, empty for 0 (no number).
std::u16string ShirtNumberText(int32_t player);
// The energy "87%"; empty for no player.
std::u16string EnergyText(int32_t player);
// Language text 132 + ":" + the energy + "%".
std::u16string EnergyHint(int32_t player);
// The in-match screen's hint: the energy hint + "% " + text 49 + ":" + strength + " " + the two short
// trait names joined by "/"; a substitute's ends with his side.
std::u16string InMatchEnergyHint(int32_t player, bool substitute);
// A player's name as markup text: '<', '>' and '&' written as entities, so no name can open a tag.
std::u16string MarkupName(int32_t player);
