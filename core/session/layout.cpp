/*
 * Loads and saves window placements, grid column widths and combo box histories through a
 * SettingsStore, with placements under the General section. Values read back are clamped to what a
 * window system takes. On a single screen a window is also shrunk to the screen and moved inside
 * it; with any other screen count only the clamping applies. Column widths and histories use
 * numbered keys, ColWidth0 onward and Item1 onward.
 */
#include "core/session/layout.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace varnel {

namespace {

constexpr const char* kGeneral = "General";

// What a window system takes: positions and sizes within 16 bits, a window
// at least a little larger than nothing. Values from the file outside these
// are edited by hand or broken, and would overflow the sums below.
constexpr int kMaxCoord = 32767;
constexpr int kMinSize = 50;
// The widest grid column the settings may give.
constexpr int kMaxColWidth = 1199;

// A left of -40000 becomes -32767, and a width of 10 becomes 50.
Rect Bounded(Rect r) {
  r.left = std::clamp(r.left, -kMaxCoord, kMaxCoord);
  r.top = std::clamp(r.top, -kMaxCoord, kMaxCoord);
  r.width = std::clamp(r.width, kMinSize, kMaxCoord);
  r.height = std::clamp(r.height, kMinSize, kMaxCoord);
  return r;
}

// Bounded, and on a single screen no larger than the screen and inside it.
Rect Placed(Rect r, const Rect& screen, int screen_count) {
  r = Bounded(r);
  if (screen_count != 1) return r;
  // The max with kMinSize keeps a screen reported smaller than 50 from squeezing the window below
  // the minimum.
  r.width = std::min(r.width, std::max(screen.width, kMinSize));
  r.height = std::min(r.height, std::max(screen.height, kMinSize));
  return CorrectForSingleScreen(r, screen);
}

}  // namespace

Rect CorrectForSingleScreen(Rect r, const Rect& screen) {
  // In 64 bits: a position far out must not overflow on the way back.
  const auto fit = [](int pos, int size, int start, int length) {
    // Moves the position to the screen start when it lies before it, then pulls it back so the far
    // edge is inside: on a screen 0..1920, left 1800 with width 400 becomes 1520.
    int64_t p = pos;
    if (p < start) p = start;
    if (p + size > int64_t{start} + length) p = int64_t{start} + length - size;
    return static_cast<int>(std::clamp<int64_t>(p, INT32_MIN, INT32_MAX));
  };
  r.left = fit(r.left, r.width, screen.left, screen.width);
  r.top = fit(r.top, r.height, screen.top, screen.height);
  return r;
}

Placement LoadFormPlacement(const SettingsStore& ini, Rect current, int w0, int h0, const Rect& screen,
                            int screen_count) {
  Placement p;
  p.rect = current;
  // A w0 or h0 of 0 or less keeps the current size and reads no stored one.
  if (w0 > 0) p.rect.width = std::clamp(ini.ReadInt(kGeneral, "WinWidth", w0), kMinSize, kMaxCoord);
  if (h0 > 0) p.rect.height = std::clamp(ini.ReadInt(kGeneral, "WinHeight", h0), kMinSize, kMaxCoord);
  // Centred on the screen unless a position was stored.
  p.rect.left = ini.ReadInt(kGeneral, "WinLeft", screen.left + (screen.width - p.rect.width) / 2);
  p.rect.top = ini.ReadInt(kGeneral, "WinTop", screen.top + (screen.height - p.rect.height) / 2);
  p.rect = Placed(p.rect, screen, screen_count);
  const int state = ini.ReadInt(kGeneral, "WinState", 0);
  // Stored 1 is minimised and 2 maximised; any other value, a missing key included, is normal.
  p.state = state == 1 ? WinState::Minimised : state == 2 ? WinState::Maximised : WinState::Normal;
  return p;
}

void SaveFormPlacement(SettingsStore& ini, const Rect& normal, WinState state) {
  // The state is stored as the enum's integer value.
  ini.WriteInt(kGeneral, "WinState", static_cast<int>(state));
  ini.WriteInt(kGeneral, "WinLeft", normal.left);
  ini.WriteInt(kGeneral, "WinTop", normal.top);
  ini.WriteInt(kGeneral, "WinWidth", normal.width);
  ini.WriteInt(kGeneral, "WinHeight", normal.height);
}

Rect LoadNamedFormPlacement(const SettingsStore& ini, const std::string& name, Rect current, const Rect& def,
                            bool fixed_size, const Rect& screen, int screen_count) {
  Rect r = current;
  r.left = ini.ReadInt(kGeneral, name + "Left", def.left);
  r.top = ini.ReadInt(kGeneral, name + "Top", def.top);
  // A stored size is read only when a positive default size is given and the form is resizable;
  // otherwise the current size stays.
  if (def.width > 0 && def.height > 0 && !fixed_size) {
    r.width = ini.ReadInt(kGeneral, name + "Width", def.width);
    r.height = ini.ReadInt(kGeneral, name + "Height", def.height);
  }
  return Placed(r, screen, screen_count);
}

void SaveNamedFormPlacement(SettingsStore& ini, const std::string& name, const Rect& r, bool fixed_size) {
  ini.WriteInt(kGeneral, name + "Left", r.left);
  ini.WriteInt(kGeneral, name + "Top", r.top);
  // Fixed-size forms store only their position.
  if (fixed_size) return;
  ini.WriteInt(kGeneral, name + "Width", r.width);
  ini.WriteInt(kGeneral, name + "Height", r.height);
}

std::vector<int> LoadColWidths(const SettingsStore& ini, const std::string& section, std::vector<int> current,
                               const std::vector<int>& defaults, int fixed_cols) {
  const int count = static_cast<int>(current.size());
  // Runs over the shorter of defaults and current. Columns below fixed_cols take their default
  // without reading. Other columns read "ColWidth<i>" only when their default lies within 1..1199,
  // capped at kMaxColWidth. A value of 0 or less leaves the current width.
  for (int i = 0; i < static_cast<int>(defaults.size()) && i < count; ++i) {
    int value = defaults[i];
    if (i >= fixed_cols) {
      if (value < 1 || value > 1199) continue;
      value = std::min(ini.ReadInt(section, "ColWidth" + std::to_string(i), value), kMaxColWidth);
    }
    if (value > 0) current[i] = value;
  }
  return current;
}

void SaveColWidths(SettingsStore& ini, const std::string& section, const std::vector<int>& widths) {
  for (size_t i = 0; i < widths.size(); ++i) ini.WriteInt(section, "ColWidth" + std::to_string(i), widths[i]);
}

std::vector<std::string> LoadComboHistory(const SettingsStore& ini, const std::string& section, int max) {
  std::vector<std::string> items;
  for (int i = 1; i <= max; ++i) {
    const std::string item = ini.ReadString(section, "Item" + std::to_string(i), "");
    // The first empty item ends the list, so later keys are ignored; duplicates are dropped,
    // keeping the first.
    if (item.empty()) break;
    if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
  }
  return items;
}

void SaveComboHistory(SettingsStore& ini, const std::string& section, const std::vector<std::string>& items,
                      int max) {
  // Every slot up to max is written, and slots past the items are cleared to "", so older entries
  // are not read back; items beyond max are not stored.
  for (int i = 1; i <= max; ++i) {
    const size_t k = static_cast<size_t>(i - 1);
    ini.WriteString(section, "Item" + std::to_string(i), k < items.size() ? items[k] : "");
  }
}

}  // namespace varnel
