/*
 * Records each prompt in order and answers job offers from a prepared list.
 */
#include "support/recording_career_port.h"

#include "state/tables.h"

void RecordingCareerPort::ShowDismissal(const DismissalNotice &notice) { dismissals.push_back(notice); }

void RecordingCareerPort::ShowCoachChange(const CoachChangeNotice &notice) {
    // The coach is read now, as a later change to Teams would hide who held the post.
    coachChanges.push_back({notice, Teams.at(static_cast<std::size_t>(notice.Club)).Coach});
}

int RecordingCareerPort::ChooseJobOffer(const JobOfferPrompt &prompt) {
    // Taken before the push, so the first prompt reads choices[0].
    const std::size_t turn = offers.size();
    offers.push_back(prompt);
    return turn < choices.size() ? choices[turn] : -1;
}

ScopedCareerPort::ScopedCareerPort()
    : port_(std::make_shared<RecordingCareerPort>()), previous_(InstallCareerPort(port_)) {}

ScopedCareerPort::~ScopedCareerPort() { InstallCareerPort(previous_); }
