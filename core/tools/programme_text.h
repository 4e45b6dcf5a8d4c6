#pragma once
// The whole programme of a data set as tab-separated text, for reading and
// for comparing two programmes line by line:
//
//   [スケジュール]
//   1  2024/04/01  2024/09/30  -月火水木金---  3
//   [時間表 1]
//   1  日出 -  00:10:00  5  comment
//   [パターン 1]
//   1  --:00:05  シリアル1送出  "AB",0x0D  comment
//
// Tables and patterns without a used slot are left out. Tabs and line breaks
// inside comments are shown as blanks so that every item stays one field.

#include <string>

#include "core/data/device_data.h"
#include "core/data/names.h"  // StepKindText, ContactParamText

namespace varnel {

std::string ProgrammeText(const DeviceData& data);

// The name of a record target as the pattern page lists it (TargetName),
// "-" for 0, the number for any other code.
std::string TargetText(uint8_t target);

// A record's parameter as the pattern page shows it: the contact settings,
// the serial bytes' text, nothing for another target.
std::string RecordParamText(const PtnRec& r);

}  // namespace varnel
