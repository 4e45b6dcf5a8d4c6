#pragma once
// A time table or pattern is put in order when it is chosen, when its page
// is left and after a data file is opened; the current row stays on the same
// step.

#include "core/data/device_data.h"

namespace varnel {

// Sorts table n; returns the grid row (1-based) of the step that was in row
// `row` before, or 1 when that row held no step.
int NormaliseTable(DeviceData& data, int n, int row);
int NormalisePattern(DeviceData& data, int n, int row);

}  // namespace varnel
