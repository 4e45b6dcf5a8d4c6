// The shortcut for lists already in order must leave every list exactly where
// the full exchange sort leaves it, also slots that compare equal but differ
// in what they hold.
#include "core/data/slot_sort.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <utility>

namespace varnel {
namespace {

struct Slot {
  int key;
  int tag;
  int payload;  // not compared: shows where equal slots end up
  bool operator==(const Slot&) const = default;
};

bool After(const Slot& a, const Slot& b) {
  return a.key > b.key || (a.key == b.key && a.tag > b.tag);
}

template <size_t N>
void ReferenceExchangeSort(std::array<Slot, N>& s) {
  for (size_t i = 0; i + 1 < N; ++i) {
    for (size_t j = i + 1; j < N; ++j) {
      if (After(s[i], s[j])) std::swap(s[i], s[j]);
    }
  }
}

TEST(SlotSort, SameOrderAsTheFullExchangeSort) {
  std::mt19937 random(20261216);
  for (int round = 0; round < 2000; ++round) {
    std::array<Slot, 12> slots{};
    // Few distinct keys and tags, so that equal slots are common; every
    // fourth list starts sorted, with equal neighbours.
    for (int i = 0; i < 12; ++i) {
      slots[i] = {static_cast<int>(random() % 4), static_cast<int>(random() % 3), i};
    }
    if (round % 4 == 0) ReferenceExchangeSort(slots);
    auto expected = slots;
    ReferenceExchangeSort(expected);
    ExchangeSortSlots(slots, After);
    ASSERT_EQ(slots, expected) << "round " << round;
  }
}

}  // namespace
}  // namespace varnel
