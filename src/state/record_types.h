#pragma once
// Field types of the saved records. Every record is a plain struct whose layout is part of the
// save-file format: explicit padding and reserved members, a static_assert on its size and on the
// offset of every field.
#include <cstddef>
#include <cstdint>

#include "state/one_based.h"
#include "state/short_string.h"

// Money of players and clubs: fixed point, value x 10,000.
using Currency = int64_t;
// A colour as the screen colour type holds it: red in the low byte, blue in the high byte.
using Colour = int32_t;
// A date: day count since 30 December 1899.
using DateValue = double;

// Per-competition-kind arrays are indexed by kind 0..9.
constexpr int KindCount = 10;
template <typename T>
using PerKind = ZeroBased<T, KindCount>;

#define RECORD_FIELD(Record, field, offset) \
    static_assert(offsetof(Record, field) == (offset), #Record "." #field " offset")
#define RECORD_SIZE(Record, size) static_assert(sizeof(Record) == (size), #Record " size")
