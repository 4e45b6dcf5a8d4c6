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

void ClearStep(TblStep& step) {
  const int32_t tag = step.Tag;
  step = TblStep{};
  step.Tag = tag;
}

void ClearRecord(PtnRec& rec) {
  const int32_t tag = rec.Tag;
  rec = PtnRec{};
  rec.Tag = tag;
}

}  // namespace varnel
