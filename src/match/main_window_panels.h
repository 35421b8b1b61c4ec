#pragma once
// The main window's next-match block and head-to-head panel for the club whose turn it is: today's
// opponent with its crest, the competition and stage lines, the referee; and the record of every
// past meeting of the two clubs (clubs that never met included). Label markup a screen lays out.
#include <cstdint>
#include <string>

struct NextMatchBlock {
    // False when the club has no match today: the block stays empty (no opponent, no lines).
    bool HasMatch = false;
    int32_t Opponent = -1;      // lb_infonext.Tag
    std::string OpponentCrest;  // esc1; empty: no picture
    std::u16string Lines;       // lb_infonext: opponent, competition, side and stage
    // The referee of the match: his number (icon_arbitro.Tag, 0 none) and the hint naming him.
    int32_t Referee = 0;
    std::u16string RefereeHint;
};

// The block for the club on today's kind. On club world days the opponent is the tournament's
// pairing; on every other day the club's fixture today.
NextMatchBlock BuildNextMatchBlock(int32_t club);
// The referee of the coach at TurnPosition: DayReferees[TurnPosition] for a club of country 29, else
// DayReferees[TurnPosition + 6]; 0 when there is none.
int32_t TurnReferee(int32_t club);

struct HeadToHeadPanel {
    int32_t Club = -1;
    int32_t Opponent = -1;
    std::u16string ClubLink;      // lb_conft1 (Tag Club)
    std::u16string OpponentLink;  // lb_conft2 (Tag Opponent)
    std::u16string Meetings;      // lb_conf1
    std::u16string Records;       // lb_conf2
    std::u16string LastMeeting;   // lb_conf3 (opens the head-to-head screen)
    std::u16string Heading;       // lb_conf4
    std::string ClubCrest;
    std::string OpponentCrest;
};

// The panel of the club against the opponent; an opponent of -1 (no match today) gives the empty
// record of clubs that never met, with an empty opponent link.
HeadToHeadPanel BuildHeadToHeadPanel(int32_t club, int32_t opponent);
