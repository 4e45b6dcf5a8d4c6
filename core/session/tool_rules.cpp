/*
 * Small rules behind the Tools menu: when a tool is enabled, which table and area a tool gets, and
 * the text of the date field.
 */
#include "core/session/tool_rules.h"

#include <cstdio>

#include "core/data/schedule_ops.h"

namespace varnel {

bool ChkDuplEnabled(const DeviceData& data) { return CountSchItems(data) > 0; }

bool ChkNoExEnabled(int shown_table) { return shown_table >= 0 && shown_table < kTableCount; }

int NeverRunTable(Page page, int shown_table) {
  // Outside the time table page the search gets -1, even while a table is chosen.
  return page == Page::Table && ChkNoExEnabled(shown_table) ? shown_table : -1;
}

bool NeverRunCheckEnabled(int table, int area) { return table >= 0 && area >= 0; }

int ToolArea(int tool_area, int settings_area) { return tool_area >= 0 ? tool_area : settings_area; }

std::string DateFieldText(DateValue day) {
  const DateParts p = DecodeDate(day);
  char buf[16];
  // Zero-padded to four, two and two digits.
  std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", p.Year, p.Month, p.Day);
  return buf;
}

}  // namespace varnel
