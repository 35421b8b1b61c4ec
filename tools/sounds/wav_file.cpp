/*
 * Builds a complete WAV image in memory, then writes it to a temporary file and renames that over
 * the target. Header numbers and samples go through PutLe, so the byte order does not depend on
 * the machine.
 */
#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <system_error>

namespace {

void PutLe(std::string &out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::string WavBytes(const Samples &samples, int sampleRate) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    // The RIFF size leaves out its own 8 leading bytes: 3 samples give 6 data bytes, a size of 42
    // and a file of 50 bytes.
    PutLe(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLe(out, 16, 4);                             // size of the format chunk
    PutLe(out, 1, 2);                              // PCM
    PutLe(out, 1, 2);                              // mono
    PutLe(out, static_cast<uint32_t>(sampleRate), 4);
    PutLe(out, static_cast<uint32_t>(sampleRate) * 2, 4);  // bytes per second
    PutLe(out, 2, 2);                              // bytes per frame
    PutLe(out, 16, 2);                             // bits per sample
    out += "data";
    PutLe(out, dataBytes, 4);
    for (double s : samples) {
        long value = std::lround(std::clamp(s, -1.0, 1.0) * 32767.0);
        // Going through int16_t keeps the two's complement bits: -1.0 becomes -32767, stored as
        // the bytes 01 80.
        PutLe(out, static_cast<uint32_t>(static_cast<int16_t>(value)) & 0xFFFF, 2);
    }
    return out;
}

}  // namespace

bool WriteWav(const std::filesystem::path &path, const Samples &samples, int sampleRate) {
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        const std::string bytes = WavBytes(samples, sampleRate);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushing first lets the check below see errors from buffered data.
        file.flush();
        if (!file) return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    return !error;
}
