#pragma once
// The choices a coach makes for his team on the line-up and in-match screens, each written into the
// team at once: play style, marking, counter-attack, set-piece taker and designated player.
#include <cstdint>

enum class TacticOption { PlayStyle, Marking, CounterAttack };

// The number of values an option offers: three styles, three markings, counter-attack off or on.
int32_t TacticValueCount(TacticOption option);
// The language text that names a value of an option (the tactic combos list them in value order).
int32_t TacticOptionText(TacticOption option, int32_t value);
// The team's current value of an option; 0 for no team.
int32_t TacticValue(int32_t team, TacticOption option);
// Sets an option of the team; a value the option does not offer changes nothing.
void ChooseTactic(int32_t team, TacticOption option, int32_t value);
// Names a player of the team as its set-piece taker or designated player; a player of another team
// changes nothing.
void ChooseSetPieceTaker(int32_t team, int32_t player);
void ChooseDesignatedPlayer(int32_t team, int32_t player);
