#include "season/fixture_index.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <unordered_map>

#include "state/tables.h"

namespace {
struct StageKey {
    int32_t Region, Kind, Round, Leg;
    bool operator==(const StageKey &) const = default;
};

constexpr int32_t AnyLeg = INT32_MIN;

struct StageKeyHash {
    std::size_t operator()(const StageKey &k) const {
        uint64_t h = static_cast<uint32_t>(k.Region);
        h = h * 0x9E3779B97F4A7C15ULL + static_cast<uint32_t>(k.Kind);
        h = h * 0x9E3779B97F4A7C15ULL + static_cast<uint32_t>(k.Round);
        h = h * 0x9E3779B97F4A7C15ULL + static_cast<uint32_t>(k.Leg);
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
};

// -0.0 and 0.0 compare equal, so both must land in one bucket.
uint64_t DateKey(double date) { return std::bit_cast<uint64_t>(date + 0.0); }

// The key fields of one entry, kept to notice a list that was emptied and filled again in place.
struct Sample {
    std::size_t at = 0;
    StageKey key{};
    uint64_t date = 0;
    bool operator==(const Sample &) const = default;
};

Sample TakeSample(std::size_t at) {
    const TFixture &f = Fixtures[at];
    return {at, StageKey{f.Region, f.Kind, f.Round, f.Leg}, DateKey(f.Date)};
}

struct FixtureIndex {
    bool valid = false;
    const TFixture *data = nullptr;
    std::size_t count = 0;
    std::vector<Sample> samples;
    std::unordered_map<StageKey, int, StageKeyHash> firstOfStage;
    std::unordered_map<uint64_t, std::vector<int>> byDate;

    void Clear() {
        firstOfStage.clear();
        byDate.clear();
        samples.clear();
        count = 0;
    }

    void Add(int i) {
        const TFixture &f = Fixtures[static_cast<std::size_t>(i)];
        firstOfStage.try_emplace(StageKey{f.Region, f.Kind, f.Round, AnyLeg}, i);
        firstOfStage.try_emplace(StageKey{f.Region, f.Kind, f.Round, f.Leg}, i);
        if (!std::isnan(f.Date)) byDate[DateKey(f.Date)].push_back(i);
    }

    bool SamplesHold() const {
        for (const Sample &s : samples)
            if (!(TakeSample(s.at) == s)) return false;
        return true;
    }

    void TakeSamples() {
        samples.clear();
        if (count == 0) return;
        for (std::size_t at : {std::size_t{0}, count / 2, count - 1}) samples.push_back(TakeSample(at));
    }

    // Appends keep the entries before them, so only the new tail is indexed; a list that moved,
    // shrank or holds other entries where the index looked last is indexed again from the front.
    void Refresh() {
        const bool sameList = valid && Fixtures.data() == data && Fixtures.size() >= count;
        if (sameList && Fixtures.size() == count && SamplesHold()) return;
        if (!sameList || !SamplesHold()) {
            Clear();
            valid = true;
        }
        data = Fixtures.data();
        for (std::size_t i = count; i < Fixtures.size(); ++i) Add(static_cast<int>(i));
        count = Fixtures.size();
        TakeSamples();
    }

    int First(const StageKey &key) {
        Refresh();
        auto it = firstOfStage.find(key);
        return it == firstOfStage.end() ? -1 : it->second;
    }
};

FixtureIndex &Index() {
    static FixtureIndex index;
    return index;
}

bool Matches(int i, const StageKey &key) {
    const TFixture &f = Fixtures[static_cast<std::size_t>(i)];
    return f.Region == key.Region && f.Kind == key.Kind && f.Round == key.Round &&
           (key.Leg == AnyLeg || f.Leg == key.Leg);
}

// A hit that no longer matches means the key fields were rewritten in place: index again once.
int FirstChecked(const StageKey &key) {
    int i = Index().First(key);
    if (i >= 0 && !Matches(i, key)) {
        InvalidateFixtureIndex();
        i = Index().First(key);
    }
    return i;
}
}  // namespace

void InvalidateFixtureIndex() { Index().valid = false; }

int IndexedFirstFixture(int region, int kind, int round) {
    return FirstChecked(StageKey{region, kind, round, AnyLeg});
}

int IndexedFirstFixtureOfLeg(int region, int kind, int round, int leg) {
    if (leg == AnyLeg) return -1;
    return FirstChecked(StageKey{region, kind, round, leg});
}

const std::vector<int> &IndexedFixturesOn(double date) {
    static const std::vector<int> none;
    if (std::isnan(date)) return none;
    FixtureIndex &index = Index();
    index.Refresh();
    auto it = index.byDate.find(DateKey(date));
    return it == index.byDate.end() ? none : it->second;
}
