#pragma once
// Small pieces of the main window's label markup: shadowed text, the short date and the numbers
// the labels show, built in the core so every panel's text is tested without a window.
#include <cstdint>
#include <string>
#include <string_view>

#include "state/record_types.h"

// "<shad>" + text + "</shad>".
std::u16string Shadowed(std::u16string_view text);
// The date as "dd/mm/yyyy", the short date every screen shows.
std::u16string ShortDateText(DateValue date);
// A whole number in plain digits.
std::u16string NumberText(int64_t n);
// Whole days from today to the date (negative when it is past); cut, never rounded.
int64_t DaysFromToday(DateValue date);
// True for the languages that show no hints ("57" and "31").
bool LanguageShowsNoHints();
