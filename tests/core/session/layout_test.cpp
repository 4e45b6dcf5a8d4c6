/*
 * Tests window placement, grid column widths, combo-box history and the settings store's number
 * and boolean conversions, all against an in-memory store. With nothing stored, a window is
 * centred at its default size. With one screen, stored rectangles are pulled onto it and sized to
 * fit. With more screens they are kept as stored, held only to a 16-bit range. Named windows store
 * their rectangles under keys built from their name, and lookups ignore case.
 */
#include "core/session/layout.h"

#include <gtest/gtest.h>

#include <climits>

namespace varnel {
namespace {

// The single screen that placements are held to.
const Rect kScreen{0, 0, 1920, 1080};

TEST(FormPlacement, FirstStartIsCentredAtTheDefaultSize) {
  MemorySettingsStore ini;
  const Placement p = LoadFormPlacement(ini, {0, 0, 739, 663}, 800, 600, kScreen, 1);
  // Worked: (1920 − 800) / 2 = 560 and (1080 − 600) / 2 = 240. The form's own 739×663 rect does
  // not set the first-start size.
  EXPECT_EQ(p.rect, (Rect{560, 240, 800, 600}));
  EXPECT_EQ(p.state, WinState::Normal);
}

TEST(FormPlacement, StoredPlacementIsPulledBackOnOneScreenOnly) {
  MemorySettingsStore ini;
  SaveFormPlacement(ini, {2500, -40, 1000, 700}, WinState::Maximised);
  const Placement one = LoadFormPlacement(ini, {}, 800, 600, kScreen, 1);
  EXPECT_EQ(one.rect, (Rect{920, 0, 1000, 700}));
  EXPECT_EQ(one.state, WinState::Maximised);
  const Placement two = LoadFormPlacement(ini, {}, 800, 600, kScreen, 2);
  EXPECT_EQ(two.rect, (Rect{2500, -40, 1000, 700}));
}

// Hand-edited or broken settings: nothing overflows, and on one screen the
// window lands on it at a size that fits.
TEST(FormPlacement, ExtremeStoredValuesAreHeldToTheScreen) {
  struct Case {
    const char* name;
    int left, top, width, height;
    int screens;
    Rect expected;
  };
  // Worked: far right gives 1920 − 800 = 1120 and 1080 − 600 = 480. A size larger than the screen
  // shrinks to 1920×1080. A width of −5 and a height of 0 both become 50. On two screens each
  // value is held to ±32767, so no sum overflows.
  const Case cases[] = {
      {"far right and down", 2147483647, 2147483647, 800, 600, 1, {1120, 480, 800, 600}},
      {"far left and up", INT_MIN, INT_MIN, 800, 600, 1, {0, 0, 800, 600}},
      {"larger than the screen", 10, 10, 2147483647, 2147483647, 1, {0, 0, 1920, 1080}},
      {"no size", 10, 10, -5, 0, 1, {10, 10, 50, 50}},
      {"two screens: within 16 bits", 2147483647, INT_MIN, 2147483647, 600, 2, {32767, -32767, 32767, 600}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemorySettingsStore ini;
    SaveFormPlacement(ini, {c.left, c.top, c.width, c.height}, WinState::Normal);
    EXPECT_EQ(LoadFormPlacement(ini, {}, 800, 600, kScreen, c.screens).rect, c.expected);
    // The named placement, not fixed, must clamp these same cases to the same rects.
    SaveNamedFormPlacement(ini, "SunList", {c.left, c.top, c.width, c.height}, false);
    EXPECT_EQ(LoadNamedFormPlacement(ini, "SunList", {}, {5, 5, 300, 300}, false, kScreen, c.screens),
              c.expected);
  }
}

TEST(FormPlacement, NamedWindowsKeepTheirSizeWhenFixed) {
  MemorySettingsStore ini;
  SaveNamedFormPlacement(ini, "SunList", {10, 20, 500, 400}, false);
  EXPECT_EQ(LoadNamedFormPlacement(ini, "SunList", {0, 0, 1, 1}, {5, 5, 300, 300}, false, kScreen, 1),
            (Rect{10, 20, 500, 400}));
  EXPECT_EQ(LoadNamedFormPlacement(ini, "SunList", {0, 0, 90, 80}, {5, 5, 300, 300}, true, kScreen, 1),
            (Rect{10, 20, 90, 80}));
  // The width is kept in General under the window name plus "width".
  EXPECT_EQ(ini.ReadInt("General", "SunListwidth", -1), 500);  // keys match without case
}

TEST(ColWidths, DefaultsStoredValuesAndSkippedColumns) {
  MemorySettingsStore ini;
  ini.WriteInt("G", "ColWidth0", 99);  // fixed column: not read
  ini.WriteInt("G", "ColWidth1", 120);
  ini.WriteInt("G", "ColWidth2", 0);   // leaves the column as it is
  ini.WriteInt("G", "ColWidth3", 77);  // default out of range: skipped
  ini.WriteInt("G", "ColWidth4", 2147483647);  // held to the widest column
  // The result has one entry per current width (five), not per default (six). The first column is
  // fixed, so 30 stays. A stored 0 and an out-of-range default leave 64. The huge value is held to
  // 1199.
  const auto widths = LoadColWidths(ini, "G", {64, 64, 64, 64, 64}, {30, 80, 80, 1200, 180, 55}, 1);
  EXPECT_EQ(widths, (std::vector<int>{30, 120, 64, 64, 1199}));
  SaveColWidths(ini, "H", widths);
  EXPECT_EQ(ini.ReadInt("H", "ColWidth4", -1), 1199);
}

TEST(ComboHistory, StopsAtTheFirstEmptyItemAndSkipsRepeats) {
  MemorySettingsStore ini;
  ini.WriteString("TxStrHistory", "Item1", "!V");
  ini.WriteString("TxStrHistory", "Item2", "!T");
  ini.WriteString("TxStrHistory", "Item3", "!V");
  ini.WriteString("TxStrHistory", "Item5", "lost");
  // Item4 is missing, so reading stops before Item5. The repeated "!V" in Item3 is dropped.
  EXPECT_EQ(LoadComboHistory(ini, "TxStrHistory", 20), (std::vector<std::string>{"!V", "!T"}));

  // Saving one item with a limit of 3 blanks the remaining slots, so the old "!T" in Item2 is
  // gone.
  SaveComboHistory(ini, "TxStrHistory", {"a"}, 3);
  EXPECT_EQ(ini.ReadString("TxStrHistory", "Item1", "?"), "a");
  EXPECT_EQ(ini.ReadString("TxStrHistory", "Item2", "?"), "");
  EXPECT_EQ(LoadComboHistory(ini, "TxStrHistory", 20), (std::vector<std::string>{"a"}));
}

TEST(ComboHistory, AddToHistoryMovesTheTextFirst) {
  std::vector<std::string> items{"a", "b", "c"};
  AddToHistory(items, "c");
  EXPECT_EQ(items, (std::vector<std::string>{"c", "a", "b"}));
  AddToHistory(items, "d");
  AddToHistory(items, "");
  EXPECT_EQ(items, (std::vector<std::string>{"d", "c", "a", "b"}));
  std::vector<std::string> empty;
  AddToHistory(empty, "x");
  EXPECT_EQ(empty, (std::vector<std::string>{"x"}));
}

TEST(SettingsStore, NumbersAndBooleans) {
  MemorySettingsStore ini;
  ini.WriteString("Option", "UsbPort", "x3");
  // A value that is not a number gives the default.
  EXPECT_EQ(ini.ReadInt("Option", "UsbPort", 0), 0);
  ini.WriteBool("Option", "ShowLogSheet", true);
  EXPECT_EQ(ini.ReadString("option", "showlogsheet", ""), "1");
  EXPECT_TRUE(ini.ReadBool("Option", "ShowLogSheet", false));
  // Section names match without case, so the erase removes "Option".
  ini.EraseSection("OPTION");
  EXPECT_EQ(ini.ReadInt("Option", "UsbPort", 5), 5);
}

}  // namespace
}  // namespace varnel
