#pragma once
// Small pieces every history page is written with: numbers and names as wide text, and the index
// checks that keep a row from naming a team, player or coach that is not in its table.
#include <cstdint>
#include <string>

#include "club/main_window_texts.h"  // NumberText
#include "club/record_names.h"

// The year a season is shown as.
std::u16string YearText(int32_t season);
