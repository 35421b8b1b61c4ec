/*
 * Copies whole files to and from strings in binary mode, byte for byte.
 */
#include "support/file_bytes.h"

#include <fstream>
#include <iterator>

std::string ReadFileBytes(const std::filesystem::path &path) {
    std::ifstream in(path, std::ios::binary);
    // If the open failed, the first iterator already equals the end one, so the string is empty.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::filesystem::path &path, const std::string &bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
