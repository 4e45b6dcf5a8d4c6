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

// Reading a file clears every slot of every table and pattern: field by
// field, as a new slot has them (the tag stays; the comment keeps its
// memory for the next text). A field added to a slot is cleared here too.
void ClearStep(TblStep& step) {
  step.Time = 0;
  step.Kind = kStepUnset;
  step.PatternNo = -1;
  step.Comment.clear();
}

void ClearRecord(PtnRec& rec) {
  rec.Time = 0;
  rec.Target = kTargetEmpty;
  rec.Params.fill(0);
  rec.Comment.clear();
}

}  // namespace varnel
