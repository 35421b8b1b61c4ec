#pragma once
// Where each port of the game core lives: one implementation of a port at a time, an automatic one
// (the computer's answers, no waiting) until the app or a test installs another.
#include <memory>

template <typename Port, typename Automatic>
std::shared_ptr<Port> &PortSlot() {
    static std::shared_ptr<Port> port = std::make_shared<Automatic>();
    return port;
}

// Installs a port (nullptr restores the automatic one) and returns the previous one.
template <typename Port, typename Automatic>
std::shared_ptr<Port> InstallPortIn(std::shared_ptr<Port> port) {
    std::shared_ptr<Port> previous = PortSlot<Port, Automatic>();
    PortSlot<Port, Automatic>() = port ? std::move(port) : std::make_shared<Automatic>();
    return previous;
}
