/*
 * Checks the small rules that decide whether a session tool is enabled and where it looks. A
 * negative table, row or area means none throughout. The never-run search uses the given table
 * only on the table page. The duplicate check turns on once the first schedule entry has a kind. A
 * tool's own area wins over the settings area.
 */
#include "core/session/tool_rules.h"

#include <gtest/gtest.h>

#include <memory>

namespace varnel {
namespace {

TEST(ToolRules, TheSearchExaminesTheShownTableOnItsPageOnly) {
  for (const Page p : {Page::Schedule, Page::Table, Page::Pattern, Page::Setup, Page::Log}) {
    SCOPED_TRACE(static_cast<int>(p));
    EXPECT_EQ(NeverRunTable(p, 4), p == Page::Table ? 4 : -1);
  }
}

TEST(ToolRules, Enabling) {
  auto data = std::make_unique<DeviceData>();
  EXPECT_FALSE(ChkDuplEnabled(*data));
  data->Schedule[0].Kind = kSchEveryYear;
  EXPECT_TRUE(ChkDuplEnabled(*data));

  EXPECT_FALSE(ChkNoExEnabled(-1));
  EXPECT_TRUE(ChkNoExEnabled(0));
  EXPECT_TRUE(ChkNoExEnabled(31));
  EXPECT_EQ(NeverRunTable(Page::Table, -1), -1);

  EXPECT_TRUE(NeverRunCheckEnabled(0, 0));
  EXPECT_FALSE(NeverRunCheckEnabled(-1, 13));
  EXPECT_FALSE(NeverRunCheckEnabled(3, -1));
}

TEST(ToolRules, AToolKeepsItsOwnAreaElseTakesTheSettingsPages) {
  EXPECT_EQ(ToolArea(-1, 13), 13);
  EXPECT_EQ(ToolArea(5, 13), 5);
  EXPECT_EQ(ToolArea(-1, -1), -1);
}

TEST(ToolRules, DateFieldText) {
  // The fraction of the day, here 0.75, is dropped, so only the date part reaches the text.
  EXPECT_EQ(DateFieldText(EncodeDate(2025, 1, 5) + 0.75), "2025/01/05");
}

}  // namespace
}  // namespace varnel
