#pragma once
// The form in which a send leaves a programme on the device: every time
// table and pattern sorted as normalising sorts it (SortSteps, SortRecords),
// its used slots packed to the front, so that a step set to 未設定 between
// others is not where the device would stop reading; the schedule's entries
// in their order, packed likewise. The send puts the data in this order
// before its first line; the comparison takes the programme in it.

#include "core/data/device_data.h"

namespace varnel {

void PutInSendOrder(DeviceData& data);

}  // namespace varnel
