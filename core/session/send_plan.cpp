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

}  // namespace varnel
