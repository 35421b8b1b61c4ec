#pragma once
// The list of crests to draw, written by the world generator: one line per crest,
// "name<TAB>club|national<TAB>back colour RRGGBB<TAB>text colour RRGGBB<TAB>country id", and for a
// club "<TAB>the club's name" (UTF-8), whose initials its crest carries; a national crest carries
// its flag instead.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CrestEntry {
    std::string name;  // file name without extension; always a safe plain name
    bool national = false;
    uint32_t back = 0;  // 0xRRGGBB
    uint32_t text = 0;
    int country = 0;
    std::string teamName;  // a club's name; empty for a national crest
};

// Reads the manifest; on any bad line (or an unsafe crest name, which could leave the crest folder)
// gives nothing and a message naming the line. Empty lines are skipped.
std::optional<std::vector<CrestEntry>> ReadCrestManifest(const std::string &path, std::string &error);
