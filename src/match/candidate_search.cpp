#include "match/candidate_search.h"

namespace {
class Search {
public:
    Search(std::vector<TAiCandidate> &candidates, uint8_t mark) : candidates_(candidates), mark_(mark) {}

    // One sub-pass: a side and a role, each AnySide / AnyRole for anyone.
    int32_t TakeFirst(int32_t group, int32_t side, int32_t role) {
        for (TAiCandidate &c : candidates_) {
            if (c.Taken || c.Group != group) continue;
            if (side != AnySide && c.Side != side) continue;
            if (role != AnyRole && c.Role != role) continue;
            c.Taken = mark_;
            return c.Player;
        }
        return -1;
    }

    // The side and role, then the role on any side, then anyone of the group. Nothing is taken
    // until the pick, so one walk over the candidates finds the first of each of the three sub-passes:
    // every square of every computer line-up asks, and three walks showed up in profiles.
    int32_t ThreePasses(int32_t group, int32_t side, int32_t role) {
        TAiCandidate *exact = nullptr, *anySide = nullptr, *anyone = nullptr;
        for (TAiCandidate &c : candidates_) {
            if (c.Taken || c.Group != group) continue;
            if (!anyone) anyone = &c;
            if (role != AnyRole && c.Role != role) continue;
            if (!anySide) anySide = &c;
            if (side != AnySide && c.Side != side) continue;
            exact = &c;
            break;
        }
        TAiCandidate *pick = exact ? exact : (anySide ? anySide : anyone);
        if (!pick) return -1;
        pick->Taken = mark_;
        return pick->Player;
    }

private:
    std::vector<TAiCandidate> &candidates_;
    uint8_t mark_;
};

// The groups a square falls back on when its own group has nobody left.
struct Alternatives {
    int Count = 0;
    int32_t Groups[2] = {0, 0};
};
Alternatives AlternativeGroups(int32_t code, GoalkeeperFallback fallback) {
    if (code == GoalkeeperPositionCode)
        return fallback == GoalkeeperFallback::Defenders ? Alternatives{2, {1, 2}} : Alternatives{};
    if (code == 2 || code == 9) return {2, {3, 2}};
    if (code >= 3 && code <= 8) return {2, {3, 1}};
    if (code == 10 || code == 17) return {1, {3, 0}};
    if (code >= 14 && code <= 16) return {2, {1, 4}};
    if (code >= 18 && code <= 25) return {1, {3, 0}};
    return {};
}

int32_t AlternativePick(Search &search, int32_t code, int alternative, int32_t group, const TZoneRequirement &need,
                        int32_t role) {
    const bool centreBack = code >= 3 && code <= 8;
    // A midfielder covering in central defence is taken by one look at the holding midfielders.
    if (centreBack && alternative == 1) return search.TakeFirst(group, AnySide, 0);
    if (centreBack) return search.ThreePasses(group, need.Side, AnyRole);
    if (code == 10 || code == 17) role = 1;
    return search.ThreePasses(group, need.Side, role);
}
}  // namespace

int32_t PickCandidateFrom(std::vector<TAiCandidate> &candidates, const TZoneRequirement &requirement,
                          int32_t code, GoalkeeperFallback fallback, uint8_t mark) {
    Search search(candidates, mark);
    // Every forward's square asks for a striker, whatever its own role.
    const int32_t role = code >= 18 && code <= 25 ? 1 : requirement.Role;
    int32_t player = search.ThreePasses(requirement.Group, requirement.Side, role);
    const Alternatives alternatives = AlternativeGroups(code, fallback);
    for (int k = 0; k < alternatives.Count && player < 0; ++k)
        player = AlternativePick(search, code, k + 1, alternatives.Groups[k], requirement, role);
    return player;
}
