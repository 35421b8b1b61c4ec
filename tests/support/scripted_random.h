#pragma once
// Feeds chosen values to Random(n) for one test: each draw takes the next value of the script, and
// once the script is used up the draws come from a fixed stream of the helper's own. Every n asked
// is kept, so a test can check the order of draws too.
#include <cstdint>
#include <initializer_list>
#include <vector>

class ScriptedRandom {
public:
    explicit ScriptedRandom(std::initializer_list<int32_t> values);
    explicit ScriptedRandom(std::vector<int32_t> values);
    ~ScriptedRandom();
    ScriptedRandom(const ScriptedRandom &) = delete;
    ScriptedRandom &operator=(const ScriptedRandom &) = delete;

    // The n of every draw so far, in order.
    const std::vector<int32_t> &Asked() const { return asked_; }
    // True while scripted values are left.
    bool ScriptLeft() const { return next_ < values_.size(); }

private:
    int32_t Draw(int32_t n);

    std::vector<int32_t> values_;
    std::vector<int32_t> asked_;
    std::size_t next_ = 0;
    uint64_t fallback_ = 0x2010;
};
