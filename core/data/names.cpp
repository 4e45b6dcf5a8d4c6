/*
 * Turns the device's codes into the texts the program shows. Step kinds and record targets are
 * looked up in the name tables of names.h, contact settings become one character each, and
 * schedule dates are decoded with DecodeDate. Places are named with numbers counted from 1.
 */
#include "core/data/names.h"

#include <cstdio>

namespace varnel {

std::string StepKindText(uint8_t kind) {
  // The unset kind skips the table search, so it comes back as its number even though
  // kStepKindNames holds a word for it; an unknown kind such as 200 likewise gives "200".
  if (kind != kStepUnset) {
    for (const CodeName& n : kStepKindNames) {
      if (n.code == kind) return n.text;
    }
  }
  return std::to_string(kind);
}

std::string StepKindCellText(uint8_t kind) {
  // The sunset kinds are answered before the table is consulted, so the grid shows "日没" where the
  // table says "日入".
  switch (kind) {
    case kStepSunsetPlus: return "日没 +";
    case kStepSunsetMinus: return "日没 -";
    case kStepUnset: return {};
    default: break;
  }
  const std::string text = StepKindText(kind);
  // An unknown kind has no word, only its number, which the grid leaves out.
  return text == std::to_string(kind) ? std::string{} : text;
}

std::string TargetName(int target) {
  for (const CodeName& n : kTargetNames) {
    if (n.code == target) return n.text;
  }
  return {};
}

std::string ContactParamText(const std::array<uint8_t, kParamCount>& params) {
  std::string out;
  for (const uint8_t p : params) {
    // Values 3 and above 4 add no character, so the result can be shorter than kParamCount: {0, 1,
    // 3, 2} gives "_OX".
    switch (p) {
      case 0: out += '_'; break;
      case 1: out += 'O'; break;
      case 2: out += 'X'; break;
      case 4: out += 'P'; break;
      default: break;
    }
  }
  return out;
}

std::string SchDateText(DateValue date, int32_t kind) {
  const DateParts d = DecodeDate(date);
  char text[32];
  // For an every-year entry the year is written as "XXXX" whatever DecodeDate gives for it.
  if (kind == kSchEveryYear) {
    std::snprintf(text, sizeof text, "XXXX/%02d/%02d", d.Month, d.Day);
  } else {
    std::snprintf(text, sizeof text, "%04d/%02d/%02d", d.Year, d.Month, d.Day);
  }
  return text;
}

std::string EntryPlaceName(int entry) {
  return "スケジュール" + std::to_string(entry + 1);
}

std::string StepPlaceName(int table, int step) {
  return "時間表" + std::to_string(table + 1) + " ステップ" + std::to_string(step + 1);
}

std::string RecordPlaceName(int pattern, int record) {
  return "パターン" + std::to_string(pattern + 1) + " レコード" + std::to_string(record + 1);
}

std::string SettingPlaceName(HdrList list) {
  static const char* const kNames[kHdrListCount] = {"シリアル1速度",     "シリアル1パリティ", "シリアル1ストップ",
                                                    "シリアル2速度",     "シリアル2パリティ", "シリアル2ストップ",
                                                    "地域"};
  // A list outside 0..kHdrListCount-1 gives "全般設定 " with its trailing blank and no name after it.
  return std::string("全般設定 ") + (list >= 0 && list < kHdrListCount ? kNames[list] : "");
}

}  // namespace varnel
