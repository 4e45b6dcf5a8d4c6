#pragma once
// What a used slot is, and the rule that the first unused slot ends the
// schedule, a table or a pattern (SlotUsed, UsedLength, ClearSlotsAfter).
//
// The slot-list operations that the time tables and the patterns share:
// clearing, copying, counting, sorting, deleting, shifting times and the
// clipboard. SlotUsed and ClearSlot (below) say what a used slot is
// and how one is cleared; a traits type names what differs between the two
// lists:
//
//   Slot, kLists, kSlots   the slot type, how many lists, slots in a list
//   Slots(data, n)         list n; Clipboard(data) the list's clipboard
//   Timed(slot)            its time is a time of the list: shifts and pastes
//                          move it (a table's clock steps; every used record;
//                          a sun step's time is an offset and stays)
//   SortKey(slot)          the sort's order, ties by tag
//   kLastSecond            the latest time a slot may hold
//   Unmark(slot)           marks a clipboard slot unused (nothing reads the
//                          rest of an unused clipboard slot)
//
// Lists are addressed by number and slots by position; an argument out of
// range makes an operation do nothing. The tag of a slot stays with the slot
// except where an operation says it moves.

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/data/device_data.h"
#include "core/data/slot_sort.h"

namespace varnel {

// A slot holds something: an entry of a kind, a step of a kind, a record
// with a target.
inline bool SlotUsed(const SchItem& e) { return e.Kind != kSchEmpty; }
inline bool SlotUsed(const TblStep& s) { return s.Kind != kStepUnset; }
inline bool SlotUsed(const PtnRec& r) { return r.Target != kTargetEmpty; }
inline void ClearSlot(SchItem& e) { ClearSchItem(e); }
inline void ClearSlot(TblStep& s) { ClearStep(s); }
inline void ClearSlot(PtnRec& r) { ClearRecord(r); }

// The first unused slot ends the schedule, a table or a pattern wherever it
// is saved, sent or received, whatever follows it.

// The number of slots before the first unused one.
template <typename Slot, std::size_t N>
int UsedLength(const std::array<Slot, N>& list) {
  const auto end = std::find_if(list.begin(), list.end(), [](const Slot& s) { return !SlotUsed(s); });
  return static_cast<int>(end - list.begin());
}

// Clears every slot after `end`, the slot that ends the list (tags stay).
template <typename Slot, std::size_t N>
void ClearSlotsAfter(std::array<Slot, N>& list, int end) {
  const auto first = static_cast<std::ptrdiff_t>(std::clamp(end + 1, 0, static_cast<int>(N)));
  std::for_each(list.begin() + first, list.end(), [](Slot& s) { ClearSlot(s); });
}


template <typename Traits>
struct SlotList {
  using Slot = typename Traits::Slot;
  static constexpr int kLastSlot = Traits::kSlots - 1;

  static bool ValidList(int n) { return n >= 0 && n < Traits::kLists; }
  static bool ValidSlot(int s) { return s >= 0 && s < Traits::kSlots; }

  static void ClearOne(DeviceData& data, int n, int slot) {
    if (ValidList(n) && ValidSlot(slot)) ClearSlot(Traits::Slots(data, n)[slot]);
  }

  static void ClearAll(DeviceData& data, int n) {
    if (!ValidList(n)) return;
    for (auto& s : Traits::Slots(data, n)) ClearSlot(s);
  }

  // Clears every destination slot (tags stay), then copies all slots of the
  // source, tags included; source kNoSource leaves it cleared.
  static void Copy(DeviceData& data, int dest, int source, int no_source) {
    if (!ValidList(dest) || dest == source) return;
    if (source != no_source && !ValidList(source)) return;
    ClearAll(data, dest);
    if (source == no_source) return;
    Traits::Slots(data, dest) = Traits::Slots(data, source);
  }

  static int Count(const DeviceData& data, int n) {
    if (!ValidList(n)) return 0;
    const auto& list = Traits::Slots(data, n);
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const Slot& s) { return SlotUsed(s); }));
  }

  static bool SortsAfter(const Slot& a, const Slot& b) {
    const int ka = Traits::SortKey(a);
    const int kb = Traits::SortKey(b);
    return ka > kb || (ka == kb && a.Tag > b.Tag);
  }

  // A slot's place in the order as one number: its sort key, then its tag.
  // Taken for every slot of all 82 lists at every read and write of a data
  // file, so it is always inlined (and so is SortKey), call and all.
  [[gnu::always_inline]] static int64_t Place(const Slot& s) {
    return static_cast<int64_t>(Traits::SortKey(s)) * (int64_t{1} << 32) +
           (int64_t{s.Tag} - int64_t{INT32_MIN});
  }

  static void Sort(DeviceData& data, int n) {
    if (!ValidList(n)) return;
    auto& list = Traits::Slots(data, n);
    // Nearly every list is in order already (every data file read or
    // written sorts all 82): each slot's place is taken once, as a number,
    // and compared with the one before it, rather than two keys for every
    // pair; the first slot out of order hands the list to the sort.
    int64_t last = Place(list[0]);
    for (int i = 1; i < Traits::kSlots; ++i) {
      const int64_t place = Place(list[i]);
      if (place < last) return ExchangeSortSlots(list, SortsAfter);
      last = place;
    }
  }

  // The slots' positions in the order Sort would leave them: the same
  // exchanges made on the positions instead of the slots.
  static std::array<int, Traits::kSlots> SortedOrder(const DeviceData& data, int n) {
    std::array<int, Traits::kSlots> order;
    for (int i = 0; i < Traits::kSlots; ++i) order[i] = i;
    if (!ValidList(n)) return order;
    const auto& list = Traits::Slots(data, n);
    ExchangeSortSlots(order, [&](int a, int b) { return SortsAfter(list[a], list[b]); });
    return order;
  }

  // The following slots move up, tags included; the last slot is cleared,
  // keeping its own tag.
  static void Delete(DeviceData& data, int n, int slot, int count) {
    if (!ValidList(n) || !ValidSlot(slot) || count <= 0) return;
    auto& list = Traits::Slots(data, n);
    // Past kSlots - slot rounds every slot from `slot` on is already cleared
    // with the tag of the last slot, so further rounds change nothing.
    const int rounds = std::min(count, Traits::kSlots - slot);
    for (int r = 0; r < rounds; ++r) {
      for (int j = slot; j < kLastSlot; ++j) list[j] = list[j + 1];
      ClearSlot(list[kLastSlot]);
    }
  }

  // Moves the timed slots from `slot` up to the first unused one by `offset`
  // seconds, held within 0..kLastSecond.
  static void Shift(DeviceData& data, int n, int slot, int32_t offset) {
    if (!ValidList(n) || !ValidSlot(slot)) return;
    auto& list = Traits::Slots(data, n);
    for (int j = slot; j < Traits::kSlots; ++j) {
      Slot& s = list[j];
      if (!SlotUsed(s)) break;
      if (!Traits::Timed(s)) continue;
      const int64_t t = int64_t{s.Time} + offset;
      s.Time = static_cast<int32_t>(std::clamp<int64_t>(t, 0, Traits::kLastSecond));
    }
  }

  static void CopyToClipboard(DeviceData& data, int n, int first, int last) {
    if (!ValidList(n) || first < 0 || first > last || last > kLastSlot) return;
    auto& clip = Traits::Clipboard(data);
    for (auto& c : clip) Traits::Unmark(c);
    const auto& list = Traits::Slots(data, n);
    std::copy(list.begin() + first, list.begin() + last + 1, clip.begin());
  }

  static bool ClipboardEmpty(const DeviceData& data) { return !SlotUsed(Traits::Clipboard(data)[0]); }

  // Time of the last timed slot on the clipboard, 0 when there is none.
  static int32_t ClipboardLastTime(const DeviceData& data) {
    const auto& clip = Traits::Clipboard(data);
    for (int k = kLastSlot; k >= 0; --k) {
      if (SlotUsed(clip[k]) && Traits::Timed(clip[k])) return clip[k].Time;
    }
    return 0;
  }

  // Inserts the clipboard's slots at `slot`: the first timed one lands on
  // first_time and the others keep their distance to it. Stops at the first
  // timed slot that would pass 0..kLastSecond and after writing the last slot.
  static void Paste(DeviceData& data, int n, int slot, int32_t first_time) {
    if (!ValidList(n) || !ValidSlot(slot)) return;
    const auto& clip = Traits::Clipboard(data);
    int64_t reference = 0;
    for (const Slot& c : clip) {
      if (!SlotUsed(c)) break;
      if (Traits::Timed(c)) {
        reference = c.Time;
        break;
      }
    }
    const int64_t delta = int64_t{first_time} - reference;

    auto& list = Traits::Slots(data, n);
    int s = slot;
    for (const Slot& c : clip) {
      if (!SlotUsed(c)) break;
      const bool timed = Traits::Timed(c);
      const int64_t t = timed ? c.Time + delta : c.Time;
      if (timed && (t < 0 || t > Traits::kLastSecond)) break;
      for (int j = kLastSlot - 1; j >= s; --j) MoveContents(list[j + 1], list[j]);
      // The pasted slot brings its own comment; the tag stays with the slot.
      MoveContents(list[s], c);
      list[s].Time = static_cast<int32_t>(t);
      if (s == kLastSlot) break;
      ++s;
    }
  }

 private:
  // Moves the contents of `from` to `to`; the tag stays with the slot.
  static void MoveContents(Slot& to, const Slot& from) {
    const int32_t tag = to.Tag;
    to = from;
    to.Tag = tag;
  }
};

}  // namespace varnel
