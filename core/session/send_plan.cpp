#include "core/session/send_plan.h"

#include <memory>

namespace varnel {

SendPlan PlanSend(Transfers& transfers) {
  SendPlan plan;
  const DeviceData& data = transfers.data();
  plan.hdr = transfers.HdrDue();
  for (int t = 0; t < kTableCount; ++t) {
    if (data.Tables[t].SendPending) plan.tables.push_back(t);
  }
  for (int p = 0; p < kPatternCount; ++p) {
    if (data.Patterns[p].SendPending) plan.patterns.push_back(p);
  }
  const DeviceData* known = transfers.Known();
  if (!known) return plan;
  plan.known = true;
  auto after = std::make_unique<DeviceData>(*known);
  transfers.ApplySendTo(*after);
  plan.changes = CompareOnDevice(*known, *after);
  return plan;
}

std::vector<std::pair<int, int>> NumberRuns(const std::vector<int>& zero_based) {
  std::vector<std::pair<int, int>> runs;
  for (int n : zero_based) {
    if (!runs.empty() && runs.back().second == n) {
      runs.back().second = n + 1;
    } else {
      runs.emplace_back(n + 1, n + 1);
    }
  }
  return runs;
}

}  // namespace varnel
