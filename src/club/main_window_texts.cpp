/*
 * Builds the main window's small label texts, writing numbers and dates as narrow digits before
 * widening them to UTF-16.
 */
#include "club/main_window_texts.h"

#include <cmath>
#include <cstdio>

#include "state/calendar_date.h"
#include "state/codepage.h"
#include "state/dates.h"
#include "state/language.h"

std::u16string Shadowed(std::u16string_view text) { return u"<shad>" + std::u16string(text) + u"</shad>"; }

std::u16string ShortDateText(DateValue date) {
    const CivilDate civil = DecodeDate(date);
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", civil.day, civil.month, civil.year);
    return Cp1252ToUtf16(text);
}

std::u16string NumberText(int64_t n) { return Cp1252ToUtf16(std::to_string(n)); }

// Cutting goes towards zero on both sides: 2.7 gives 2, -2.7 gives -2 and -0.5 gives 0.
int64_t DaysFromToday(DateValue date) { return static_cast<int64_t>(std::trunc(date - CurrentDate())); }

bool LanguageShowsNoHints() { return LanguageId == 57 || LanguageId == 31; }
