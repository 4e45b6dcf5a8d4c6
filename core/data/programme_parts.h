#pragma once
// Parts of a programme: the general settings, the schedule, and which time
// tables and patterns. What a send sends and what a comparison looks at.

#include <bitset>

#include "core/data/device_data.h"

namespace varnel {

struct ProgrammeParts {
  bool settings = true;
  bool schedule = true;
  std::bitset<kTableCount> tables = std::bitset<kTableCount>().set();
  std::bitset<kPatternCount> patterns = std::bitset<kPatternCount>().set();

  // Every part (a default ProgrammeParts), or the general settings alone.
  static ProgrammeParts All() { return {}; }
  static ProgrammeParts SettingsOnly() {
    ProgrammeParts p;
    p.schedule = false;
    p.tables.reset();
    p.patterns.reset();
    return p;
  }
  bool operator==(const ProgrammeParts&) const = default;
};

}  // namespace varnel
