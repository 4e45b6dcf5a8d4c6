/*
 * Checks the yearly sunrise and sunset list for one area. FillSunList gives one row per day of the
 * year: the date, sunrise, sunset, day length, a further field and the holiday name.
 * SunListCsvLines and SunListCsvText turn those rows into quoted CSV under a fixed heading.
 */
#include "core/tools/sun_list.h"

#include <gtest/gtest.h>

#include "core/calendar/area_table.h"
#include "core/common/calendar_rules.h"

namespace varnel {
namespace {

TEST(SunList, OneRowPerDayOfTheYear) {
  // 2024 is a leap year, so 366 rows; 2023 has 365.
  EXPECT_EQ(FillSunList(kTokyoArea, 2024).size(), 366u);
  EXPECT_EQ(FillSunList(kTokyoArea, 2023).size(), 365u);
}

TEST(SunList, TokyoRows) {
  struct Case {
    int y, m, d;
    SunListRow row;
  };
  const Case cases[] = {
      {2024, 1, 1, {"01/01(月)", "06:50", "16:38", " 9:48", "102,249", "元日"}},
      {2024, 1, 7, {"01/07(日)", "06:51", "16:43", " 9:52", "102,250", ""}},
      {2024, 5, 6, {"05/06(月)", "04:44", "18:32", "13:48", "71,278", "振替え休日"}},
      {2023, 6, 21, {"06/21(水)", "04:25", "19:00", "14:35", "66,285", ""}},
      {2024, 12, 31, {"12/31(火)", "06:49", "16:37", " 9:48", "102,249", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.y * 10000 + c.m * 100 + c.d);
    const auto rows = FillSunList(kTokyoArea, c.y);
    // DayOfYear is 1-based, so it is lowered by one to index the rows.
    EXPECT_EQ(rows[DayOfYear(c.y, c.m, c.d) - 1], c.row);
  }
}

TEST(SunList, CsvLinesHeadingFirstTrimmedAndQuoted) {
  const auto lines = SunListCsvLines(FillSunList(kTokyoArea, 2024));
  // 366 rows plus the heading. The CSV leaves out each row's fifth field and trims the day
  // length's leading space, so ' 9:48' becomes '9:48'.
  ASSERT_EQ(lines.size(), 367u);
  EXPECT_EQ(lines[0], R"x("日付","日出","日没","日照","備考")x");
  EXPECT_EQ(lines[1], R"x("01/01(月)","06:50","16:38","9:48","元日")x");
  EXPECT_EQ(lines[7], R"x("01/07(日)","06:51","16:43","9:52","")x");
}

TEST(SunList, CsvKeepsQuotesInsideACellAndEndsLinesWithCrLf) {
  // The cells carry spaces, a tab and quotes. The expected text shows them trimmed, inner quotes
  // left as they are rather than doubled, and the fifth cell left out.
  const std::vector<SunListRow> rows = {{" 1\"2 ", "\t06:50", "x", " 9:48 ", "bar", "a\"b"}};
  EXPECT_EQ(SunListCsvText(rows),
            "\"日付\",\"日出\",\"日没\",\"日照\",\"備考\"\r\n"
            "\"1\"2\",\"06:50\",\"x\",\"9:48\",\"a\"b\"\r\n");
}

}  // namespace
}  // namespace varnel
