#pragma once
// What a send all will change on the device, before anything is written:
// the one comparison (CompareOnDevice) of what the send writes with what
// the device holds as far as this program knows (the backup's read, or
// what it received or sent in the connection), over the parts the send
// transfers. A value; the window and the command line put it in their
// words: a slot only the send has is added, one only the device has is
// removed, one both have is changed in the fields listed.

#include <bitset>
#include <cstddef>
#include <utility>
#include <vector>

#include "core/data/programme_parts.h"
#include "core/link/transfers.h"
#include "core/tools/device_compare.h"

namespace varnel {

struct SendPlan {
  // The device's contents were known, so `changes` lists every change;
  // otherwise only the parts the send transfers are known.
  bool known = false;
  // The parts the send transfers.
  ProgrammeParts parts = ProgrammeParts::SettingsOnly();
  // Side a: what the device will hold of those parts; side b: what it holds.
  std::vector<DeviceDifference> changes;

  // The device holds already what the send would write.
  bool ChangesNothing() const { return known && changes.empty(); }
};

// What a difference of a plan does on the device.
enum class PlanChange { Added, Removed, Changed };
PlanChange ChangeOf(const DeviceDifference& d);

// The plan of the send all that the data is prepared for (Transfers::
// PrepareSend has put it in send order).
SendPlan PlanSend(Transfers& transfers);

// Runs of consecutive marked numbers as (first, last), counted from 1:
// marks at 0, 1, 2 and 5 give (1, 3) and (6, 6).
template <std::size_t N>
std::vector<std::pair<int, int>> NumberRuns(const std::bitset<N>& marked) {
  std::vector<std::pair<int, int>> runs;
  for (std::size_t i = 0; i < N; ++i) {
    if (!marked[i]) continue;
    const int n = static_cast<int>(i) + 1;
    if (!runs.empty() && runs.back().second == n - 1) {
      runs.back().second = n;
    } else {
      runs.emplace_back(n, n);
    }
  }
  return runs;
}

}  // namespace varnel
