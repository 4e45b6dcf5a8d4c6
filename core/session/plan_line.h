#pragma once
// One change of a send's plan as a line, in the words the window or the
// command line gives: "ADDED ITEM: the send's fields", "REMOVED ITEM: the
// device's fields", "CHANGED ITEM: NAME held ARROW sent, ..." for each field
// that changes, from what the device holds to what the send writes. The
// places and values are told in the comparison's words the caller gives.

#include <string>

#include "core/tools/device_compare.h"

namespace varnel {

struct PlanWords {
  const char* added;
  const char* removed;
  const char* changed;
  const char* arrow;           // between what the device holds and what the send writes
  const char* between_fields;  // between two fields that change
  // The name a changed field is told with; empty for none.
  std::string (*field_name)(DiffField field);
  // The places and values.
  const DiffWords* diff;
};

std::string PlanLine(const DeviceDifference& d, const PlanWords& words);

}  // namespace varnel
