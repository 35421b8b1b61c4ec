#include "match/main_window_panels.h"

NextMatchBlock BuildNextMatchBlock(int32_t) { return {}; }
int32_t TurnReferee(int32_t) { return 0; }
HeadToHeadPanel BuildHeadToHeadPanel(int32_t club, int32_t opponent) {
    HeadToHeadPanel panel;
    panel.Club = club;
    panel.Opponent = opponent;
    return panel;
}
