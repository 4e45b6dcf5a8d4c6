#pragma once
// What the device's own area list states about its sun tables. The 東京 row
// is taken as is; everything else is computed and checked against these.

#include <array>

namespace varnel::gen {

inline constexpr std::array<int, 61> kTokyoSunrise = {
    410, 411, 411, 409, 407, 403, 399, 393, 387, 380, 372, 364, 356, 348, 339, 330,
    322, 314, 306, 298, 291, 285, 279, 275, 271, 268, 266, 265, 265, 266, 268, 270,
    273, 277, 281, 286, 291, 295, 300, 305, 309, 314, 318, 323, 327, 332, 337, 341,
    346, 352, 357, 363, 369, 375, 381, 386, 392, 397, 402, 406, 409};
inline constexpr std::array<int, 61> kTokyoSunset = {
    998,  1003, 1008, 1014, 1020, 1026, 1033, 1039, 1045, 1051, 1056, 1062, 1067, 1072, 1077, 1082,
    1087, 1092, 1097, 1102, 1107, 1112, 1117, 1122, 1126, 1130, 1134, 1137, 1139, 1141, 1141, 1140,
    1139, 1136, 1133, 1128, 1123, 1116, 1109, 1102, 1094, 1086, 1077, 1068, 1060, 1051, 1042, 1034,
    1026, 1018, 1011, 1005, 999,  995,  991,  989,  988,  988,  989,  991,  994};

struct FirstSample {
  int Area;
  int Sunrise;
  int Sunset;
};
inline constexpr std::array<FirstSample, 4> kFirstSamples = {{
    {0, 426, 970},    // 北海道(札幌)
    {27, 425, 1018},  // 大阪
    {47, 437, 1068},  // 沖縄
    {48, 443, 1081},  // 宮古島
}};

// Extremes over all areas and the area that holds each.
struct Extreme {
  const char* What;
  bool Sunset;
  bool Largest;
  int Minutes;
  int Area;
};
inline constexpr std::array<Extreme, 4> kExtremes = {{
    {"earliest sunrise", false, false, 223, 1},  // 北海道(釧路), midsummer
    {"latest sunrise", false, true, 445, 48},    // 宮古島, winter
    {"earliest sunset", true, false, 948, 1},    // 北海道(釧路), winter
    {"latest sunset", true, true, 1173, 42},     // 長崎, midsummer
}};

}  // namespace varnel::gen
