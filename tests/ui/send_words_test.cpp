// The window's words for a send's plan: a changed general setting is told
// by its items, as its list on the general settings page shows them.

#include "ui/link/send_words.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/data/hdr_selections.h"
#include "core/tools/device_compare.h"

namespace varnel::ui {
namespace {

TEST(SendWords, AChangedSettingIsToldByItsItems) {
  struct Case {
    const char* name;
    std::function<void(HdrInfo&)> sent;  // what the device holds is the default
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"parity and stop bits",
       [](HdrInfo& h) {
         h.Ser1Prty = 1;
         h.Ser2Stop = 1;
       },
       {"変更 全般設定 シリアル1パリティ: 無し → EVEN", "変更 全般設定 シリアル2ストップ: 1 → 2"}},
      {"speed", [](HdrInfo& h) { h.Ser2Baud = kMidiBaudIndex; }, {"変更 全般設定 シリアル2速度: 9600 → 31250(MIDI)"}},
      {"area", [](HdrInfo& h) { h.Area = 14; }, {"変更 全般設定 地域: 東京 → 神奈川"}},
      // A value no list offers keeps its number.
      {"no such item", [](HdrInfo& h) { h.Ser1Baud = 9; }, {"変更 全般設定 シリアル1速度: 9600 → 9"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DeviceData sent, device;
    c.sent(sent.Hdr);
    SendPlan plan;
    plan.known = true;
    plan.changes = CompareAsHeld(sent, device);
    EXPECT_EQ(PlanLines(plan), c.lines);
  }
}

}  // namespace
}  // namespace varnel::ui
