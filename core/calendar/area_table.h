#pragma once
// The 49 areas the device knows. The row number is the area number kept in the
// general settings, sent to the device, and the row of the sun tables. Every
// area selector lists these names in this order.

#include <array>

namespace varnel {

struct AreaInfo {
  const char* Name;  // UTF-8; fits 24 bytes in CP932
  double Longitude;  // degrees, east positive
  double Latitude;   // degrees, north positive
};

inline constexpr int kAreaCount = 49;
inline constexpr int kTokyoArea = 13;

extern const std::array<AreaInfo, kAreaCount> AreaTable;

}  // namespace varnel
