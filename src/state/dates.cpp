/*
 * Converts between calendar dates and day counts by way of days since 1970, which EpochOffset
 * shifts to the 1899 base. Nothing checks the month or day, so 31 April encodes as 1 May.
 */
#include "state/dates.h"

#include <cmath>

namespace {
// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
long DaysFromCivil(long y, unsigned m, unsigned d) {
    // The year is counted from March, which puts the leap day last; January and February belong to
    // the year before.
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long>(doe) - 719468;
}

CivilDate CivilFromDays(long z) {
    z += 719468;
    // The adjustment makes the division round down for negative days too.
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long y = static_cast<long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return CivilDate{static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

constexpr long EpochOffset = 25569;  // 1970-01-01 counted from 1899-12-30
}  // namespace

double EncodeDate(int year, int month, int day) {
    return static_cast<double>(DaysFromCivil(year, static_cast<unsigned>(month),
                                             static_cast<unsigned>(day)) + EpochOffset);
}

double EncodeDate(const CivilDate &date) { return EncodeDate(date.year, date.month, date.day); }

CivilDate DecodeDate(double dayCount) {
    // Rounding down drops a time of day, also before day 0: -0.5 belongs to day -1.
    return CivilFromDays(static_cast<long>(std::floor(dayCount)) - EpochOffset);
}

int DayOfWeek(double dayCount) {
    // Day 0 (30 December 1899) was a Saturday.
    long d = static_cast<long>(std::floor(dayCount));
    // Adding 7 lifts the negative remainder of earlier days, and 6 places day 0 on Saturday: day 1
    // gives 0, Sunday.
    long w = ((d % 7) + 7 + 6) % 7;  // 0 Sunday
    return static_cast<int>(w) + 1;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }
