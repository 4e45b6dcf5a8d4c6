// The shortcuts (lists already in order; lists whose slots all differ, sorted
// in n log n) must leave every list exactly where the full exchange sort
// leaves it, also slots that compare equal but differ in what they hold.
#include "core/data/slot_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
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
  struct Case {
    const char* name;
    int keys;
    bool own_tags;  // every slot its own tag, as in a data set
  };
  const Case cases[] = {
      {"equal slots common (few keys and tags)", 4, false},
      {"every slot its own tag, keys shared", 4, true},
      {"every slot its own tag and key", 1000, true},
  };
  for (const Case& c : cases) {
    std::mt19937 random(20261216);
    for (int round = 0; round < 2000; ++round) {
      std::array<Slot, 12> slots{};
      std::array<int, 12> tags;
      for (int i = 0; i < 12; ++i) tags[i] = i;
      std::shuffle(tags.begin(), tags.end(), random);
      for (int i = 0; i < 12; ++i) {
        slots[i] = {static_cast<int>(random() % c.keys), c.own_tags ? tags[i] : static_cast<int>(random() % 3), i};
      }
      // Every fourth list starts sorted (with equal neighbours where there are).
      if (round % 4 == 0) ReferenceExchangeSort(slots);
      auto expected = slots;
      ReferenceExchangeSort(expected);
      ExchangeSortSlots(slots, After);
      ASSERT_EQ(slots, expected) << c.name << ", round " << round;
    }
  }
}

}  // namespace
}  // namespace varnel
