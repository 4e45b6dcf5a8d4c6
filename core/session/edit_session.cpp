#include "core/session/edit_session.h"

#include <string>
#include <utility>
#include <vector>

#include "core/session/schedule_view.h"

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
}

void EditSession::SetMarks(const EditScope& scope, ChangeKind kind) {
  if (kind != ChangeKind::Edit) return;
  ApplyMarkEvent(state_, MarkEvent::Edit);
  for (int n = 0; n < kTableCount; ++n) {
    if (scope.tables().test(static_cast<size_t>(n))) data_.Tables[n].SendPending = true;
  }
  for (int n = 0; n < kPatternCount; ++n) {
    if (scope.patterns().test(static_cast<size_t>(n))) data_.Patterns[n].SendPending = true;
  }
}

// The day states of the year shown follow a schedule that was put back.
static void ResolveAfterPut(DeviceData& data, const WindowState& state, const EditScope& scope) {
  if (scope.schedule() && state.CurYear >= 1) ResolveShownYear(data, state.CurYear);
}

bool EditSession::Change(const EditScope& scope, const std::function<bool(DeviceData&)>& change, ChangeKind kind) {
  FollowEpoch();
  Parts before = Parts::Copy(data_, scope);
  if (!change(data_)) {
    before.Put(data_);
    ResolveAfterPut(data_, state_, scope);
    return false;
  }
  SetMarks(scope, kind);
  if (kind == ChangeKind::Tidy) return true;
  if (before == Parts::Copy(data_, scope)) return true;
  undo_.push_back(Step{scope, kind, std::move(before)});
  if (undo_.size() > max_steps_) undo_.pop_front();
  redo_.clear();
  return true;
}

std::optional<EditScope> EditSession::Swap(std::deque<Step>& from, std::deque<Step>& to) {
  FollowEpoch();
  if (from.empty()) return std::nullopt;
  Step step = std::move(from.back());
  from.pop_back();
  Parts now = Parts::Copy(data_, step.scope);
  step.parts.Put(data_);
  step.parts = std::move(now);
  SetMarks(step.scope, step.kind);
  ResolveAfterPut(data_, state_, step.scope);
  const EditScope scope = step.scope;
  to.push_back(std::move(step));
  return scope;
}

std::optional<EditScope> EditSession::Undo() { return Swap(undo_, redo_); }
std::optional<EditScope> EditSession::Redo() { return Swap(redo_, undo_); }

bool EditSession::CanUndo() const { return epoch_ == state_.DataEpoch && !undo_.empty(); }
bool EditSession::CanRedo() const { return epoch_ == state_.DataEpoch && !redo_.empty(); }

void EditSession::ClearHistory() {
  epoch_ = state_.DataEpoch;
  undo_.clear();
  redo_.clear();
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
