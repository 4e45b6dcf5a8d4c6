/*
 * Tests how the schedule, time-table and pattern grids turn device data into cell text and
 * backgrounds, row counts and headings, and the day offsets used by the year bar. Every grid test
 * reads the same sample: two schedule items, two table steps and three pattern records, each case
 * naming a row, a column and the expected look.
 */
#include "core/session/grid_cells.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/data/schedule_ops.h"

namespace varnel {
namespace {

// Row 1 of each grid shows item or record 0, so the cases below read index 0 at row 1 and index 1
// at row 2.
std::unique_ptr<DeviceData> Sample() {
  auto d = std::make_unique<DeviceData>();
  SchItem& dated = d->Schedule[0];
  dated.Kind = kSchDated;
  SetSchDates(dated, {2024, 4, 1}, {2024, 9, 30});
  dated.WeekdayMask = 0x3E;  // Monday .. Friday
  dated.TableNo = 2;
  SchItem& yearly = d->Schedule[1];
  yearly.Kind = kSchEveryYear;
  SetSchDates(yearly, {2000, 5, 1}, {2000, 5, 5});
  yearly.HolidayMask = kHolidayBit;
  // A table number of -1 shows as an empty cell, while 2 on the dated item shows as " 3".
  yearly.TableNo = -1;

  TimeTable& t = d->Tables[0];
  // 27000 seconds shows as 07:30:00.
  t.Steps[0] = {27000, kStepClock, 0, 1, "開店"};
  // 600 seconds shows as 00:10:00, with the sunset kind on its own background.
  t.Steps[1] = {600, kStepSunsetMinus, -1, 2, ""};

  Pattern& p = d->Patterns[0];
  // 330 seconds shows as --:05:30 in the pattern grid.
  p.Records[0].Time = 330;
  p.Records[0].Target = kTargetContact;
  p.Records[0].Params = {1, 0, 2, 0, 4};
  p.Records[0].Comment = "照明";
  // 5999 seconds shows as --:99:59.
  p.Records[1].Time = 5999;
  p.Records[1].Target = kTargetSer1;
  p.Records[1].Params = {3, 'P', '1', 0x0D};
  p.Records[2].Time = 0;
  // A record with a time but target 0 still counts as a row, with empty target and parameter
  // cells.
  p.Records[2].Target = 0;  // time set, no target yet
  return d;
}

// Set marks are white and unset ones mid; rows past the used items are dark, and a row far past
// the count still gives an empty white cell.
TEST(SchedCells, UsedEmptyAndBeyondRows) {
  const auto d = Sample();
  struct Case {
    int row, col;
    const char* text;
    CellBg bg;
  } cases[] = {
      {1, 0, "  1", CellBg::Light},       {1, 1, "2024/04/01", CellBg::White},
      {1, 2, "2024/09/30", CellBg::White}, {1, 3, "", CellBg::Mid},          // Sunday unset
      {1, 4, "●", CellBg::White},          {1, 10, "", CellBg::Mid},
      {1, 13, " 3", CellBg::White},        {2, 1, "XXXX/05/01", CellBg::White},
      {2, 10, "●", CellBg::White},         {2, 13, "", CellBg::Mid},
      {3, 0, "", CellBg::Dark},            {3, 14, "", CellBg::Dark},
      {201, 1, "", CellBg::White},
  };
  for (const auto& c : cases) {
    const CellLook look = SchedCell(*d, c.row, c.col);
    EXPECT_EQ(look.text, c.text) << c.row << "," << c.col;
    EXPECT_EQ(look.background, c.bg) << c.row << "," << c.col;
  }
  EXPECT_TRUE(SchedCell(*d, 1, kSchColYearBar).year_bar);
  EXPECT_FALSE(SchedCell(*d, 3, kSchColYearBar).year_bar);
  // One heading row, two used rows and one more row make 4.
  EXPECT_EQ(SchedRowCount(*d), 4);
  EXPECT_STREQ(SchedHeading(13), "表");
  EXPECT_STREQ(SchedHeading(14), "");
}

TEST(TableCells, KindsTimesAndNoTable) {
  const auto d = Sample();
  struct Case {
    int row, col;
    const char* text;
    CellBg bg;
  } cases[] = {
      {1, 0, "  1", CellBg::Light},       {1, 1, "時刻", CellBg::Light},
      {1, 2, "07:30:00", CellBg::White},  {1, 3, "1", CellBg::White},
      {1, 4, "開店", CellBg::White},       {2, 1, "日没 -", CellBg::SunsetKind},
      {2, 2, "00:10:00", CellBg::White},  {2, 3, "", CellBg::White},
      {3, 0, "  3", CellBg::Dark},        {3, 1, "", CellBg::Dark},
      {3, 2, "", CellBg::White},
  };
  for (const auto& c : cases) {
    const CellLook look = TableCell(*d, 0, c.row, c.col);
    EXPECT_EQ(look.text, c.text) << c.row << "," << c.col;
    EXPECT_EQ(look.background, c.bg) << c.row << "," << c.col;
  }
  // Table -1 means no table, so every cell has the workspace background and the grid keeps 2 rows.
  EXPECT_EQ(TableCell(*d, -1, 1, 1).background, CellBg::Workspace);
  EXPECT_EQ(TableRowCount(*d, 0), 4);
  EXPECT_EQ(TableRowCount(*d, -1), 2);
}

TEST(PatternCells, TimesTargetsAndParameters) {
  const auto d = Sample();
  struct Case {
    int row, col;
    const char* text;
  } cases[] = {
      {1, 1, "--:05:30"}, {1, 2, "接点出力"}, {1, 3, "O_X_ P___ ____ ____"}, {1, 4, "照明"},
      {2, 1, "--:99:59"}, {2, 2, "シリアル1送出"}, {2, 3, "\"P1\",0x0D"},
      {3, 1, "--:00:00"}, {3, 2, ""}, {3, 3, ""}, {4, 1, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PatternCell(*d, 0, c.row, c.col).text, c.text) << c.row << "," << c.col;
  }
  EXPECT_EQ(PatternCell(*d, 0, 4, 0).background, CellBg::Dark);
  EXPECT_EQ(PatternCell(*d, -1, 1, 0).background, CellBg::Workspace);
  // Three records plus the heading and one more row make 5.
  EXPECT_EQ(PatternRowCount(*d, 0), 5);
}

TEST(YearBar, MonthOffsets) {
  EXPECT_EQ(MonthStartOffset(2024, 1), 0);
  // January and February of leap year 2024 give 31 + 29 = 60 days; in 2025 February has 28, so
  // March starts at 59.
  EXPECT_EQ(MonthStartOffset(2024, 3), 60);
  EXPECT_EQ(MonthStartOffset(2025, 3), 59);
  EXPECT_EQ(MonthStartOffset(2025, 12), 334);
  EXPECT_EQ(DaysInYearOf(2024), 366);
  // 2100 is divisible by 100 but not 400, so it has 365 days.
  EXPECT_EQ(DaysInYearOf(2100), 365);
}

}  // namespace
}  // namespace varnel
