#pragma once
// The order in which the steps of a time table and the records of a pattern
// are kept: an exchange sort over every slot. Slots that compare equal keep
// the places this sort gives them, which files and edits rely on, so it is
// not replaced by another sort where such slots meet.

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <tuple>
#include <utility>

namespace varnel {

// Sorts `list` (a std::array) so that no slot sorts after a later one;
// `sorts_after(a, b)` is a strict weak order.
template <typename Slots, typename SortsAfter>
void ExchangeSortSlots(Slots& list, SortsAfter sorts_after) {
  // A list already in order (a file as the program wrote it, an untouched
  // table) is left as it is: the exchange sort would swap nothing.
  const auto before = [&](const auto& a, const auto& b) { return sorts_after(b, a); };
  if (std::is_sorted(std::begin(list), std::end(list), before)) return;
  constexpr size_t n = std::tuple_size_v<Slots>;
  // Where no two slots compare equal (slots of one list have their own
  // tags) the order is total and only one arrangement is sorted: the one
  // the exchange sort reaches, found here in n log n comparisons instead of
  // n squared. The positions are sorted first, so that a list with equal
  // slots is still untouched when the exchange sort takes it.
  std::array<size_t, n> order;
  for (size_t i = 0; i < n; ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return before(list[a], list[b]); });
  bool ties = false;
  for (size_t i = 0; i + 1 < n && !ties; ++i) ties = !before(list[order[i]], list[order[i + 1]]);
  if (!ties) {
    // Slot i takes the slot at order[i], one cycle of the permutation at a time.
    std::array<bool, n> placed{};
    for (size_t start = 0; start < n; ++start) {
      if (placed[start]) continue;
      size_t at = start;
      while (order[at] != start) {
        std::swap(list[at], list[order[at]]);
        placed[at] = true;
        at = order[at];
      }
      placed[at] = true;
    }
    return;
  }
  for (size_t i = 0; i + 1 < n; ++i) {
    for (size_t j = i + 1; j < n; ++j) {
      if (sorts_after(list[i], list[j])) std::swap(list[i], list[j]);
    }
  }
}

}  // namespace varnel
