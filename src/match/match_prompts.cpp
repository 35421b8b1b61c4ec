/*
 * Reads and replaces the match's prompt port through one slot shared by both functions.
 */
#include "match/match_prompts.h"

#include "state/port_slot.h"

MatchPrompts &MatchPort() { return *PortSlot<MatchPrompts, AutomaticMatchPrompts>(); }

std::shared_ptr<MatchPrompts> InstallMatchPort(std::shared_ptr<MatchPrompts> port) {
    return InstallPortIn<MatchPrompts, AutomaticMatchPrompts>(std::move(port));
}
