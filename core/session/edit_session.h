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
// - A change may carry its name ("日付の入力"), which the Edit menu shows with
//   undo and redo (UndoName(), RedoName()).
// - Undo() and Redo() give a step's parts back exactly (entries, steps, records,
//   comments, tags); they return the scope they restored. After a schedule step,
//   and after a change of the schedule, the day states of the slots that
//   changed are resolved again for CurYear.
// - Clean points: the history position at which FileModified was last clear is
//   the file's, the one at which DeviceModified was last clear the device's.
//   Undo and redo set each mark by whether they land on its clean point, so
//   undoing back to what was saved clears ":F", and back to what the device
//   holds clears ":R".
// - Listeners hear of every change, undo and redo that was applied, with the
//   scope and the slots that differ (EditNotice), so the grids update just
//   those rows.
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
#include <string>
#include <utility>
#include <vector>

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
  // Whether the two scopes name a part in common.
  bool Overlaps(const EditScope& o) const {
    return (schedule_ && o.schedule_) || (tables_ & o.tables_).any() || (patterns_ & o.patterns_).any();
  }
  bool operator==(const EditScope&) const = default;

 private:
  bool schedule_ = false;
  std::bitset<kTableCount> tables_;
  std::bitset<kPatternCount> patterns_;
};

// What a change, an undo or a redo did: the parts of its scope and, within
// them, the range of slots (schedule entries, steps, records) that differ in
// any list of the scope.
struct EditNotice {
  EditScope scope;
  int first = 0;
  int last = -1;  // last < first: no slot differs (the marks may have changed)
  bool Changed() const { return last >= first; }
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

  using ChangeFn = std::function<bool(DeviceData&)>;
  // Applies a change; true when it was applied. `what` names it for the Edit
  // menu; the form without a name leaves the step unnamed.
  bool Change(const char* what, const EditScope& scope, const ChangeFn& change,
              ChangeKind kind = ChangeKind::Edit);
  bool Change(const EditScope& scope, const ChangeFn& change, ChangeKind kind = ChangeKind::Edit) {
    return Change("", scope, change, kind);
  }

  bool CanUndo() const;
  bool CanRedo() const;
  // The scope restored, or nullopt when there was nothing to undo or redo.
  std::optional<EditScope> Undo();
  std::optional<EditScope> Redo();
  void ClearHistory();
  // The names of the steps undo and redo would take back; empty for none or
  // an unnamed step.
  std::string UndoName() const;
  std::string RedoName() const;

  // Listeners, told after each applied change, undo and redo.
  using Listener = std::function<void(const EditNotice&)>;
  int Listen(Listener listener);
  void Unlisten(int id);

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
  // The history position: the id of the last step done, 0 before the first.
  uint64_t Position() const;
  // A mark that is clear now makes the position its clean point.
  void NoteCleanPoints();
  void Notify(const EditNotice& notice);

  DeviceData& data_;
  WindowState& state_;
  size_t max_steps_;
  uint32_t epoch_;
  std::deque<Step> undo_;
  std::deque<Step> redo_;
  uint64_t next_step_id_ = 1;
  std::optional<uint64_t> file_clean_;    // the position the file holds
  std::optional<uint64_t> device_clean_;  // the position the device holds
  std::vector<std::pair<int, Listener>> listeners_;
  int next_listener_ = 1;
};

}  // namespace varnel
