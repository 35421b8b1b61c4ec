/*
 * Reaches the user port through the shared slot templates, with AutomaticInteraction as the
 * fallback.
 */
#include "state/interaction.h"

#include "state/port_slot.h"

Interaction &UserPort() { return *PortSlot<Interaction, AutomaticInteraction>(); }

std::shared_ptr<Interaction> InstallUserPort(std::shared_ptr<Interaction> port) {
    return InstallPortIn<Interaction, AutomaticInteraction>(std::move(port));
}
