#pragma once
// The words of the two notices of a coach change, written by the core so that the notice screens
// only show them and a headless run writes the same ones.
#include <string>

#include "club/career_prompts.h"

// Fills the texts of a dismissal notice from its club, coaches and reason.
void WriteDismissalTexts(DismissalNotice &notice);
// Fills the texts of a computer club's coach-change notice from its clubs, coaches and reason.
void WriteCoachChangeTexts(CoachChangeNotice &notice);
// A coach's and a team's name as the screens show them; empty for an index without a row.
std::u16string CoachNameText(int coach);
std::u16string TeamNameText(int team);
