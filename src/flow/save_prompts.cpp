/*
 * Holds the save-name port in a shared slot, which gives the automatic port until another is
 * installed.
 */
#include "flow/save_prompts.h"

#include "state/port_slot.h"

SavePrompts &SavePort() { return *PortSlot<SavePrompts, AutomaticSavePrompts>(); }

std::shared_ptr<SavePrompts> InstallSavePort(std::shared_ptr<SavePrompts> port) {
    return InstallPortIn<SavePrompts, AutomaticSavePrompts>(std::move(port));
}
