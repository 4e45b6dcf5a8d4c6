#pragma once
// The one way the window changes the data set: it applies a change, sets the
// change marks and keeps the change for undo and redo.
//
// How a page makes a change (the schedule page, the time table page and the
// pattern page all do it this way, and nothing else writes the data set):
//
//   edits.Change(EditScope::Table(n), [&](DeviceData& d) {
//     if (seconds > 86399) return false;   // refused: nothing stored, nothing marked
//     d.Tables[n].Steps[row - 1].Time = seconds;
//     return true;                         // applied
//   });
//
// - The scope names every part the change may write: the schedule, one table,
//   one pattern, or several (EditScope::AllTables(), or Table(1).With(Pattern(3))).
//   The parts in the scope are copied before the change runs; a change must not
//   write outside its scope (the copy would miss it and undo could not restore it).
//   Clipboards, the general settings and the day states are not parts.
// - The change returns true when it was applied and false when it refused; a
//   refused change gets its parts back as they were and sets nothing.
// - An applied ChangeKind::Edit sets FileModified, DeviceModified and SendPending
//   of every table and pattern in the scope, also when the values stayed the same
//   (a cell stored again unchanged still counts as an edit). It becomes one undo
//   step only when the parts really changed.
// - ChangeKind::Order is a sort the operator asked for: one undo step, no marks.
//   ChangeKind::Tidy is putting a table or pattern in order on the program's own
//   account (its page is left): neither marked nor kept for undo.
// - Undo() and Redo() give a step's parts back exactly (entries, steps, records,
//   comments, tags) and set the marks the step set; they return the scope they
//   restored so the page can read its grid again. After a schedule step the day
//   states are resolved again for CurYear.
// - The history keeps the last kDefaultHistorySteps steps, each only the parts it
//   touched. It starts again by itself when a file is opened or everything is
//   received (WindowState::DataEpoch); the window calls ClearHistory() when the
//   general settings change.
// - Nothing keeps pointers into the data set across calls; the caller redraws
//   and updates the title after each call.

#include <bitset>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "core/data/device_data.h"
#include "core/session/window_state.h"

namespace varnel {

class EditScope {
 public:
  static EditScope Schedule();
  static EditScope Table(int n);  // nothing for n outside 0..31
  static EditScope Pattern(int n);
  static EditScope AllTables();
  static EditScope AllPatterns();

  // This scope and another one together.
  EditScope With(const EditScope& other) const;

  bool schedule() const { return schedule_; }
  const std::bitset<kTableCount>& tables() const { return tables_; }
  const std::bitset<kPatternCount>& patterns() const { return patterns_; }
  bool empty() const { return !schedule_ && tables_.none() && patterns_.none(); }
  bool operator==(const EditScope&) const = default;

 private:
  bool schedule_ = false;
  std::bitset<kTableCount> tables_;
  std::bitset<kPatternCount> patterns_;
};

enum class ChangeKind {
  Edit,   // marks set, kept for undo
  Order,  // a sort the operator asked for: kept for undo, no marks
  Tidy,   // put in order on the program's own account: neither
};

inline constexpr int kDefaultHistorySteps = 100;

class EditSession {
 public:
  EditSession(DeviceData& data, WindowState& state, int max_steps = kDefaultHistorySteps);
  ~EditSession();
  EditSession(const EditSession&) = delete;
  EditSession& operator=(const EditSession&) = delete;

  // Applies a change; true when it was applied.
  bool Change(const EditScope& scope, const std::function<bool(DeviceData&)>& change,
              ChangeKind kind = ChangeKind::Edit);

  bool CanUndo() const;
  bool CanRedo() const;
  // The scope restored, or nullopt when there was nothing to undo or redo.
  std::optional<EditScope> Undo();
  std::optional<EditScope> Redo();
  void ClearHistory();

  int UndoSteps() const;
  int RedoSteps() const;
  // The memory the kept steps hold, in bytes (their parts and comments).
  size_t HistoryBytes() const;

  DeviceData& data() { return data_; }
  const DeviceData& data() const { return data_; }
  WindowState& state() { return state_; }

  struct Parts;  // a copy of the parts of a scope
  struct Step;

 private:
  void FollowEpoch();
  void SetMarks(const EditScope& scope, ChangeKind kind);
  std::optional<EditScope> Swap(std::deque<Step>& from, std::deque<Step>& to);

  DeviceData& data_;
  WindowState& state_;
  size_t max_steps_;
  uint32_t epoch_;
  std::deque<Step> undo_;
  std::deque<Step> redo_;
};

}  // namespace varnel
