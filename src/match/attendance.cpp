/*
 * Works out how many spectators fill each of a ground's four sectors and what they pay.
 * AttendanceOfKind picks the rule for the kind of match. A rule looks up both clubs, fills the
 * sectors by random percentages of their capacity, may adjust them, and ends with Stadium::Finish,
 * which applies ticket prices, caps and minimums. TotalAttendance and GateIncome then sum up the
 * resulting crowd. The draws are random, so a caller needing both sums must pass the same crowd to
 * both.
 */
#include "match/attendance.h"

#include <algorithm>

#include "state/random.h"
#include "state/rounding.h"
#include "state/table_rows.h"
#include "state/tables.h"

namespace {
constexpr int Sectors = 4;
// The clubs of this country carry states; only a state 0..26 makes a derby (255 is a club made in
// the editor, which has none).
constexpr int32_t StateCountry = 29;
constexpr int32_t LastState = 26;

// A percentage of a sector's full capacity, the percentage given as numerator / denominator.
struct Percent {
    // Keeping the fraction unreduced means rounding happens only once, when the spectators are
    // computed.
    int64_t numerator;
    int64_t denominator = 1;
};

// Carries one match's crowd through its rule: lower the caps, fill, grow, then finish. Percentages
// refer to full_, the real capacity, while cap_ is the limit applied at the end. Sectors count
// from 1. The clubs are held by reference, so their rows must outlive the object.
class Stadium {
public:
    Stadium(const TTeam &home, const TTeam &away) : home_(home), away_(away) {
        for (int i = 1; i <= Sectors; ++i) {
            // A negative capacity counts as 0 seats.
            full_[i] = std::max<int32_t>(0, home.Capacity[i]);
            cap_[i] = full_[i];
        }
    }

    const TTeam &Home() const { return home_; }
    const TTeam &Away() const { return away_; }

    // The division's lowered cap: a sector above the limit is cut to a random value just below it.
    void LowerCap(int sector, int32_t limit, int32_t base, int32_t spread) {
        // With limit 3000, base 2000 and spread 1000, a sector of 5000 is capped at 2000..2999,
        // and one of 3000 keeps its size.
        if (cap_[sector] > limit) cap_[sector] = base + Random(spread);
    }

    // Every sector filled to a percentage of its full capacity, drawn afresh for each.
    template <class DrawPercent>
    void FillEach(DrawPercent draw) {
        // The draw is called once per sector, so the sectors differ. The former crowd is
        // overwritten, not added to.
        for (int i = 1; i <= Sectors; ++i) crowd_[i] = Of(draw(), full_[i]);
    }

    void Grow(int sector, int64_t percent) {
        // The percentage is taken of the current crowd, so successive calls compound: 2000 grown
        // by 15 and then by 25 gives 2300 and then 2875.
        crowd_[sector] += static_cast<int32_t>(RoundPercent(crowd_[sector], percent));
    }

    int32_t &operator[](int sector) { return crowd_[sector]; }

    // The frame every rule ends with. noPriceEffect: the ticket prices count for nothing.
    SectorCrowd Finish(bool noPriceEffect = false) {
        // The order matters: negatives go first so that prices act on a real crowd, and the caps
        // follow the prices so that cheap tickets cannot lift a sector above its cap. Prices count
        // only for a club with Human set.
        ReplaceNegatives();
        if (home_.Human != 0 && !noPriceEffect) ApplyTicketPrices();
        for (int i = 1; i <= Sectors; ++i) crowd_[i] = std::min(crowd_[i], cap_[i]);
        ApplyMinimums();
        return crowd_;
    }

private:
    static int32_t Of(Percent p, int32_t full) {
        // A numerator of 250 over 5 is 50 percent, so 2000 seats give 250 * 2000 / 500 = 1000.
        return static_cast<int32_t>(RoundRatio(p.numerator * full, p.denominator * 100));
    }

    void ReplaceNegatives() {
        if (crowd_[2] < 0) crowd_[2] = 50 + Random(200);
        if (crowd_[3] < 0) crowd_[3] = 50 + Random(50);
        if (crowd_[1] < 0) crowd_[1] = 50 + Random(100);
        if (crowd_[4] < 0) crowd_[4] = 0;
    }

    // Each money unit under the reference price brings 12 % more spectators, each unit above it 12 %
    // fewer, never beyond the sector's seats.
    void ApplyTicketPrices() {
        // The check protects the table index. In any other division the club's own price is the
        // reference, so the difference is 0 and nothing changes.
        const bool knownDivision = home_.Division >= 0 && home_.Division <= 4;
        for (int i = 1; i <= Sectors; ++i) {
            const int64_t reference = knownDivision ? ReferenceTicketPrices[home_.Division][i] : home_.TicketPrice[i];
            const int64_t difference = reference - home_.TicketPrice[i];
            if (difference == 0) continue;
            // With reference 10 and price 8, a crowd of 1000 becomes 1000 + 1000 * 12 * 2 / 100 =
            // 1240. A price of 20 would give -200, which the clamp turns into 0.
            const int64_t grown = crowd_[i] + RoundRatio(crowd_[i] * 12 * difference, 100);
            crowd_[i] = static_cast<int32_t>(std::clamp<int64_t>(grown, 0, full_[i]));
        }
    }

    void ApplyMinimums() {
        // A crowd below its floor is drawn afresh, not raised to the floor: 80 people in sector 2
        // become 50..249.
        if (crowd_[1] < 50) crowd_[1] = 50 + Random(100);
        if (crowd_[2] < 100) crowd_[2] = 50 + Random(200);
        if (crowd_[3] < 10) crowd_[3] = 50 + Random(50);
        if (crowd_[4] < 0) crowd_[4] = 0;
    }

    const TTeam &home_;
    const TTeam &away_;
    SectorCrowd full_;
    SectorCrowd cap_;
    SectorCrowd crowd_;
};

template <class Rule>
SectorCrowd WithStadium(int32_t home, int32_t away, Rule rule) {
    const TTeam *h = RowAt(Teams, home);
    const TTeam *a = RowAt(Teams, away);
    // The stadium needs both clubs; without either, the rule does not run and an empty crowd is
    // returned.
    if (!h || !a) return {};
    Stadium stadium(*h, *a);
    return rule(stadium);
}

void LowerDivisionCaps(Stadium &s, int32_t division) {
    // Division 2 limits only sector 2, and a division not named here keeps its full capacity.
    if (division == 4) {
        s.LowerCap(1, 3000, 2000, 1000);
        s.LowerCap(2, 15000, 13000, 2000);
        s.LowerCap(3, 1000, 900, 100);
        s.LowerCap(4, 150, 100, 50);
    } else if (division == 3) {
        s.LowerCap(1, 15000, 13000, 2000);
        s.LowerCap(2, 35000, 30000, 5000);
        s.LowerCap(3, 4000, 3000, 1000);
        s.LowerCap(4, 500, 300, 200);
    } else if (division == 2) {
        s.LowerCap(2, 70000, 60000, 10000);
    }
}

bool IsDerby(const TTeam &h, const TTeam &a) {
    return h.Country == StateCountry && a.Country == StateCountry && h.State == a.State && h.State >= 0 &&
           h.State <= LastState;
}

// Percentages of the national cup by phase: low, middle, level, spread.
struct CupPhaseRow {
    int32_t low, middle, level, spread;
};
CupPhaseRow CupPhaseFill(int32_t phase) {
    static constexpr CupPhaseRow rows[] = {
        {40, 65, 55, 25}, {70, 90, 85, 10}, {80, 95, 90, 5}, {90, 100, 100, 1}, {95, 100, 100, 1}};
    // Phases outside 1..5 use the nearest row: 0 reads the first, 9 the last.
    return rows[std::clamp(phase, 1, 5) - 1];
}

bool In(int32_t value, std::initializer_list<int32_t> set) {
    return std::find(set.begin(), set.end(), value) != set.end();
}

// Own-country / foreign-visitor percentages of a continental cup by the fans' confidence and round.
struct ContinentalRow {
    int32_t own, foreign;
};
using ContinentalTable = ContinentalRow[3][5];

ContinentalRow ContinentalFill(const ContinentalTable &table, int32_t fans, int32_t round) {
    // Confidence 81 and up reads the first row, 51..80 the second, lower the third. Rounds up to 3
    // share the first column, 4 to 6 have their own, and 7 or later uses the last.
    const int band = fans > 80 ? 0 : fans > 50 ? 1 : 2;
    const int column = round <= 3 ? 0 : std::min(round, 7) - 3;
    return table[band][column];
}

constexpr ContinentalTable Cup1Table = {
    {{45, 55}, {60, 65}, {70, 75}, {80, 85}, {85, 85}},
    {{40, 45}, {60, 65}, {70, 75}, {80, 80}, {85, 85}},
    {{30, 35}, {50, 60}, {60, 65}, {70, 75}, {80, 80}},
};
constexpr ContinentalTable Cup2Table = {
    {{25, 35}, {30, 40}, {40, 45}, {60, 60}, {65, 75}},
    {{20, 30}, {25, 30}, {35, 40}, {55, 55}, {65, 65}},
    {{15, 25}, {20, 30}, {30, 40}, {45, 50}, {60, 60}},
};

SectorCrowd ContinentalAttendance(int32_t home, int32_t away, int32_t percent, bool noPriceEffect) {
    return WithStadium(home, away, [&](Stadium &s) {
        // The table value is the lower end: 45 gives 45..59 percent per sector.
        s.FillEach([&] { return Percent{Random(15) + percent}; });
        return s.Finish(noPriceEffect);
    });
}
}  // namespace

SectorCrowd LeagueAttendance(int32_t home, int32_t away) {
    return WithStadium(home, away, [](Stadium &s) {
        LowerDivisionCaps(s, s.Home().Division);
        const int32_t fans = s.Home().FansConfidence;
        // The opening round ignores the fans and draws 50..79 percent. Later rounds draw 0..19
        // plus four fifths of the confidence, so confidence 50 gives 40..59.
        if (GameState.LeagueRound == 1 && GameState.LeagueTurn == 1)
            s.FillEach([] { return Percent{50 + Random(30)}; });
        else
            s.FillEach([&] { return Percent{5 * Random(20) + 4 * fans, 5}; });
        // The bonuses must follow the fill, which would overwrite them. A derby's growth comes on
        // top of this one.
        if (s.Away().Level > s.Home().Level) {
            s.Grow(1, 15);
            s.Grow(2, 15);
        }
        if (IsDerby(s.Home(), s.Away())) {
            s.Grow(1, 25);
            s.Grow(2, 35);
            s.Grow(3, 10);
        }
        return s.Finish();
    });
}

SectorCrowd CupAttendance(int32_t home, int32_t away) {
    return WithStadium(home, away, [](Stadium &s) {
        const CupPhaseRow phase = CupPhaseFill(GameState.CupPhase);
        const bool ten = GameState.LeagueFormat == 4;
        const bool twenty = GameState.LeagueFormat == 2;
        const int32_t dh = s.Home().Division;
        const int32_t da = s.Away().Division;
        // Zero marks that no pairing rule has applied yet; the test after the rules relies on it.
        for (int i = 1; i <= 4; ++i) s[i] = 0;
        const auto fill = [&](int32_t spread, int32_t base) { s.FillEach([&] { return Percent{Random(spread) + base}; }); };
        // For a given format the pairings exclude each other, so at most one fills the sectors. In
        // phase 1 this one draws 65..89 percent.
        if (ten && In(dh, {3, 4, 5}) && In(da, {1, 2})) fill(phase.spread, phase.middle);
        if (twenty && In(dh, {2, 3, 5}) && da == 1) fill(phase.spread, phase.middle);
        if (ten && In(dh, {1, 2}) && In(da, {4, 5})) fill(15, phase.low);
        if (twenty && dh == 1 && In(da, {2, 3})) fill(15, phase.low);
        if (ten && In(dh, {1, 2}) && In(da, {1, 2})) fill(phase.spread, phase.level);
        if (twenty && dh == 1 && da == 1) fill(phase.spread, phase.level);
        // Takes the pairings no rule covers, such as division 3 against 4. Confidence 60 then
        // gives 30 plus 0..29 percent.
        if (s[1] == 0 && s[2] == 0) {
            const int32_t fans = s.Home().FansConfidence;
            s.FillEach([&] { return Percent{2 * Random(30) + fans, 2}; });
        }
        return s.Finish();
    });
}

SectorCrowd FriendlyAttendance(int32_t home, int32_t away) {
    return WithStadium(home, away, [](Stadium &s) {
        const TTeam &h = s.Home();
        const TTeam &a = s.Away();
        const bool same = h.Country == a.Country;
        const auto fill = [&](int32_t spread, int32_t base) { s.FillEach([&] { return Percent{Random(spread) + base}; }); };
        if (same)
            s.FillEach([&] { return Percent{5 * Random(20) + h.FansConfidence, 5}; });
        else
            fill(20, 30);
        // From here on each matching rule replaces the crowd, so the last match decides and the
        // order must stay. A home club of division 1 and level 12 against a division 2 club of
        // level 17 and the same country matches the next two rules and ends with 50..69 percent.
        if (h.Level - a.Level >= 4) same ? fill(10, 10) : fill(20, 10);
        if (h.Division == 1 && a.Division >= 2) same ? fill(10, 5) : fill(15, 5);
        if (h.Level <= 12 && a.Level >= 17) same ? fill(20, 50) : fill(35, 70);
        if ((h.Level == 13 || h.Level == 14) && a.Level >= 17) same ? fill(20, 40) : fill(35, 65);
        if (h.Level >= 15 && a.Level >= 17) same ? fill(10, 20) : fill(40, 60);
        return s.Finish();
    });
}

SectorCrowd ContinentalCup1Attendance(int32_t home, int32_t away, int32_t zone) {
    const TTeam *h = RowAt(Teams, home);
    const TTeam *a = RowAt(Teams, away);
    // The clubs are checked here already, because the home club's confidence is read before
    // WithStadium runs.
    if (!h || !a) return {};
    ContinentalRow row = ContinentalFill(Cup1Table, h->FansConfidence, GameState.Cup1Round);
    if (zone == 1) {
        // The row is a copy, so the table keeps its values. With confidence 90 in round 4, an
        // own-country visitor drops from 60 to 55, which draws 55..69 percent.
        row.own -= 5;
        row.foreign -= 5;
    }
    return ContinentalAttendance(home, away, h->Country == a->Country ? row.own : row.foreign, false);
}

SectorCrowd ContinentalCup2Attendance(int32_t home, int32_t away, int32_t zone) {
    const TTeam *h = RowAt(Teams, home);
    const TTeam *a = RowAt(Teams, away);
    if (!h || !a) return {};
    ContinentalRow row = ContinentalFill(Cup2Table, h->FansConfidence, GameState.Cup2Round);
    if (zone == 2) {
        // The zone raises foreign visitors more than own ones: 35 and 25 become 45 and 30 in the
        // first cell.
        row.own += 5;
        row.foreign += 10;
    }
    // A club outside the four divisions has no reference price: its prices count for nothing here.
    const bool noPriceEffect = h->Division < 1 || h->Division > 4;
    return ContinentalAttendance(home, away, h->Country == a->Country ? row.own : row.foreign, noPriceEffect);
}

SectorCrowd AttendanceOfKind(int32_t kind, int32_t home, int32_t away, int32_t zone) {
    // The zone matters only to kinds 4 and 6. Kinds not listed give an empty crowd.
    switch (kind) {
        case 0: return FriendlyAttendance(home, away);
        case 1: return LeagueAttendance(home, away);
        case 2: return CupAttendance(home, away);
        case 4: return ContinentalCup1Attendance(home, away, zone);
        case 6: return ContinentalCup2Attendance(home, away, zone);
        default: return {};
    }
}

int64_t TotalAttendance(const SectorCrowd &crowd) {
    int64_t total = 0;
    for (int i = 1; i <= Sectors; ++i) total += crowd[i];
    return total;
}

int64_t GateIncome(int32_t home, const SectorCrowd &crowd) {
    const TTeam *h = RowAt(Teams, home);
    if (!h) return 0;
    int64_t income = 0;
    // The crowd is widened before the multiplication, so the product is computed in 64 bits. An
    // unknown home club earns 0.
    for (int i = 1; i <= Sectors; ++i) income += static_cast<int64_t>(crowd[i]) * h->TicketPrice[i];
    return income;
}
