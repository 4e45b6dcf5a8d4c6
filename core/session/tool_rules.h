#pragma once
// The Tools menu's rules: when a tool is enabled, and what the main window
// hands to each tool before showing it. (The overlap check is offered on the
// schedule page, the search on the time table page, the sun list on every
// page.)

#include <optional>
#include <string>

#include "core/common/date_value.h"
#include "core/data/device_data.h"
#include "core/session/page_rules.h"

namespace varnel {

// "スケジュールの重複チェック...": once an entry is used.
bool ChkDuplEnabled(const DeviceData& data);

// "実行されないパターン・ステップを検索...": while a table is shown.
bool ChkNoExEnabled(int shown_table);
// The table the search examines: the shown one while the time table page is
// active, else none (-1).
int NeverRunTable(Page page, int shown_table);
// Its "チェック": a table attached and an area chosen.
bool NeverRunCheckEnabled(int table, int area);

// A tool without an area of its own takes the general settings page's
// (-1: none).
int ToolArea(int tool_area, int settings_area);

// The year a tool window opens on: the one the operator chose in it during
// this run of the program, else the year the schedule page shows.
class ToolYear {
 public:
  int Year(int schedule_year) const { return chosen_.value_or(schedule_year); }
  void Choose(int year) { chosen_ = year; }
  bool chosen() const { return chosen_.has_value(); }

 private:
  std::optional<int> chosen_;
};

// The date field's text for a day: "yyyy/mm/dd".
std::string DateFieldText(DateValue day);

}  // namespace varnel
