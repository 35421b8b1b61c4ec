/*
 * Composes the wording of dismissal and coach-change notices from language texts and the names of
 * clubs and coaches. The caller must fill in the club, the coaches and the reason beforehand; the
 * text fields are then overwritten.
 */
#include "club/career_notices.h"

#include "state/codepage.h"
#include "state/language.h"
#include "state/table_rows.h"
#include "state/tables.h"

void WriteDismissalTexts(DismissalNotice &notice) {
    const std::u16string coach = CoachNameText(notice.OutgoingCoach);
    notice.Title = GetLanguageText(423);
    notice.Heading = GetLanguageText(422);
    notice.CoachName = coach;
    notice.ReasonLine = coach + u", " + TeamNameText(notice.Club) + u" " + GetLanguageText(415) + u" " +
                        GetLanguageText(notice.ReasonText);
    notice.SuccessorLine = GetLanguageText(421) + u" " + CoachNameText(notice.SuccessorCoach);
}

void WriteCoachChangeTexts(CoachChangeNotice &notice) {
    const std::u16string outgoing = CoachNameText(notice.OutgoingCoach);
    const std::u16string replacement = CoachNameText(notice.ReplacementCoach);
    // One flag picks the heading, the coaches line and the ending, so the three agree on whether
    // two clubs swap coaches or a free one comes.
    const bool swap = notice.PoachedFromClub >= 0;
    notice.Heading = GetLanguageText(swap ? 545 : 544);
    notice.Coaches = swap ? outgoing + u" <> " + replacement : outgoing;
    notice.ReasonLine = outgoing + u" " + GetLanguageText(546) + u" " + TeamNameText(notice.Club) + u" " +
                        GetLanguageText(notice.ReasonText) + u".";
    // Assigned before the swap part, which appends the outgoing coach's new club.
    notice.ReplacementLine = GetLanguageText(547) + u": " + replacement;
    if (swap)
        notice.ReplacementLine += u", " + outgoing + u" " + GetLanguageText(548) + u" " +
                                  TeamNameText(notice.PoachedFromClub);
}
