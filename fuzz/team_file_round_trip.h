#pragma once
// The property both team-file targets check: whatever the reader takes, the writer gives back as a
// file that reads as the same record, with nothing left to correct.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

template <typename Decode, typename Encode>
void CheckTeamFileRoundTrip(const uint8_t *data, std::size_t size, Decode decode, Encode encode) {
    auto read = decode(std::span<const uint8_t>(data, size));
    if (!read) return;
    auto written = encode(read.record);
    auto again = decode(written);
    if (!again || again.corrected != 0 || encode(again.record) != written) std::abort();
}
