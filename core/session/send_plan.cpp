#include "core/session/send_plan.h"

#include <memory>

namespace varnel {

SendPlan PlanSend(Transfers& transfers) {
  SendPlan plan;
  plan.parts = transfers.PartsToSend();
  const DeviceData* known = transfers.Known();
  if (!known) return plan;
  plan.known = true;
  auto sent = std::make_unique<DeviceData>(transfers.data());
  if (plan.parts.settings) sent->Hdr = transfers.SettingsToSend();
  plan.changes = CompareOnDevice(*sent, *known, plan.parts);
  return plan;
}

}  // namespace varnel
