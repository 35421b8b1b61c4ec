#pragma once
// Club and national-team files written into a test's data root through the real writers.
#include <cstdint>
#include <string>

// Writes teams/<name>.tmz: a club of the country and level with a playable squad of `players`
// (two goalkeepers, the rest outfield players of every group, the first eleven regular starters).
void WriteTestClubFile(const std::string &name, int country, int level, int players = 18, bool valid = true);
// Writes `count` clubs of the country named <prefix>00, <prefix>01 ..., levels falling from 20.
void WriteTestCountry(const std::string &prefix, int country, int count);
// Writes teams/selecoes/<country>.s10 with a squad of 2 goalkeepers and 18 others, the first eleven
// marked as regular starters with `starterMark`.
void WriteTestNationalTeamFile(int country, int level, int32_t starterMark = 1);
