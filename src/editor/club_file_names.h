#pragma once
// The file name a player types for a new club: at most 21 characters of letters, digits, blank,
// '-', '_' and '.', not starting with '.', never a device name the other desktop reserves ("CON",
// "nul.x", "COM1" ...). One final ".tmz" typed with it is the extension, whatever its case, and is
// left out ("CLUB.TMZ" is the file "CLUB.tmz"); what is left must not be empty.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

constexpr int32_t MaxTypedClubFileName = 21;

struct ClubFileNameCheck {
    bool Accepted = false;
    std::string BaseName;    // UTF-8, without ".tmz": the header's FileName
    std::u16string Message;  // why it was refused
};

ClubFileNameCheck CheckTypedClubFileName(std::u16string_view typed);

// True when the folder holds an entry whose name equals `fileName` with ASCII letters compared
// without case: the folder listing sorts such names together, and the other desktop takes them for
// one file.
bool FolderHoldsName(const std::filesystem::path &folder, std::string_view fileName);

// A crest picture's file name without its one final extension (".png", ".gif", ".bmp", any case);
// nothing when the rest is empty, does not fit `capacity` characters (25 for clubs, 30 for national
// teams) or is not a plain file name.
std::optional<std::string> CrestBaseName(std::string_view pictureFile, int32_t capacity);

// A crest name as a record stores it (Windows-1252, no extension): empty, or a plain file name that
// fits `capacity` characters.
bool IsStorableCrestName(std::string_view crestName, int32_t capacity);
