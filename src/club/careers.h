#pragma once
// The career commands behind the job-offer screen and the list of human coaches: what each screen
// shows, and the moves they make. Taking an offer is club/job_offer_acceptance.h; the dismissal and
// the resignation are club/sacking.h.
#include <cstdint>
#include <string>
#include <vector>

#include "club/career_prompts.h"
#include "club/command_result.h"

// One offer of the job-offer screen: its slot 0..3, the club and the caption of its button, club
// name + "(" + country + ") - " + division (text 34 + d, the division's name; text 323 without one).
struct JobOfferRow {
    int32_t Slot = 0;
    int32_t Club = -1;
    std::u16string Caption;
};
// The offers that get a button: the first slot when it holds a club, the others when they hold a
// club of a country with a league.
std::vector<JobOfferRow> JobOfferRows(const JobOfferPrompt &prompt);

// One player of an offering club's squad, as the offer screen lists him.
struct OfferSquadRow {
    int32_t Player = 0;
    bool Star = false;
    std::u16string Position;  // the first letter of his group
    std::u16string Name;
    int32_t Strength = 0;
    std::u16string Energy;  // "87%"
    std::u16string Salary;  // whole units, thousands grouped
    std::u16string Value;
    std::u16string Traits;  // the two short names joined by "/"
    int32_t Age = 0;
};
// The club's players in table order, goalkeepers first and forwards last.
std::vector<OfferSquadRow> OfferSquad(int32_t club);

// One row of the list of human coaches: running number, coach, his name and his club's (empty
// without one).
struct HumanCoachRow {
    int32_t Number = 0;
    int32_t Coach = -1;
    std::u16string Name;
    std::u16string Club;
};
inline constexpr int HumanCoachSlots = 6;
std::vector<HumanCoachRow> HumanCoachRows();
// A slot of the six is free.
bool CanAddHumanCoach();
// A new human coach joins without a club in the first free slot: a new row of Coaches (so no
// history, title or duty passes to him), of the game's country, offered jobs from division 2 with
// divisions of 20 clubs, else 4. Refused (text 0) for an unacceptable name or without a free slot.
CommandResult AddHumanCoach(const std::u16string &name);
// A human coach without a club leaves the game: his slot freed, his name emptied, his row kept for
// the histories. Refused with text 533 while he holds a club or leads a national team.
CommandResult RemoveHumanCoach(int32_t coach);
