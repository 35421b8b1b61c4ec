#pragma once
// Whole-file reading and writing for the game's own files. A file is never written in place: the
// new bytes go to a temporary file in the same folder, which replaces the old one only once every
// byte is written and synced to the disk, so a full disk, a crash or a power cut leaves the old
// file or the new one, never a mix.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Every byte of a regular file, or nothing when it is missing or cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path &path);

enum class CappedRead { Read, CannotOpen, TooLarge };
struct CappedFile {
    CappedRead outcome = CappedRead::CannotOpen;
    std::string bytes;  // every byte of the file when it was Read
};
// Every byte of a regular file of at most maxBytes; a larger file is TooLarge and not a byte of it
// is read, so a huge or sparse stray file costs nothing.
CappedFile ReadWholeFileCapped(const std::filesystem::path &path, std::uintmax_t maxBytes);

// Who relies on a replaced file. The player's files (saves, settings, the editor's clubs) must
// survive a crash or a power cut. A generator that writes a whole folder at build time runs again
// when it fails, so it skips the syncs and the search for stale temporaries, which over a thousand
// files cost it seconds.
enum class FileDurability { Durable, Regenerable };

// Replaces the file with bytes through a temporary sibling ".<name>.<8 letters or digits>.tmp",
// keeping the old file's permissions; false (old file untouched, temporary removed) on failure.
// Temporaries that an earlier write of the same file left behind (it was killed) go first.
bool WriteFileReplacing(const std::filesystem::path &path, std::string_view bytes,
                        FileDurability durability = FileDurability::Durable);
inline bool WriteFileReplacing(const std::filesystem::path &path, std::span<const uint8_t> bytes,
                               FileDurability durability = FileDurability::Durable) {
    return WriteFileReplacing(
        path, std::string_view(reinterpret_cast<const char *>(bytes.data()), bytes.size()),
        durability);
}
