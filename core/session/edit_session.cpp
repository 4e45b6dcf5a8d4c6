#include "core/session/edit_session.h"

#include <algorithm>
#include <climits>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/calendar/schedule_resolution.h"

namespace varnel {

namespace {

// The fields of a schedule entry that make the programme; the day states are
// worked out again from them.
struct SchFields {
  int32_t Kind = kSchEmpty;
  uint16_t StartYear = 0, StartMonth = 1, StartDay = 1, EndYear = 0, EndMonth = 1, EndDay = 1;
  uint32_t WeekdayMask = 0;
  uint32_t HolidayMask = 0;
  int32_t TableNo = -1;
  DateValue StartDate = 0.0;
  DateValue EndDate = 0.0;
  bool operator==(const SchFields&) const = default;
};

// A new field of the data set's slots must be copied here too, or an undo
// would lose it.
static_assert(sizeof(SchItem) == 48 + sizeof(SchItem::DayStates), "copy the new SchItem field in SchFields");
static_assert(sizeof(TblStep) == 48, "compare the new TblStep field in Blank() and Same()");
static_assert(sizeof(PtnRec) == 64, "compare the new PtnRec field in Blank() and Same()");

SchFields FieldsOf(const SchItem& e) {
  return {e.Kind,        e.StartYear,   e.StartMonth, e.StartDay,  e.EndYear,   e.EndMonth,
          e.EndDay,      e.WeekdayMask, e.HolidayMask, e.TableNo,  e.StartDate, e.EndDate};
}

void PutFields(SchItem& e, const SchFields& f) {
  e.Kind = f.Kind;
  e.StartYear = f.StartYear;
  e.StartMonth = f.StartMonth;
  e.StartDay = f.StartDay;
  e.EndYear = f.EndYear;
  e.EndMonth = f.EndMonth;
  e.EndDay = f.EndDay;
  e.WeekdayMask = f.WeekdayMask;
  e.HolidayMask = f.HolidayMask;
  e.TableNo = f.TableNo;
  e.StartDate = f.StartDate;
  e.EndDate = f.EndDate;
}

// A slot that equals a cleared one (its tag aside) is not copied.
bool Blank(const SchFields& f) { return f == SchFields{}; }
bool Blank(const TblStep& s) {
  return s.Kind == kStepUnset && s.Time == 0 && s.PatternNo == -1 && s.Comment.empty();
}
bool Blank(const PtnRec& r) {
  return r.Target == kTargetEmpty && r.Time == 0 && r.Comment.empty() && r.Params == PtnRec{}.Params;
}

bool Same(const SchFields& a, const SchFields& b) { return a == b; }
bool Same(const TblStep& a, const TblStep& b) {
  return a.Time == b.Time && a.Kind == b.Kind && a.PatternNo == b.PatternNo && a.Tag == b.Tag &&
         a.Comment == b.Comment;
}
bool Same(const PtnRec& a, const PtnRec& b) {
  return a.Time == b.Time && a.Target == b.Target && a.Params == b.Params && a.Tag == b.Tag &&
         a.Comment == b.Comment;
}

size_t HeapBytes(const SchFields&) { return 0; }
size_t HeapBytes(const TblStep& s) { return s.Comment.capacity() > 15 ? s.Comment.capacity() + 1 : 0; }
size_t HeapBytes(const PtnRec& r) { return HeapBytes(TblStep{.Comment = r.Comment}); }

// The slots of one list that are not blank, with their positions, and the
// tag of every slot (tables and patterns only).
template <typename Stored>
struct SlotCopy {
  std::vector<std::pair<uint8_t, Stored>> kept;
  std::vector<int32_t> tags;

  bool operator==(const SlotCopy& o) const {
    if (tags != o.tags || kept.size() != o.kept.size()) return false;
    for (size_t i = 0; i < kept.size(); ++i) {
      if (kept[i].first != o.kept[i].first || !Same(kept[i].second, o.kept[i].second)) return false;
    }
    return true;
  }
  size_t Bytes() const {
    size_t n = kept.capacity() * sizeof(kept[0]) + tags.capacity() * sizeof(int32_t);
    for (const auto& k : kept) n += HeapBytes(k.second);
    return n;
  }
};

template <typename Slot, size_t N>
SlotCopy<Slot> CopySlots(const std::array<Slot, N>& slots) {
  SlotCopy<Slot> c;
  c.tags.reserve(N);
  for (size_t i = 0; i < N; ++i) {
    c.tags.push_back(slots[i].Tag);
    if (!Blank(slots[i])) c.kept.emplace_back(static_cast<uint8_t>(i), slots[i]);
  }
  c.kept.shrink_to_fit();
  return c;
}

template <typename Slot, size_t N>
void PutSlots(std::array<Slot, N>& slots, const SlotCopy<Slot>& c) {
  for (size_t i = 0; i < N; ++i) {
    slots[i] = Slot{};
    slots[i].Tag = c.tags[i];
  }
  for (const auto& [i, slot] : c.kept) slots[i] = slot;
}

SlotCopy<SchFields> CopySchedule(const std::array<SchItem, kSchItemCount>& schedule) {
  SlotCopy<SchFields> c;
  for (int i = 0; i < kSchItemCount; ++i) {
    const SchFields f = FieldsOf(schedule[i]);
    if (!Blank(f)) c.kept.emplace_back(static_cast<uint8_t>(i), f);
  }
  c.kept.shrink_to_fit();
  return c;
}

void PutSchedule(std::array<SchItem, kSchItemCount>& schedule, const SlotCopy<SchFields>& c) {
  for (auto& e : schedule) PutFields(e, SchFields{});
  for (const auto& [i, f] : c.kept) PutFields(schedule[i], f);
}

// The slots in which two copies of one list differ, added to [first, last].
template <typename Stored>
void WidenByDifference(const SlotCopy<Stored>& a, const SlotCopy<Stored>& b, int& first, int& last) {
  const auto note = [&](int slot) {
    first = std::min(first, slot);
    last = std::max(last, slot);
  };
  for (size_t i = 0; i < a.tags.size() && i < b.tags.size(); ++i) {
    if (a.tags[i] != b.tags[i]) note(static_cast<int>(i));
  }
  // Both lists of kept slots stand in slot order.
  size_t i = 0, j = 0;
  while (i < a.kept.size() || j < b.kept.size()) {
    if (j == b.kept.size() || (i < a.kept.size() && a.kept[i].first < b.kept[j].first)) {
      note(a.kept[i++].first);
    } else if (i == a.kept.size() || b.kept[j].first < a.kept[i].first) {
      note(b.kept[j++].first);
    } else {
      if (!Same(a.kept[i].second, b.kept[j].second)) note(a.kept[i].first);
      ++i;
      ++j;
    }
  }
}

}  // namespace

// ---- scopes

EditScope EditScope::Schedule() {
  EditScope s;
  s.schedule_ = true;
  return s;
}

EditScope EditScope::Table(int n) {
  EditScope s;
  if (n >= 0 && n < kTableCount) s.tables_.set(static_cast<size_t>(n));
  return s;
}

EditScope EditScope::Pattern(int n) {
  EditScope s;
  if (n >= 0 && n < kPatternCount) s.patterns_.set(static_cast<size_t>(n));
  return s;
}

EditScope EditScope::AllTables() {
  EditScope s;
  s.tables_.set();
  return s;
}

EditScope EditScope::AllPatterns() {
  EditScope s;
  s.patterns_.set();
  return s;
}

EditScope EditScope::With(const EditScope& other) const {
  EditScope s = *this;
  s.schedule_ = s.schedule_ || other.schedule_;
  s.tables_ |= other.tables_;
  s.patterns_ |= other.patterns_;
  return s;
}

// ---- copies of parts

struct EditSession::Parts {
  std::optional<SlotCopy<SchFields>> schedule;
  std::vector<std::pair<int, SlotCopy<TblStep>>> tables;
  std::vector<std::pair<int, SlotCopy<PtnRec>>> patterns;

  static Parts Copy(const DeviceData& data, const EditScope& scope) {
    Parts p;
    if (scope.schedule()) p.schedule = CopySchedule(data.Schedule);
    for (int n = 0; n < kTableCount; ++n) {
      if (scope.tables().test(static_cast<size_t>(n))) p.tables.emplace_back(n, CopySlots(data.Tables[n].Steps));
    }
    for (int n = 0; n < kPatternCount; ++n) {
      if (scope.patterns().test(static_cast<size_t>(n))) {
        p.patterns.emplace_back(n, CopySlots(data.Patterns[n].Records));
      }
    }
    p.tables.shrink_to_fit();
    p.patterns.shrink_to_fit();
    return p;
  }

  void Put(DeviceData& data) const {
    if (schedule) PutSchedule(data.Schedule, *schedule);
    for (const auto& [n, c] : tables) PutSlots(data.Tables[n].Steps, c);
    for (const auto& [n, c] : patterns) PutSlots(data.Patterns[n].Records, c);
  }

  bool operator==(const Parts&) const = default;

  // The range of slots in which this copy and another of the same scope differ.
  std::pair<int, int> Differing(const Parts& other) const {
    int first = INT32_MAX, last = -1;
    if (schedule && other.schedule) WidenByDifference(*schedule, *other.schedule, first, last);
    for (size_t i = 0; i < tables.size() && i < other.tables.size(); ++i) {
      WidenByDifference(tables[i].second, other.tables[i].second, first, last);
    }
    for (size_t i = 0; i < patterns.size() && i < other.patterns.size(); ++i) {
      WidenByDifference(patterns[i].second, other.patterns[i].second, first, last);
    }
    return last < 0 ? std::pair{0, -1} : std::pair{first, last};
  }

  size_t Bytes() const {
    size_t n = sizeof(Parts) + tables.capacity() * sizeof(tables[0]) + patterns.capacity() * sizeof(patterns[0]);
    if (schedule) n += schedule->Bytes();
    for (const auto& t : tables) n += t.second.Bytes();
    for (const auto& p : patterns) n += p.second.Bytes();
    return n;
  }
};

// One undo (or redo) step: the parts as they were before it (after it, on the
// redo side).
struct EditSession::Step {
  EditScope scope;
  ChangeKind kind;
  Parts parts;
  uint64_t id = 0;   // the history position once this step is done
  std::string name;  // for the Edit menu, empty when unnamed
};

// ---- the session

EditSession::EditSession(DeviceData& data, WindowState& state, int max_steps)
    : data_(data), state_(state), max_steps_(static_cast<size_t>(max_steps < 1 ? 1 : max_steps)),
      epoch_(state.DataEpoch) {}

EditSession::~EditSession() = default;

void EditSession::FollowEpoch() {
  if (epoch_ == state_.DataEpoch) return;
  epoch_ = state_.DataEpoch;
  undo_.clear();
  redo_.clear();
  file_clean_.reset();
  device_clean_.reset();
}

// Whether a change of this kind sets the change marks.
static bool SetsMarks(ChangeKind kind) { return kind == ChangeKind::Edit; }

// Steps that set no marks (a sort the operator asked for) leave the position
// where it was: the marks do not count them as a difference.
uint64_t EditSession::Position() const {
  for (auto it = undo_.rbegin(); it != undo_.rend(); ++it) {
    if (SetsMarks(it->kind)) return it->id;
  }
  return 0;
}

// FileModified is cleared only where the data equal the file (opened, saved,
// received), DeviceModified only where they equal the device (sent,
// received), so a clear mark tells where the clean point is.
void EditSession::NoteCleanPoints() {
  if (!state_.FileModified) file_clean_ = Position();
  if (!state_.DeviceModified) device_clean_ = Position();
}

void EditSession::Notify(const EditNotice& notice) {
  // A listener may add or remove listeners while it is told.
  const auto listeners = listeners_;
  for (const auto& [id, listener] : listeners) listener(notice);
}

int EditSession::Listen(Listener listener) {
  const int id = next_listener_++;
  listeners_.emplace_back(id, std::move(listener));
  return id;
}

void EditSession::Unlisten(int id) {
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void EditSession::SetMarks(const EditScope& scope, ChangeKind kind) {
  if (!SetsMarks(kind)) return;
  ApplyMarkEvent(state_, MarkEvent::Edit);
  for (int n = 0; n < kTableCount; ++n) {
    if (scope.tables().test(static_cast<size_t>(n))) data_.Tables[n].SendPending = true;
  }
  for (int n = 0; n < kPatternCount; ++n) {
    if (scope.patterns().test(static_cast<size_t>(n))) data_.Patterns[n].SendPending = true;
  }
}

// The day states of the year shown follow the schedule entries that changed.
static void ResolveChanged(DeviceData& data, const WindowState& state, const EditNotice& n) {
  if (!n.scope.schedule() || !n.Changed() || state.CurYear < 1) return;
  const int last = std::min(n.last, kSchItemCount - 1);
  ResolveYear(std::span<SchItem>(data.Schedule).subspan(static_cast<size_t>(n.first),
                                                        static_cast<size_t>(last - n.first + 1)),
              state.CurYear);
}

bool EditSession::Change(const char* what, const EditScope& scope, const ChangeFn& change, ChangeKind kind) {
  FollowEpoch();
  NoteCleanPoints();
  Parts before = Parts::Copy(data_, scope);
  if (!change(data_)) {
    before.Put(data_);
    // The day states were not written by the change's own fields.
    ResolveChanged(data_, state_, {scope, 0, kSchItemCount - 1});
    return false;
  }
  SetMarks(scope, kind);
  Parts after = Parts::Copy(data_, scope);
  const auto [first, last] = before.Differing(after);
  const EditNotice notice{scope, first, last};
  ResolveChanged(data_, state_, notice);
  if (kind != ChangeKind::Tidy && notice.Changed()) {
    undo_.push_back(Step{scope, kind, std::move(before), next_step_id_++, what ? what : ""});
    if (undo_.size() > max_steps_) undo_.pop_front();
    redo_.clear();
  }
  Notify(notice);
  return true;
}

std::optional<EditScope> EditSession::Swap(std::deque<Step>& from, std::deque<Step>& to) {
  FollowEpoch();
  if (from.empty()) return std::nullopt;
  NoteCleanPoints();
  Step step = std::move(from.back());
  from.pop_back();
  Parts now = Parts::Copy(data_, step.scope);
  step.parts.Put(data_);
  const auto [first, last] = now.Differing(step.parts);
  step.parts = std::move(now);
  SetMarks(step.scope, step.kind);
  const EditNotice notice{step.scope, first, last};
  const EditScope scope = step.scope;
  const bool marks = SetsMarks(step.kind);
  to.push_back(std::move(step));
  // Each mark is clear exactly where the history stands at its clean point.
  if (marks) {
    state_.FileModified = !file_clean_ || *file_clean_ != Position();
    state_.DeviceModified = !device_clean_ || *device_clean_ != Position();
  }
  ResolveChanged(data_, state_, notice);
  Notify(notice);
  return scope;
}

std::string EditSession::UndoName() const { return CanUndo() ? undo_.back().name : std::string(); }
std::string EditSession::RedoName() const { return CanRedo() ? redo_.back().name : std::string(); }

std::optional<EditScope> EditSession::Undo() { return Swap(undo_, redo_); }
std::optional<EditScope> EditSession::Redo() { return Swap(redo_, undo_); }

bool EditSession::CanUndo() const { return epoch_ == state_.DataEpoch && !undo_.empty(); }
bool EditSession::CanRedo() const { return epoch_ == state_.DataEpoch && !redo_.empty(); }

void EditSession::ClearHistory() {
  epoch_ = state_.DataEpoch;
  undo_.clear();
  redo_.clear();
  file_clean_.reset();
  device_clean_.reset();
  NoteCleanPoints();
}

int EditSession::UndoSteps() const { return CanUndo() ? static_cast<int>(undo_.size()) : 0; }
int EditSession::RedoSteps() const { return CanRedo() ? static_cast<int>(redo_.size()) : 0; }

size_t EditSession::HistoryBytes() const {
  size_t n = 0;
  for (const auto* list : {&undo_, &redo_}) {
    for (const Step& s : *list) n += sizeof(Step) + s.parts.Bytes();
  }
  return n;
}

}  // namespace varnel
