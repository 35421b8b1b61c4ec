#pragma once
// Colours as the settings file holds them: the name of a common colour ("clRed", "clNavy" ...) or
// "$" and hexadecimal digits in the order 00BBGGRR.
#include <optional>
#include <string>
#include <string_view>

#include "state/record_types.h"

// The text the row-colour screen writes: the colour's name when it has one, else "$00BBGGRR".
std::string ColourToText(Colour colour);
// A name (any ASCII case) or "$" with 1 to 8 hex digits of a plain RGB colour; nothing otherwise.
std::optional<Colour> ColourFromText(std::string_view text);
