#pragma once
// A data set kept between a fuzz target's runs and read into again. Reading
// a data file refills the schedule and every slot of every table and
// pattern; all a run leaves behind that reading uses are the slots' tags,
// which order equal slots in the sorts. Putting them back in slot order, as
// in a new data set, makes every run read alike (and leaves the sorts
// little to do) at a fraction of the cost of copying a new data set over it.

#include "core/data/device_data.h"

namespace varnel {

inline void FreshTags(DeviceData& d) {
  for (auto& t : d.Tables) {
    for (int i = 0; i < kStepCount; ++i) t.Steps[i].Tag = i;
  }
  for (auto& p : d.Patterns) {
    for (int i = 0; i < kRecordCount; ++i) p.Records[i].Tag = i;
  }
}

}  // namespace varnel
