#pragma once
// What a send all will change on the device, before anything is written:
// from what the device holds as far as this program knows (the backup's
// read, or what it received or sent in the connection) and the parts the
// send transfers. A value; the window and the command line put it in their
// words.

#include <utility>
#include <vector>

#include "core/link/transfers.h"
#include "core/tools/device_compare.h"

namespace varnel {

struct SendPlan {
  // The device's contents were known, so `changes` lists every change;
  // otherwise only the parts the send transfers are known.
  bool known = false;
  // The parts the send transfers (tables and patterns from 0).
  bool hdr = false;
  std::vector<int> tables;
  std::vector<int> patterns;
  // What differs between the device now and the device after the send.
  std::vector<DeviceDifference> changes;

  // The device holds already what the send would write.
  bool ChangesNothing() const { return known && changes.empty(); }
};

SendPlan PlanSend(Transfers& transfers);

// Runs of consecutive numbers as (first, last), counted from 1, from sorted
// numbers counted from 0: {0, 1, 2, 5} gives (1, 3) and (6, 6).
std::vector<std::pair<int, int>> NumberRuns(const std::vector<int>& zero_based);

}  // namespace varnel
