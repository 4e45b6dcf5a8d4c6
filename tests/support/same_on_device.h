#pragma once
// The one test of "the same on the device": two programmes, each as a device
// holds it, agree in every field the device keeps (the comparison of verify
// and compare); a failure names the first differing items.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/data/device_data.h"
#include "core/tools/device_compare.h"

namespace varnel::test {

inline ::testing::AssertionResult SameOnDevice(const DeviceData& a, const DeviceData& b) {
  const std::vector<DeviceDifference> diffs = CompareAsHeld(a, b);
  if (diffs.empty()) return ::testing::AssertionSuccess();
  ::testing::AssertionResult r = ::testing::AssertionFailure();
  r << CompareSummary(diffs.size());
  for (size_t i = 0; i < std::min<size_t>(diffs.size(), 5); ++i) r << "\n  " << DifferenceText(diffs[i], "a", "b");
  return r;
}

}  // namespace varnel::test
