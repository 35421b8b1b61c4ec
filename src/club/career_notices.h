#pragma once
// The words of the two notices of a coach change, written by the core so that the notice screens
// only show them and a headless run writes the same ones.
#include <string>

#include "club/career_prompts.h"
#include "club/record_names.h"  // the names the notices and their screens show

// Fills the texts of a dismissal notice from its club, coaches and reason.
void WriteDismissalTexts(DismissalNotice &notice);
// Fills the texts of a computer club's coach-change notice from its clubs, coaches and reason.
void WriteCoachChangeTexts(CoachChangeNotice &notice);
