#pragma once
// The line-up screen's automatic selection: choosing a formation puts the strongest available
// players on its squares by group, role and side, and fills the bench with a goalkeeper, a
// full-back, a centre-back, two midfielders and two forwards where the squad has them.
#include "match/lineup_sheet.h"

// Places formation 1..10 and fills all eighteen shirts again, discarding what the coach had placed;
// the result is stored as the team's saved line-up whatever the keep-line-up option. Players who may
// not play today are never placed, nor anyone twice; a goalkeeper's shirt without an available
// goalkeeper stays empty. Another formation number does nothing.
void AutoSelect(LineupSheet &sheet, int formation);
