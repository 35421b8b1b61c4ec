#include "season/competition_schedule.h"

#include <vector>

#include "season/fixtures.h"
#include "season/pairing_tables.h"
#include "state/tables.h"

namespace {
// The dates of the calendar days of one kind, in calendar order; element k (from 1) is the k-th
// match day of that competition.
class FixtureDates {
public:
    explicit FixtureDates(int kind) {
        for (int day = 1; day <= CalendarDays; ++day)
            if (Calendar[day].Kind == kind) dates_.push_back(Calendar[day].Date);
    }
    // Undated (0) when the calendar has fewer days of the kind, as in a season without them.
    double operator[](int k) const {
        return k >= 1 && k <= static_cast<int>(dates_.size()) ? dates_[static_cast<std::size_t>(k - 1)] : 0;
    }

private:
    std::vector<double> dates_;
};

// An empty division or group place is a bye, never a fixture against team -1.
void AddMatch(int home, int away, int round, int kind, int region, int leg, double date) {
    if (home < 0 || away < 0) return;
    AddFixture(home, away, round, kind, region, leg, -1, date);
}

// Two undrawn entries, leg 1 then leg 2, for one knock-out tie.
void AddTie(int round, int kind, int region, int tie, int slot, double firstDate, double secondDate) {
    AddFixture(-1, -1, round, kind, region, tie, slot, firstDate);
    AddFixture(-1, -1, round, kind, region, tie, slot, secondDate);
}

void ScheduleLeague(int league) {
    if (league < 0 || league >= static_cast<int>(Leagues.size())) return;
    const TLeague &l = Leagues[static_cast<std::size_t>(league)];
    const bool twenty = GameState.LeagueFormat == 2;
    const int rounds = twenty ? 19 : 9;
    const int matches = twenty ? 10 : 5;
    const FixtureDates dates(1);
    for (int turn = 1; turn <= 2; ++turn)
        for (int round = 1; round <= rounds; ++round)
            for (int division = 1; division <= l.DivisionCount && division <= 4; ++division)
                for (int match = 1; match <= matches; ++match) {
                    const FixturePair pair =
                        twenty ? GetFixturePair20(round, turn, match) : GetFixturePair10(round, turn, match);
                    AddMatch(l.Composition(division, pair.Home), l.Composition(division, pair.Away), round, 1,
                             league, turn, dates[turn == 1 ? round : rounds + round]);
                }
}

// The slot counts every tie of the country's cup down from 31, so the final is slot 1 whatever
// phase the cup starts at.
void ScheduleNationalCup(int league) {
    if (league < 0 || league >= static_cast<int>(Leagues.size())) return;
    const TLeague &l = Leagues[static_cast<std::size_t>(league)];
    const bool firstPhase = GameState.LeagueFormat == 2 ? l.DivisionCount >= 2 : l.DivisionCount >= 3;
    const FixtureDates dates(2);
    int slot = 31;
    for (int phase = firstPhase ? 1 : 2; phase <= 5; ++phase) {
        const int ties = 16 >> (phase - 1);
        for (int tie = 1; tie <= ties; ++tie, --slot)
            AddTie(phase, 2, league, tie, slot, dates[2 * phase - 1], dates[2 * phase]);
    }
}

void ScheduleContinentalGroups(int kind, int cup, const FixtureDates &dates) {
    for (int zone = 1; zone <= 2; ++zone) {
        const GroupTable &groups = GameState.ContinentalGroupTable(cup, zone);
        for (int group = 1; group <= 8; ++group)
            for (int leg = 1; leg <= 2; ++leg)
                for (int round = 1; round <= 3; ++round)
                    for (int match = 1; match <= 2; ++match) {
                        const FixturePair pair = GetFixturePair4(round, leg, match);
                        AddMatch(groups[group][pair.Home], groups[group][pair.Away], round, kind, zone, leg,
                                 dates[leg == 1 ? round : round + 3]);
                    }
    }
}

// Round of 16 (round 4) to the final (round 7) on match days 7..14, leg 1 first.
void ScheduleContinentalKnockout(int kind, const FixtureDates &dates) {
    for (int zone = 1; zone <= 2; ++zone)
        for (int round = 4; round <= 7; ++round) {
            const int ties = 8 >> (round - 4);
            const int day = 2 * round - 1;
            for (int tie = 1; tie <= ties; ++tie) {
                AddFixture(-1, -1, round, kind, zone, 1, -1, dates[day]);
                AddFixture(-1, -1, round, kind, zone, 2, -1, dates[day + 1]);
            }
        }
}
}  // namespace

void ScheduleCompetition(int kind, int instance) {
    if (kind == 1) {
        ScheduleLeague(instance);
    } else if (kind == 2) {
        ScheduleNationalCup(instance);
    } else if (kind == 4 || kind == 6) {
        const FixtureDates dates(kind);
        ScheduleContinentalGroups(kind, kind == 4 ? 1 : 2, dates);
        ScheduleContinentalKnockout(kind, dates);
    }
}
