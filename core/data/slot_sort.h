#pragma once
// The order in which the steps of a time table and the records of a pattern
// are kept: an exchange sort over every slot. Slots that compare equal keep
// the places this sort gives them, which files and edits rely on, so it is
// not replaced by another sort.

#include <algorithm>
#include <iterator>
#include <utility>

namespace varnel {

// Sorts `list` so that no slot sorts after a later one; `sorts_after(a, b)`
// is a strict weak order.
template <typename Slots, typename SortsAfter>
void ExchangeSortSlots(Slots& list, SortsAfter sorts_after) {
  // A list already in order (a file as the program wrote it, an untouched
  // table) is left as it is: the exchange sort would swap nothing.
  const auto before = [&](const auto& a, const auto& b) { return sorts_after(b, a); };
  if (std::is_sorted(std::begin(list), std::end(list), before)) return;
  const auto n = std::size(list);
  for (decltype(std::size(list)) i = 0; i + 1 < n; ++i) {
    for (auto j = i + 1; j < n; ++j) {
      if (sorts_after(list[i], list[j])) std::swap(list[i], list[j]);
    }
  }
}

}  // namespace varnel
