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

// Copied from one cleared slot rather than built anew: reading a file clears
// every slot of every table and pattern.
void ClearStep(TblStep& step) {
  static const TblStep kCleared{};
  const int32_t tag = step.Tag;
  step = kCleared;
  step.Tag = tag;
}

void ClearRecord(PtnRec& rec) {
  static const PtnRec kCleared{};
  const int32_t tag = rec.Tag;
  rec = kCleared;
  rec.Tag = tag;
}

}  // namespace varnel
