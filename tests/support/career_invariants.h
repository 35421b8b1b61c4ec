#pragma once
// What must hold of the coaches and the human clubs after any career move: clubs and coaches
// point at each other both ways, no coach holds two clubs, the human clubs' list is sorted with
// its free slots last and counted right, each league knows whether it has a human club, and the
// coach of every hire row still carries the name he was hired under (or none, once he left).
#include <string>
#include <vector>

// The name of each coach of CoachHires as it stands now, to compare after later moves.
std::vector<std::string> HiredCoachNames();
// Fails the running test (with the step's name) where an invariant does not hold. `namesBefore`
// are the hire rows' names taken before the step; rows added since are not compared.
void ExpectCareerInvariants(const std::string &step, const std::vector<std::string> &namesBefore = {});
