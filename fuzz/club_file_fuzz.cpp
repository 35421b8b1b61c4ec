// A club file from anyone is refused or read, never a crash, and what is read writes back the same.
#include <cstddef>
#include <cstdint>

#include "state/club_file.h"
#include "team_file_round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size) {
    CheckTeamFileRoundTrip(data, size, DecodeClubFile, EncodeClubFile);
    return 0;
}
