/*
 * Builds the per-day text cells of a year's sunrise and sunset list and turns them into CSV lines.
 * FillSunList fills every column for each day. SunListCsvLines exports all but the bar column, and
 * SunListCsvText adds CR LF after each line, the last included.
 */
#include "core/tools/sun_list.h"

#include <cstdio>

#include "core/common/calendar_rules.h"
#include "core/calendar/holiday_calendar.h"
#include "core/calendar/sun_tables.h"

namespace varnel {
namespace {

std::string Format(const char* fmt, unsigned a, unsigned b) {
  char buf[32];
  std::snprintf(buf, sizeof buf, fmt, a, b);
  return buf;
}

// Minutes are the whole minutes less the hours: 45000 s gives 12 hours and 750 - 720 = 30 minutes,
// so 12:30.
std::string HoursMinutes(const char* fmt, unsigned seconds) {
  const unsigned hours = seconds / 3600;
  return Format(fmt, hours, seconds / 60 - hours * 60);
}

// Bytes up to the space character are trimmed from both ends. The unsigned cast keeps bytes of
// 0x80 and above, which belong to multibyte characters, from counting as blanks.
std::string Trim(const std::string& s) {
  size_t b = 0;
  size_t e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
  return s.substr(b, e - b);
}

}  // namespace

SunListRow SunListHeadings() {
  return {"日付", "日出", "日没", "日照", "", "備考"};
}

std::vector<SunListRow> FillSunList(int area, int year) {
  const DateValue jan1 = EncodeDate(year, 1, 1);
  const HolidayCalendar cal(jan1);
  const int days = DaysInYear(year);
  std::vector<SunListRow> rows(days);
  for (int j = 0; j < days; ++j) {
    const DateValue d = jan1 + j;
    const DateParts p = DecodeDate(d);
    const auto rise = static_cast<unsigned>(SunriseTime(area, d));
    const auto set = static_cast<unsigned>(SunsetTime(area, d));
    SunListRow& row = rows[j];
    row[kSunColDate] = Format("%02u/%02u", p.Month, p.Day) + "(" + WeekdayChars[DayOfWeek(d)] + ")";
    row[kSunColSunrise] = HoursMinutes("%02u:%02u", rise);
    row[kSunColSunset] = HoursMinutes("%02u:%02u", set);
    row[kSunColDaylight] = HoursMinutes("%2u:%02u", set - rise);
    // Bar positions count 240-second units, 360 to a day: a sunrise at 21600 s sits at 90.
    row[kSunColBar] = Format("%u,%u", rise / 240, set / 240);
    // On a holiday, the name goes into its cell; on other days the cell holds no name.
    cal.FindHoliday(p.Year, p.Month, p.Day, &row[kSunColHoliday]);
  }
  return rows;
}

std::vector<std::string> SunListCsvLines(const std::vector<SunListRow>& rows) {
  static constexpr int kExported[] = {kSunColDate, kSunColSunrise, kSunColSunset, kSunColDaylight,
                                      kSunColHoliday};
  auto line = [](const SunListRow& row) {
    std::string s;
    for (int col : kExported) {
      if (!s.empty()) s += ',';
      s += '"' + Trim(row[col]) + '"';
    }
    return s;
  };
  std::vector<std::string> lines;
  lines.reserve(rows.size() + 1);
  // The heading row goes through the same trimming and quoting as the data rows.
  lines.push_back(line(SunListHeadings()));
  for (const auto& row : rows) lines.push_back(line(row));
  return lines;
}

std::string SunListCsvText(const std::vector<SunListRow>& rows) {
  std::string text;
  for (const auto& l : SunListCsvLines(rows)) text += l + "\r\n";
  return text;
}

}  // namespace varnel
