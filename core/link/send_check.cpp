#include "core/link/send_check.h"

#include "core/calendar/area_table.h"
#include "core/data/hdr_selections.h"
#include "core/data/names.h"
#include "core/data/schedule_ops.h"
#include "core/data/slot_list.h"

namespace varnel {
namespace {

void CheckYear(int entry, bool start, const SchDay& day, std::vector<std::string>& out) {
  if (day.year >= kDeviceFirstYear && day.year <= kDeviceLastYear) return;
  out.push_back(EntryPlaceName(entry) + ": " + SchYearOutsideText(start, day.year));
}

void CheckSettings(const HdrInfo& hdr, std::vector<std::string>& out) {
  const HdrSelections values = HdrToSelections(hdr);
  for (int i = 0; i < kHdrListCount; ++i) {
    const auto list = static_cast<HdrList>(i);
    const int length = HdrListLength(list, kAreaCount);
    if (values[i] < length) continue;
    if (list == kSer1Baud && values[i] == kMidiBaudIndex) {
      out.push_back(SettingPlaceName(list) + ": 31250(MIDI) はシリアルポート2だけの設定です");
    } else {
      out.push_back(SettingPlaceName(list) + ": " + std::to_string(values[i]) + " は一覧にありません (0～" +
                    std::to_string(length - 1) + ")");
    }
  }
}

}  // namespace

std::vector<std::string> WhatTheDeviceCannotHold(const DeviceData& data, const HdrInfo& hdr,
                                                 const ProgrammeParts& parts) {
  std::vector<std::string> out;
  if (parts.settings) CheckSettings(hdr, out);
  if (parts.schedule) {
    for (int i = 0; i < kSchItemCount; ++i) {
      const SchItem& e = data.Schedule[i];
      if (!SlotUsed(e)) continue;
      if (e.Kind != kSchEveryYear) {
        CheckYear(i, true, SchStartDay(e), out);
        CheckYear(i, false, SchEndDay(e), out);
      }
      if (e.TableNo < -1 || e.TableNo >= kTableCount) {
        out.push_back(EntryPlaceName(i) + ": 時間表 " + std::to_string(int64_t{e.TableNo} + 1) +
                      " はありません (1～" + std::to_string(kTableCount) + ")");
      }
    }
  }
  for (int t = 0; t < kTableCount; ++t) {
    if (!parts.tables[t]) continue;
    for (int s = 0; s < kStepCount; ++s) {
      const TblStep& step = data.Tables[t].Steps[s];
      if (!SlotUsed(step) || (step.PatternNo >= -1 && step.PatternNo < kPatternCount)) continue;
      out.push_back(StepPlaceName(t, s) + ": パターン " + std::to_string(step.PatternNo + 1) + " はありません (1～" +
                    std::to_string(kPatternCount) + ")");
    }
  }
  return out;
}

std::string CannotHoldMessage(const std::vector<std::string>& lines) {
  std::string text = kCannotHoldText;
  for (const std::string& line : lines) text += "\n" + line;
  return text;
}

}  // namespace varnel
