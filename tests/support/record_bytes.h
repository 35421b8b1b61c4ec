#pragma once
// Byte-level views of saved records, for tests that pin a layout through its accessors.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>
#include <typeinfo>

#include <gtest/gtest.h>

// A value no record field holds by chance.
constexpr int32_t SlotMarker = 0x5A17C0DE;

// The byte offset at which write(record) stores SlotMarker into a new record; -1 when it lands
// nowhere. Pins a checked accessor (a 1-based slot, a per-side pair) to the layout's bytes.
template <typename T, typename Write>
long OffsetWritten(Write write) {
    T record;
    write(record);
    const auto *bytes = reinterpret_cast<const unsigned char *>(&record);
    for (std::size_t offset = 0; offset + sizeof(int32_t) <= sizeof(T); ++offset) {
        int32_t value;
        std::memcpy(&value, bytes + offset, sizeof value);
        if (value == SlotMarker) return static_cast<long>(offset);
    }
    return -1;
}

// A case of a slot table: the slot's name and the offset that writing it reaches.
#define RECORD_SLOT(Record, access) \
    #Record "." #access, OffsetWritten<Record>([](Record &r) { r.access = SlotMarker; })

// True when a record built in storage full of stray bytes comes out all zero: every byte of the
// layout, padding included, belongs to a member that starts at zero. The storage is written and
// read through volatile so that the stray bytes really are there when the record is built.
template <typename T>
bool NewRecordIsAllZero() {
    alignas(T) unsigned char storage[sizeof(T)];
    volatile unsigned char *raw = storage;
    for (std::size_t i = 0; i < sizeof(T); ++i) raw[i] = 0xA5;
    T *record = ::new (static_cast<void *>(storage)) T;
    bool zero = true;
    for (std::size_t i = 0; i < sizeof(T); ++i) zero = zero && raw[i] == 0;
    record->~T();
    return zero;
}

// Records move as raw bytes (saves, sorts, vector growth) and start all zero.
template <typename... Records>
void ExpectPlainZeroRecords() {
    static_assert((std::is_trivially_copyable_v<Records> && ...), "moved as raw bytes");
    static_assert((std::is_standard_layout_v<Records> && ...), "one fixed layout");
    ([] { EXPECT_TRUE(NewRecordIsAllZero<Records>()) << typeid(Records).name(); }(), ...);
}
