#include "core/session/grid_rules.h"

#include <gtest/gtest.h>

namespace varnel {
namespace {

TEST(PickChoices, TheOwnItemAndTheItemAtAnIndex) {
  PickChoices c;
  for (int n : {3, 5, 10}) c.Add(std::to_string(n), n == 5);
  EXPECT_EQ(c.items, (std::vector<std::string>{"3", "5", "10"}));
  EXPECT_EQ(c.selected, 1);

  // A list closed without a choice reports an index outside it.
  struct Case {
    int index;
    std::optional<std::string> item;
  };
  const Case cases[] = {{0, "3"}, {2, "10"}, {-1, std::nullopt}, {3, std::nullopt}};
  for (const Case& k : cases) EXPECT_EQ(c.At(k.index), k.item) << k.index;

  PickChoices none;
  none.Add("1", false);
  EXPECT_EQ(none.selected, -1);
  EXPECT_EQ(PickChoices{}.At(0), std::nullopt);
}

}  // namespace
}  // namespace varnel
