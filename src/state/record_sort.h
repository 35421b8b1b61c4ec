#pragma once
// The one in-place sort of fixed-size records that the game uses for every table it orders itself.
// It is not stable, and the order in which it leaves equal records is part of the game: standings,
// draws and candidate lists without a tie-break of their own depend on it. Never replace it with
// std::sort.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

// A non-owning reference to a comparison of two records given by address: negative when a comes
// first, 0 when they are equal, positive when b comes first. It must be a consistent ordering and
// must not change the array.
class RecordCompare {
public:
    using Function = int (*)(const void *a, const void *b);

    RecordCompare(Function function) noexcept : target_{.function = function}, call_(&CallFunction) {}

    template <typename F>
        requires std::is_class_v<std::remove_cvref_t<F>> &&
                 (!std::is_same_v<std::remove_cvref_t<F>, RecordCompare>) &&
                 std::is_invocable_r_v<int, const std::remove_reference_t<F> &, const void *,
                                       const void *>
    RecordCompare(F &&callable) noexcept
        : target_{.object = std::addressof(callable)}, call_(&CallObject<std::remove_reference_t<F>>) {}

    int operator()(const void *a, const void *b) const { return call_(target_, a, b); }

private:
    union Target {
        const void *object;
        Function function;
    };

    static int CallFunction(Target t, const void *a, const void *b) { return t.function(a, b); }
    template <typename F>
    static int CallObject(Target t, const void *a, const void *b) {
        return (*static_cast<const F *>(t.object))(a, b);
    }

    Target target_;
    int (*call_)(Target, const void *, const void *);
};

// Three-way comparisons for record orders: negative when a comes first.
inline int CompareDescending(int32_t a, int32_t b) { return a > b ? -1 : (a < b ? 1 : 0); }
inline int CompareAscending(int32_t a, int32_t b) { return -CompareDescending(a, b); }

// Sorts the elements lo..hi (both included) of the array at base, ascending by compare. A range
// with hi <= lo is left as it is.
void SortRecords(void *base, std::size_t elementSize, int lo, int hi, RecordCompare compare);

// Sorts all count elements of the array at base.
void SortRecords(void *base, int count, std::size_t elementSize, RecordCompare compare);

// Sorts trivially copyable records in place; compare(a, b) answers like RecordCompare.
template <typename T, typename Compare>
void SortRecords(std::span<T> records, Compare compare) {
    static_assert(std::is_trivially_copyable_v<T>, "records are moved as raw bytes");
    static_assert(!std::is_same_v<std::invoke_result_t<Compare &, const T &, const T &>, bool>,
                  "the comparison answers negative, zero or positive, not less-than");
    auto byAddress = [&compare](const void *a, const void *b) -> int {
        return compare(*static_cast<const T *>(a), *static_cast<const T *>(b));
    };
    SortRecords(records.data(), static_cast<int>(records.size()), sizeof(T), byAddress);
}

template <typename T, typename Allocator, typename Compare>
void SortRecords(std::vector<T, Allocator> &records, Compare compare) {
    SortRecords(std::span<T>(records), compare);
}
