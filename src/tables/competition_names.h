#pragma once
// The names the history screens give a competition kind: friendlies, the league and cup of a
// country, the continental cups of that country's zone, the club world tournament and the three
// national-team tournaments. A kind outside those has no name.
#include <string>

std::u16string HistoryCompetitionName(int kind, int country);

// The name of a club for a log row: empty for a national team or no team.
std::u16string HistoryClubName(int team);
