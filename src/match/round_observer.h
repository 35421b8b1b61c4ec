#pragma once
// What the round screen is told while the match day runs inside one of its calls: every event as a
// tick records it, so that a row changes (and a dialog opens) in the middle of the tick as on the
// clock; and the shoot-outs of a section on the clock, before the short pause that lets them be read.
#include <cstdint>

class RoundTickObserver {
public:
    virtual ~RoundTickObserver() = default;
    virtual void EventRecorded(int32_t /*dayEvent*/) {}
    // Shoot-outs were decided: the clock label shows language text 479 during the pause that follows.
    virtual void ShootoutsDecided() {}
};
