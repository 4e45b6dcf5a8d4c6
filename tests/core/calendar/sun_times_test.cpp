#include "core/calendar/sun_tables.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/common/calendar_rules.h"

namespace varnel {
namespace {

TEST(SunTimes, TokyoLookups) {
  struct Case {
    int y, m, d;
    int sunrise, sunset;  // minutes
  };
  const Case cases[] = {
      {2024, 1, 1, 410, 998},     // N 1: a sixth of the way from sample 0 to 1
      {2023, 6, 21, 265, 1140},   // N 172: bin 28, fraction 4
      {2023, 1, 31, 403, 1027},   // N 31: falling slope truncates toward zero (403 - 4/6)
      {2023, 2, 6, 398, 1034},    // N 37: 399 - 6/6
      {2023, 12, 26, 409, 994},   // N 360: sample 60 unchanged
      {2023, 12, 31, 409, 997},   // N 365: five sixths toward sample 0
      {2024, 12, 31, 409, 997},   // N 366 looks like N 365
      {2024, 12, 30, 409, 997},   // N 365 of a leap year
      {2024, 1, 6, 411, 1003},    // N 6: sample 1 unchanged
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.y * 10000 + c.m * 100 + c.d);
    const DateValue date = EncodeDate(c.y, c.m, c.d) + 0.75;  // the time of day does not matter
    EXPECT_EQ(SunriseTime(kTokyoArea, date), c.sunrise * 60);
    EXPECT_EQ(SunsetTime(kTokyoArea, date), c.sunset * 60);
  }
}

TEST(SunTimes, EveryAreaAndDayGivesWholeMinutesInsideTheStatedRanges) {
  for (int area = 0; area < kAreaCount; ++area) {
    for (int j = 0; j < 366; ++j) {
      const DateValue date = EncodeDate(2024, 1, 1) + j;
      const int rise = SunriseTime(area, date);
      const int set = SunsetTime(area, date);
      ASSERT_EQ(rise % 60, 0);
      ASSERT_EQ(set % 60, 0);
      ASSERT_GE(rise, 222 * 60) << area << " " << j;
      ASSERT_LE(rise, 446 * 60) << area << " " << j;
      ASSERT_GE(set, 947 * 60) << area << " " << j;
      ASSERT_LE(set, 1174 * 60) << area << " " << j;
    }
  }
}

TEST(SunTimes, AreaOutsideTheTableIsRefused) {
  const DateValue date = EncodeDate(2024, 1, 1);
  EXPECT_THROW(SunriseTime(-1, date), std::out_of_range);
  EXPECT_THROW(SunsetTime(kAreaCount, date), std::out_of_range);
}

// CP932 length of a UTF-8 text made of ASCII and JIS X 0208 characters.
size_t Cp932Length(const std::string& s) {
  size_t n = 0;
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const size_t len = c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4;
    n += c < 0x80 ? 1 : 2;
    i += len;
  }
  return n;
}

TEST(AreaTable, NamesOrderAndTellingRows) {
  struct Case {
    int area;
    const char* name;
    double longitude, latitude;
  };
  const Case cases[] = {
      {0, "北海道(札幌)", 141.35, 43.05}, {1, "北海道(釧路)", 144.38, 42.97},
      {13, "東京", 139.75, 35.68},        {27, "大阪", 135.48, 34.68},
      {47, "沖縄", 127.68, 26.22},        {48, "宮古島", 125.28, 24.78},
  };
  for (const auto& c : cases) {
    EXPECT_STREQ(AreaTable[c.area].Name, c.name);
    EXPECT_EQ(AreaTable[c.area].Longitude, c.longitude);
    EXPECT_EQ(AreaTable[c.area].Latitude, c.latitude);
  }
  EXPECT_STREQ(AreaTable[2].Name, "青森");
  EXPECT_STREQ(AreaTable[14].Name, "神奈川");
  EXPECT_STREQ(AreaTable[42].Name, "長崎");
  EXPECT_STREQ(AreaTable[46].Name, "鹿児島");
  for (const auto& a : AreaTable) {
    EXPECT_LE(Cp932Length(a.Name), 24u) << a.Name;
    EXPECT_GT(a.Longitude, 122.0) << a.Name;
    EXPECT_LT(a.Longitude, 146.0) << a.Name;
    EXPECT_GT(a.Latitude, 24.0) << a.Name;
    EXPECT_LT(a.Latitude, 46.0) << a.Name;
  }
}

}  // namespace
}  // namespace varnel
