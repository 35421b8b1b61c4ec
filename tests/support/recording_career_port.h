#pragma once
// A career port for tests: the computer's answers, and every notice kept with what the club's coach
// was when it was shown. Installed for the life of the object.
#include <memory>
#include <vector>

#include "club/career_prompts.h"

class RecordingCareerPort : public AutomaticCareerPrompts {
public:
    struct Shown {
        CoachChangeNotice notice;
        int coachWhenShown = -1;
    };

    void ShowDismissal(const DismissalNotice &notice) override;
    void ShowCoachChange(const CoachChangeNotice &notice) override;
    int ChooseJobOffer(const JobOfferPrompt &prompt) override;

    std::vector<DismissalNotice> dismissals;
    std::vector<Shown> coachChanges;
    std::vector<JobOfferPrompt> offers;
    // The slot the coach takes at each offer screen, in turn; -1 (declined) once they are used up.
    std::vector<int> choices;
};

// Installs a recording port and puts the previous one back when it goes.
class ScopedCareerPort {
public:
    ScopedCareerPort();
    ~ScopedCareerPort();
    ScopedCareerPort(const ScopedCareerPort &) = delete;
    ScopedCareerPort &operator=(const ScopedCareerPort &) = delete;
    RecordingCareerPort &operator*() { return *port_; }
    RecordingCareerPort *operator->() { return port_.get(); }

private:
    std::shared_ptr<RecordingCareerPort> port_;
    std::shared_ptr<CareerPrompts> previous_;
};
