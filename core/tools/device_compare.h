#pragma once
// Whether two programmes are the same on the device, and where they differ.
// Only what travels counts: the general settings, the schedule up to its
// first empty entry, every table's steps up to the first unset one and every
// pattern's records up to the first empty one, each field as its line
// carries it (a pattern number of 50 or more is none, a date number keeps
// two digits). Comments, tags, date values and marks are not compared.
// Verification after a send, `varnel compare` and the window's 照合 all use
// this one comparison.

#include <string>
#include <vector>

#include "core/data/device_data.h"

namespace varnel {

// One differing item: its name ("時間表3 ステップ2", numbers from 1) and
// the differing fields of each side as text ("07:30:00").
struct DeviceDifference {
  std::string item;
  std::string a;
  std::string b;
};

// The differences in the order settings, schedule, tables, patterns.
std::vector<DeviceDifference> CompareOnDevice(const DeviceData& a, const DeviceData& b);

// "時間表3 ステップ2: 送信 07:30:00 / 受信 07:31:00" with the sides' labels.
std::string DifferenceText(const DeviceDifference& d, const std::string& a_label, const std::string& b_label);

// "一致しました" for none, else "N箇所の相違があります".
std::string CompareSummary(size_t differences);

inline constexpr const char* kSentLabel = "送信";
inline constexpr const char* kReceivedLabel = "受信";
inline constexpr const char* kFileLabel = "ファイル";
inline constexpr const char* kEditorLabel = "編集中";
inline constexpr const char* kDeviceLabel = "VARNEK";

}  // namespace varnel
