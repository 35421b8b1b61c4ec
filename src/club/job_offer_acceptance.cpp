/*
 * Moves a coach to the club that made him an offer, by one of three routes: he had no club, the
 * offering club has no coach, or the two clubs swap. On each route the releases come before the
 * hire at the offering club. An invalid club or coach changes nothing.
 */
#include "club/job_offer_acceptance.h"

#include "club/coach_hiring.h"
#include "club/coach_search.h"
#include "club/mail_writer.h"
#include "state/tables.h"

namespace {
bool IsTeam(int team) { return team >= 0 && team < static_cast<int>(Teams.size()); }

void InstallSuccessor(int club) {
    const int successor = PickSuccessorCoach(club);
    ReleaseFromHeldClub(successor);
    HireCoach(club, successor);
}
}  // namespace

void AcceptJobOffer(int coach, int club) {
    if (!IsTeam(club) || coach < 0 || coach >= static_cast<int>(Coaches.size())) return;
    // Both are read before any release or hire, because those calls may change who holds which
    // club.
    const int oldClub = Coaches[static_cast<std::size_t>(coach)].Team;
    const int offeringCoach = Teams[static_cast<std::size_t>(club)].Coach;
    if (!IsTeam(oldClub)) {
        ReleaseCoach(club, offeringCoach);
        HireCoach(club, coach);
    } else if (offeringCoach < 0) {
        ReleaseCoach(oldClub, coach);
        HireCoach(club, coach);
        InstallSuccessor(oldClub);
    } else {
        // The two clubs swap coaches.
        ReleaseCoach(club, offeringCoach);
        ReleaseCoach(oldClub, coach);
        HireCoach(oldClub, offeringCoach);
        HireCoach(club, coach);
    }
    SettleMoraleAndContracts(club);
    SendMail(club, 0, 1, 0, 0, 0);
}
