#include "core/tools/device_compare.h"

#include <gtest/gtest.h>

#include <functional>

namespace varnel {
namespace {

// Two tables of two steps, a pattern of two records, three entries.
DeviceData Small() {
  DeviceData d;
  for (int i = 0; i < 3; ++i) {
    SchItem& e = d.Schedule[i];
    e.Kind = kSchDated;
    e.StartYear = e.EndYear = 26;
    e.StartMonth = 1;
    e.StartDay = 1;
    e.EndMonth = 12;
    e.EndDay = 31;
    e.WeekdayMask = 0x3E;
    e.TableNo = i % 2;
  }
  for (int t = 0; t < 2; ++t) {
    for (int s = 0; s < 2; ++s) {
      TblStep& st = d.Tables[t].Steps[s];
      st.Kind = kStepClock;
      st.Time = 7 * 3600 + 30 * 60 + s;
      st.PatternNo = 0;
    }
  }
  for (int r = 0; r < 2; ++r) {
    d.Patterns[0].Records[r].Target = kTargetSer1;
    d.Patterns[0].Records[r].Time = r;
  }
  return d;
}

TEST(DeviceCompare, WhatTheDeviceKeepsIsCompared) {
  struct Case {
    const char* name;
    std::function<void(DeviceData&)> change;
    std::vector<std::string> lines;  // "item: 送信 a / 受信 b"
  };
  const Case cases[] = {
      {"nothing", [](DeviceData&) {}, {}},
      {"a step's time", [](DeviceData& d) { d.Tables[1].Steps[0].Time += 60; },
       {"時間表2 ステップ1: 送信 07:30:00 / 受信 07:31:00"}},
      {"a step's kind and pattern",
       [](DeviceData& d) {
         d.Tables[0].Steps[1].Kind = kStepSunsetPlus;
         d.Tables[0].Steps[1].PatternNo = -1;
       },
       {"時間表1 ステップ2: 送信 時刻 パターン1 / 受信 日入 + パターンなし"}},
      {"a table one step shorter", [](DeviceData& d) { ClearStep(d.Tables[0].Steps[1]); },
       {"時間表1 ステップ2: 送信 時刻 / 受信 なし"}},
      {"a record's parameter", [](DeviceData& d) { d.Patterns[0].Records[1].Params[15] = 0x0D; },
       {"パターン1 レコード2: 送信 00000000000000000000000000000000 / 受信 0000000000000000000000000000000D"}},
      {"an entry's table", [](DeviceData& d) { d.Schedule[2].TableNo = -1; },
       {"スケジュール3: 送信 時間表1 / 受信 時間表なし"}},
      {"one entry more", [](DeviceData& d) { d.Schedule[3] = d.Schedule[0]; },
       {"スケジュール4: 送信 なし / 受信 あり"}},
      {"the area", [](DeviceData& d) { d.Hdr.Area = 27; }, {"全般設定 地域: 送信 13 / 受信 27"}},
      // Not kept by the device: no difference.
      {"comments, tags, marks and date values",
       [](DeviceData& d) {
         d.Tables[0].Steps[0].Comment = "朝";
         d.Tables[0].Steps[0].Tag = 5;
         d.Patterns[0].Records[0].Comment = "x";
         d.Tables[0].SendPending = true;
         d.Schedule[0].StartDate = 12345;
         d.Hdr.HdrInfoChanged = true;
       },
       {}},
      {"slots after an end mark", [](DeviceData& d) { d.Tables[0].Steps[5].Kind = kStepClock; }, {}},
      {"an empty entry's other fields", [](DeviceData& d) { d.Schedule[3].StartMonth = 7; }, {}},
  };
  const DeviceData base = Small();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DeviceData other = base;
    c.change(other);
    std::vector<std::string> lines;
    for (const auto& d : CompareOnDevice(base, other)) lines.push_back(DifferenceText(d, kSentLabel, kReceivedLabel));
    EXPECT_EQ(lines, c.lines);
  }
  // What a line cannot carry counts as the device would keep it.
  DeviceData far = base;
  far.Tables[0].Steps[0].PatternNo = 77;  // goes out as 4D, read back as none
  DeviceData none = base;
  none.Tables[0].Steps[0].PatternNo = -1;
  EXPECT_TRUE(CompareOnDevice(far, none).empty());
}

TEST(DeviceCompare, Summary) {
  EXPECT_EQ(CompareSummary(0), "一致しました");
  EXPECT_EQ(CompareSummary(3), "3箇所の相違があります");
}

}  // namespace
}  // namespace varnel
