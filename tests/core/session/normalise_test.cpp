/*
 * Checks that sorting a time table or a pattern by time returns the 1-based row where the current
 * row's entry ends up, and row 1 when there is no row or no table.
 */
#include "core/session/normalise.h"

#include <gtest/gtest.h>

#include <memory>

namespace varnel {
namespace {

TEST(Normalise, CurrentRowFollowsItsStepThroughTheSort) {
  auto d = std::make_unique<DeviceData>();
  TimeTable& t = d->Tables[5];
  t.Steps[0].Kind = kStepClock;
  t.Steps[0].Time = 3600 * 12;
  t.Steps[1].Kind = kStepClock;
  t.Steps[1].Time = 3600 * 7;
  t.Steps[2].Kind = kStepClock;
  t.Steps[2].Time = 3600 * 9;
  // Row 1 held the 12:00 step, which sorts last.
  EXPECT_EQ(NormaliseTable(*d, 5, 1), 3);
  EXPECT_EQ(t.Steps[0].Time, 3600 * 7);
  EXPECT_EQ(t.Steps[2].Time, 3600 * 12);
  EXPECT_EQ(NormaliseTable(*d, 5, 0), 1);   // no row: the first
  EXPECT_EQ(NormaliseTable(*d, -1, 2), 1);  // no table chosen

  Pattern& p = d->Patterns[0];
  p.Records[0].Target = kTargetContact;
  p.Records[0].Time = 90;
  p.Records[1].Target = kTargetSer1;
  p.Records[1].Time = 10;
  // Times 90 and 10 swap, so row 2's record moves to row 1.
  EXPECT_EQ(NormalisePattern(*d, 0, 2), 1);
  EXPECT_EQ(p.Records[0].Time, 10);
}

}  // namespace
}  // namespace varnel
