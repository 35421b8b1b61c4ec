#include "state/interaction.h"

namespace {
std::shared_ptr<Interaction> &CurrentPort() {
    static std::shared_ptr<Interaction> port = std::make_shared<AutomaticInteraction>();
    return port;
}
}  // namespace

Interaction &UserPort() { return *CurrentPort(); }

std::shared_ptr<Interaction> InstallUserPort(std::shared_ptr<Interaction> port) {
    auto previous = CurrentPort();
    CurrentPort() = port ? std::move(port) : std::make_shared<AutomaticInteraction>();
    return previous;
}
