/*
 * Constructors give each step and record its slot position as its tag, and ClearSchItem resets an
 * entry to its defaults.
 */
#include "core/data/device_data.h"

namespace varnel {

TimeTable::TimeTable() {
  for (int i = 0; i < kStepCount; ++i) Steps[i].Tag = i;
}

Pattern::Pattern() {
  for (int i = 0; i < kRecordCount; ++i) Records[i].Tag = i;
}

void ClearSchItem(SchItem& item) {
  item = SchItem{};
}

}  // namespace varnel
