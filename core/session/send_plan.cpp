/*
 * Builds the send plan by comparing the data to send, with the settings to send substituted in,
 * against the device's known contents.
 */
#include "core/session/send_plan.h"

#include <memory>

namespace varnel {

PlanChange ChangeOf(const DeviceDifference& d) {
  // Side b is the device: a slot missing there is added, and a slot missing on side a is removed.
  if (!d.in_b) return PlanChange::Added;
  if (!d.in_a) return PlanChange::Removed;
  return PlanChange::Changed;
}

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
