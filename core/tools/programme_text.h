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

namespace varnel {

std::string ProgrammeText(const DeviceData& data);

// The kind text of a used step: "時刻", "日出 +", "日出 -", "日入 +",
// "日入 -", or the number for any other kind.
std::string StepKindText(uint8_t kind);

// The 16 contact settings as characters: "_" no change, "O" on, "X" off,
// "P" pulse; any other value shows no character.
std::string ContactParamText(const std::array<uint8_t, kParamCount>& params);

}  // namespace varnel
