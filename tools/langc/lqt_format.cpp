/*
 * Builds the whole language file in memory, writing byte by byte so the result does not depend on
 * the machine's byte order.
 */
#include "lqt_format.h"

#include <cstdint>

namespace {
// Lowest byte first: 786 becomes 12 03 00 00 in hexadecimal.
void AppendInt32(std::string &out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((value >> shift) & 0xFF);
}
}  // namespace

std::string EncodeLqt(const std::vector<std::u16string> &texts) {
    std::string out;
    AppendInt32(out, static_cast<std::uint32_t>(texts.size()));
    for (std::size_t n = 0; n < texts.size(); ++n) {
        AppendInt32(out, static_cast<std::uint32_t>(n));
        // Counts code units, not bytes: "Gol" stores 3, then six bytes.
        AppendInt32(out, static_cast<std::uint32_t>(texts[n].size()));
        for (char16_t unit : texts[n]) {
            out += static_cast<char>(unit & 0xFF);
            out += static_cast<char>(unit >> 8);
        }
    }
    return out;
}
