#include "core/session/plan_line.h"

#include "core/session/send_plan.h"

namespace varnel {

std::string PlanLine(const DeviceDifference& d, const PlanWords& words) {
  const std::string item = DifferenceItem(d);
  switch (ChangeOf(d)) {
    case PlanChange::Added:
      return std::string(words.added) + " " + item + ": " + DifferenceSide(d, true);
    case PlanChange::Removed:
      return std::string(words.removed) + " " + item + ": " + DifferenceSide(d, false);
    case PlanChange::Changed:
      break;
  }
  std::string fields;
  for (const FieldDifference& f : d.fields) {
    const std::string name = words.field_name(f.field);
    if (!fields.empty()) fields += words.between_fields;
    if (!name.empty()) fields += name + " ";
    fields += DifferenceValue(d.part, f.field, f.b) + words.arrow + DifferenceValue(d.part, f.field, f.a);
  }
  return std::string(words.changed) + " " + item + ": " + fields;
}

}  // namespace varnel
