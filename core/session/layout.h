#pragma once
// Window placement, grid column widths and list histories kept in the
// program's settings. Sizes are logical pixels, which are the 96-DPI sizes.

#include <string>
#include <vector>

#include "core/text/history.h"

#include "core/session/settings_store.h"

namespace varnel {

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Rect&) const = default;
};

enum class WinState { Normal = 0, Minimised = 1, Maximised = 2 };

struct Placement {
  Rect rect;
  WinState state = WinState::Normal;
};

// On a single screen a window is pulled back inside it (when it fits).
// Stored placements are first held within what a window system takes
// (positions and sizes within 16 bits, sizes of 50 and more) and, on a
// single screen, to the screen's size; column widths to 1199.
Rect CorrectForSingleScreen(Rect r, const Rect& screen);

// The main window's placement (section "General", keys "Win...").
Placement LoadFormPlacement(const SettingsStore& ini, Rect current, int w0, int h0, const Rect& screen,
                            int screen_count);
// normal: the window's bounds when not minimised or maximised.
void SaveFormPlacement(SettingsStore& ini, const Rect& normal, WinState state);

// A secondary window's placement (section "General", keys name + "Left", ...).
Rect LoadNamedFormPlacement(const SettingsStore& ini, const std::string& name, Rect current, const Rect& def,
                            bool fixed_size, const Rect& screen, int screen_count);
void SaveNamedFormPlacement(SettingsStore& ini, const std::string& name, const Rect& r, bool fixed_size);

// New widths of a grid's columns: current holds the grid's widths now; a
// column takes its default, or the stored value when it is not fixed.
std::vector<int> LoadColWidths(const SettingsStore& ini, const std::string& section, std::vector<int> current,
                               const std::vector<int>& defaults, int fixed_cols);
void SaveColWidths(SettingsStore& ini, const std::string& section, const std::vector<int>& widths);

// Items "Item1" .. "ItemN"; reading stops at the first empty one and skips repeats.
std::vector<std::string> LoadComboHistory(const SettingsStore& ini, const std::string& section, int max);
void SaveComboHistory(SettingsStore& ini, const std::string& section, const std::vector<std::string>& items,
                      int max);

}  // namespace varnel
