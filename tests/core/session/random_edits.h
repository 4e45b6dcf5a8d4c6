#pragma once
// Random operator moves on the pages' rules, for the randomized test of the
// editing path. A page adds its moves with an Add...Moves function and its
// data checks with an Add...Checks function; the test runs them all, checks
// the data set after every move, follows every undo and redo against its own
// record of the past, and writes and reads the data file now and then.

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/common/clock.h"
#include "core/session/edit_session.h"
#include "core/session/pattern_editor.h"
#include "core/session/schedule_editor.h"
#include "core/session/table_editor.h"
#include "tests/support/script_prompter.h"

namespace varnel::test {

// The data set, the window state and the pages' rules the moves drive.
struct EditWorld {
  explicit EditWorld(uint32_t seed, int history_steps)
      : edits(*data, state, history_steps), schedule(edits, prompter, clock), table(edits, prompter), pattern(edits, prompter), rng(seed) {
    state.CurYear = 2025;
  }

  std::unique_ptr<DeviceData> data = std::make_unique<DeviceData>();
  WindowState state;
  EditSession edits;
  ScriptPrompter prompter;
  FixedClock clock{EncodeDate(2025, 6, 15) + EncodeTime(10, 30, 0)};
  ScheduleEditor schedule;
  TableEditor table;
  PatternEditor pattern;
  std::mt19937 rng;

  // A whole number from lo to hi, both included.
  int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
  bool Chance(int percent) { return Pick(1, 100) <= percent; }
};

struct RandomMove {
  const char* name;
  int weight;  // how often it is drawn, relative to the others
  std::function<void(EditWorld&)> run;
  // A move that changes the data on the program's own account (ChangeKind::Tidy)
  // is not kept for undo; when it changed the data the test starts its record
  // of the history again from an empty one.
  bool kept_for_undo = true;
};

// A check of the data set after every move: empty when it holds, else what is wrong.
using DataCheck = std::function<std::string(const DeviceData&)>;

// The schedule page's moves: typed dates, marks, keys, the table list, the six commands.
void AddScheduleMoves(std::vector<RandomMove>& moves);
// Used entries first and packed, fields in range, device fields matching the dates.
void AddScheduleChecks(std::vector<DataCheck>& checks);

// The time table page's moves: typed times and comments, the two lists, keys,
// the eight commands, choosing a table and the search for a date.
void AddTableMoves(std::vector<RandomMove>& moves);
// Step kinds, times and pattern numbers in range.
void AddTableChecks(std::vector<DataCheck>& checks);

// The pattern page's moves: typed times, parameters and comments, the target
// list, keys, the commands, the assistant and choosing a pattern.
void AddPatternMoves(std::vector<RandomMove>& moves);
// Record targets, times and serial byte counts in range.
void AddPatternChecks(std::vector<DataCheck>& checks);

}  // namespace varnel::test
