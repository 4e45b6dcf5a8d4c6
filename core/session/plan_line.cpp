/*
 * Turns one device difference into a plan line in the caller's words.
 */
#include "core/session/plan_line.h"

#include "core/session/send_plan.h"

namespace varnel {

std::string PlanLine(const DeviceDifference& d, const PlanWords& words) {
  const DiffWords& diff = *words.diff;
  const std::string item = diff.item(d);
  switch (ChangeOf(d)) {
    case PlanChange::Added:
      // An addition shows the send's side and a removal shows the device's side.
      return std::string(words.added) + " " + item + ": " + DifferenceSide(d, true, diff);
    case PlanChange::Removed:
      return std::string(words.removed) + " " + item + ": " + DifferenceSide(d, false, diff);
    case PlanChange::Changed:
      break;
  }
  std::string fields;
  for (const FieldDifference& f : d.fields) {
    const std::string name = words.field_name(f.field);
    // The separator goes only before the second and later fields. An empty field name leaves the
    // bare value pair, which reads held value, arrow, sent value.
    if (!fields.empty()) fields += words.between_fields;
    if (!name.empty()) fields += name + " ";
    fields += diff.value(d, f.field, f.b) + words.arrow + diff.value(d, f.field, f.a);
  }
  return std::string(words.changed) + " " + item + ": " + fields;
}

}  // namespace varnel
