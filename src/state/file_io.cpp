#include "state/file_io.h"

#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

std::optional<std::string> ReadWholeFile(const fs::path &path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // One read of the whole size: a saved game is tens of megabytes.
    std::string bytes;
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    in.seekg(0, std::ios::beg);
    bytes.resize(static_cast<std::size_t>(size));
    if (size > 0 && !in.read(bytes.data(), size)) return std::nullopt;
    return bytes;
}

namespace {
bool WriteAndFlush(const fs::path &path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    out.close();
    return !out.fail();
}

// The replacement keeps the permissions the user gave the old file.
void CopyPermissions(const fs::path &from, const fs::path &to) {
    std::error_code error;
    fs::file_status old = fs::status(from, error);
    if (!error && fs::exists(old)) fs::permissions(to, old.permissions(), error);
}
}  // namespace

bool WriteFileReplacing(const fs::path &path, std::string_view bytes) {
    fs::path temporary = path;
    temporary += ".tmp";
    std::error_code error;
    if (!WriteAndFlush(temporary, bytes)) {
        fs::remove(temporary, error);
        return false;
    }
    CopyPermissions(path, temporary);
    fs::rename(temporary, path, error);
    if (error) {
        fs::remove(temporary, error);
        return false;
    }
    return true;
}
