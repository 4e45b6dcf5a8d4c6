#include "core/tools/device_compare.h"

#include <cstdio>

#include "core/tools/programme_text.h"
#include "core/link/line_layouts.h"
#include "core/text/text_utils.h"

namespace varnel {
namespace {

// One field of an item as each side's text.
struct Field {
  std::string a, b;
};

std::string Hex2(unsigned v) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02X", v & 0xFFu);
  return buf;
}

std::string NumberOrNone(long zero_based) {
  return zero_based < 0 ? "なし" : std::to_string(zero_based + 1);
}

// Adds a difference naming the fields that differ; nothing when all agree.
void AddIfDiffers(std::vector<DeviceDifference>& out, std::string item, const std::vector<Field>& fields) {
  DeviceDifference d{std::move(item), {}, {}};
  for (const Field& f : fields) {
    if (f.a == f.b) continue;
    if (!d.a.empty()) {
      d.a += " ";
      d.b += " ";
    }
    d.a += f.a;
    d.b += f.b;
  }
  if (!d.a.empty() || !d.b.empty()) out.push_back(std::move(d));
}

// Each item goes through its line and back, so that both sides hold what
// the device would keep.
template <typename Slot, typename Parse>
Slot ThroughLine(std::string line, Parse parse) {
  Slot out;
  line.pop_back();  // the CR
  parse(line, out);
  return out;
}

SchItem AsSent(int i, const SchItem& e) { return ThroughLine<SchItem>(SchLine(i, e), ParseSchReply); }

TblStep AsSent(int t, int s, const TblStep& step) {
  return ThroughLine<TblStep>(StepLine(t, s, step), ParseStepReply);
}

PtnRec AsSent(int p, int r, const PtnRec& rec) { return ThroughLine<PtnRec>(RecLine(p, r, rec), ParseRecReply); }

std::string DateText(int y, int m, int d) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%02d", y, m, d);
  return buf;
}

void CompareHdr(const HdrInfo& a, const HdrInfo& b, std::vector<DeviceDifference>& out) {
  static const char* const kNames[] = {"シリアル1速度", "シリアル1パリティ", "シリアル1ストップ", "シリアル2速度",
                                       "シリアル2パリティ", "シリアル2ストップ", "地域"};
  const uint8_t av[] = {a.Ser1Baud, a.Ser1Prty, a.Ser1Stop, a.Ser2Baud, a.Ser2Prty, a.Ser2Stop, a.Area};
  const uint8_t bv[] = {b.Ser1Baud, b.Ser1Prty, b.Ser1Stop, b.Ser2Baud, b.Ser2Prty, b.Ser2Stop, b.Area};
  for (int i = 0; i < 7; ++i) {
    AddIfDiffers(out, std::string("全般設定 ") + kNames[i], {{std::to_string(av[i]), std::to_string(bv[i])}});
  }
}

void CompareSchedule(const DeviceData& a, const DeviceData& b, std::vector<DeviceDifference>& out) {
  for (int i = 0; i < kSchItemCount; ++i) {
    const SchItem x = AsSent(i, a.Schedule[i]), y = AsSent(i, b.Schedule[i]);
    const std::string item = "スケジュール" + std::to_string(i + 1);
    if (x.Kind == kSchEmpty || y.Kind == kSchEmpty) {
      // The first empty entry ends the schedule: what follows is not kept.
      if (x.Kind != y.Kind) {
        AddIfDiffers(out, item, {{x.Kind == kSchEmpty ? "なし" : "あり", y.Kind == kSchEmpty ? "なし" : "あり"}});
      }
      return;
    }
    AddIfDiffers(out, item,
                 {{"種類" + std::to_string(x.Kind), "種類" + std::to_string(y.Kind)},
                  {DateText(x.StartYear, x.StartMonth, x.StartDay), DateText(y.StartYear, y.StartMonth, y.StartDay)},
                  {DateText(x.EndYear, x.EndMonth, x.EndDay), DateText(y.EndYear, y.EndMonth, y.EndDay)},
                  {"曜日" + Hex2(x.WeekdayMask), "曜日" + Hex2(y.WeekdayMask)},
                  {"祝日" + Hex2(x.HolidayMask), "祝日" + Hex2(y.HolidayMask)},
                  {"時間表" + NumberOrNone(x.TableNo), "時間表" + NumberOrNone(y.TableNo)}});
  }
}

std::string StepText(const TblStep& s) {
  return s.Kind == kStepUnset ? "なし" : StepKindText(s.Kind);
}

void CompareTables(const DeviceData& a, const DeviceData& b, std::vector<DeviceDifference>& out) {
  for (int t = 0; t < kTableCount; ++t) {
    for (int k = 0; k < kStepCount; ++k) {
      const TblStep x = AsSent(t, k, a.Tables[t].Steps[k]), y = AsSent(t, k, b.Tables[t].Steps[k]);
      const std::string item = "時間表" + std::to_string(t + 1) + " ステップ" + std::to_string(k + 1);
      if (x.Kind == kStepUnset || y.Kind == kStepUnset) {
        if (x.Kind != y.Kind) AddIfDiffers(out, item, {{StepText(x), StepText(y)}});
        break;
      }
      AddIfDiffers(out, item,
                   {{StepText(x), StepText(y)},
                    {SecondsToText(x.Time), SecondsToText(y.Time)},
                    {"パターン" + NumberOrNone(x.PatternNo), "パターン" + NumberOrNone(y.PatternNo)}});
    }
  }
}

std::string ParamsText(const PtnRec& r) {
  std::string s;
  for (uint8_t p : r.Params) s += Hex2(p);
  return s;
}

void ComparePatterns(const DeviceData& a, const DeviceData& b, std::vector<DeviceDifference>& out) {
  for (int p = 0; p < kPatternCount; ++p) {
    for (int k = 0; k < kRecordCount; ++k) {
      const PtnRec x = AsSent(p, k, a.Patterns[p].Records[k]), y = AsSent(p, k, b.Patterns[p].Records[k]);
      const std::string item = "パターン" + std::to_string(p + 1) + " レコード" + std::to_string(k + 1);
      auto target = [](const PtnRec& r) { return r.Target == kTargetEmpty ? std::string("なし") : "対象" + std::to_string(r.Target); };
      if (x.Target == kTargetEmpty || y.Target == kTargetEmpty) {
        if (x.Target != y.Target) AddIfDiffers(out, item, {{target(x), target(y)}});
        break;
      }
      AddIfDiffers(out, item,
                   {{target(x), target(y)},
                    {SecondsToText(x.Time), SecondsToText(y.Time)},
                    {ParamsText(x), ParamsText(y)}});
    }
  }
}

}  // namespace

std::vector<DeviceDifference> CompareOnDevice(const DeviceData& a, const DeviceData& b) {
  std::vector<DeviceDifference> out;
  CompareHdr(a.Hdr, b.Hdr, out);
  CompareSchedule(a, b, out);
  CompareTables(a, b, out);
  ComparePatterns(a, b, out);
  return out;
}

std::string DifferenceText(const DeviceDifference& d, const std::string& a_label, const std::string& b_label) {
  return d.item + ": " + a_label + " " + d.a + " / " + b_label + " " + d.b;
}

std::string CompareSummary(size_t differences) {
  return differences == 0 ? "一致しました" : std::to_string(differences) + "箇所の相違があります";
}

}  // namespace varnel
