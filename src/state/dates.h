#pragma once
// Dates are day counts since 30 December 1899 held as doubles (day 0), as every saved record
// stores them.

struct CivilDate {
    int year = 1899;
    int month = 12;
    int day = 30;
    bool operator==(const CivilDate &) const = default;
};

double EncodeDate(int year, int month, int day);
double EncodeDate(const CivilDate &date);
CivilDate DecodeDate(double dayCount);
// 1 Sunday .. 7 Saturday.
int DayOfWeek(double dayCount);
bool IsLeapYear(int year);
