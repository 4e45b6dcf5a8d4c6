#pragma once
// What the time table page and the pattern page do alike to the list they
// show (the chosen table or pattern): choosing it, putting it in order, and
// the eight commands copy, paste, delete, delete all, clear all lists, sort,
// shift and copy from another list, with their enabling. One template over a
// small rules type per list, as the data layer's SlotList is one template over
// its traits (core/data/slot_traits.h); TableEditor and PatternEditor add
// their cells' rules.
//
// A Rules type names:
//   Data                  the data layer's traits (TableTraits, PatternTraits)
//   Chosen(state)         the window state's index of the list shown
//   Scope(n), AllLists()  the edit scopes of one list and of all of them
//   Normalise(data, n, row)  sorts list n; the row the slot of `row` went to
//   kUsedWord ... texts   the list's own words (see TableRules)
//
// Grid rows: row 0 is the heading, row r (1..count + 1) shows slot r - 1.
// Edited slots keep their places; the list is put in order (sorted, the
// cursor staying on the same slot by its tag) only when it is chosen, when
// the page is left, by Sort, by Copy from another list and after a file is
// opened.

#include <algorithm>
#include <functional>
#include <string>

#include "core/common/prompter.h"
#include "core/data/slot_traits.h"
#include "core/data/table_ops.h"  // kNoSource
#include "core/params/time_text.h"
#include "core/session/grid_rules.h"
#include "core/text/number_text.h"
#include "core/text/text_utils.h"

namespace varnel {

// The commands of the two pages; the pattern page's last two are its own.
enum class SlotCommand { Copy, Paste, Delete, DeleteAll, ClearAll, Sort, Shift, CopyFrom, ParamInput, TestRun };

inline constexpr const char* kAskDeleteAllStepsText = "全ステップを削除しますか？";
inline constexpr const char* kPasteStepsCaption = "ステップの貼り付け";
inline constexpr const char* kPasteStepsPrompt = "貼り付けるステップの先頭タイムを入力してください";
inline constexpr const char* kShiftCaption = "タイムのシフト";
inline constexpr const char* kShiftPrompt = "シフトするタイムを入力してください\n(±xx:xx:xx)";
inline constexpr const char* kShiftDefault = "+00:00:00";
inline constexpr const char* kBadTableNoText = "不正なNo.です";

// The names of the steps the commands make, as the Edit menu's undo shows them.
inline constexpr const char* kPasteStepName = "ステップの貼り付け";
inline constexpr const char* kDeleteStepName = "ステップの削除";
inline constexpr const char* kDeleteAllStepName = "全ステップの削除";
inline constexpr const char* kSortStepName = "ソート";
inline constexpr const char* kShiftStepName = "タイムのシフト";
inline constexpr const char* kCommentStepName = "コメントの入力";

template <typename Rules>
class SlotListEditor : public GridRules {
 public:
  using Data = typename Rules::Data;
  using Slot = typename Data::Slot;
  using List = SlotList<Data>;

  SlotListEditor(EditSession& edits, Prompter& prompter) : edits_(edits), prompter_(prompter) {}

  // The list shown, -1 none.
  int list() const {
    const int n = Rules::Chosen(edits_.state());
    return List::ValidList(n) ? n : -1;
  }
  const DeviceData& data() const { return edits_.data(); }
  int Count() const { return list() < 0 ? 0 : List::Count(edits_.data(), list()); }

  int RowCount() const override { return Count() + 2; }
  int SelectableRows() const override { return Data::kSlots; }
  EditScope Shows() const override { return Rules::Scope(list()); }

  // A row of the list shown that the rules work on (1..kSlots).
  bool RowEditable(int row) const { return list() >= 0 && row >= 1 && row <= Data::kSlots; }
  // The slot a row shows, null outside the list.
  const Slot* SlotAt(int row) const {
    return RowEditable(row) ? &Data::Slots(edits_.data(), list())[row - 1] : nullptr;
  }

  // The number list chose list n (-1 none): it is put in order and the cursor
  // goes to row 1. Returns the new row.
  int Choose(int n) {
    Rules::Chosen(edits_.state()) = List::ValidList(n) ? n : -1;
    return Normalise(1, ChangeKind::Tidy);
  }
  // While the page is shown and a list is chosen, puts it in order when asked
  // to and returns the row of the slot that was in `row`; otherwise touches
  // nothing and returns `row`.
  int Refresh(bool normalise, bool page_shown, int row) {
    if (!page_shown || list() < 0 || !normalise) return row;
    return Normalise(row, ChangeKind::Tidy);
  }

  virtual bool Enabled(SlotCommand c, int row) const {
    const Slot* slot = SlotAt(row);
    const bool used_row = slot && SlotUsed(*slot);
    switch (c) {
      case SlotCommand::Copy:
      case SlotCommand::Delete:
        return used_row;
      case SlotCommand::Paste:
        return list() >= 0 && !List::ClipboardEmpty(edits_.data());
      case SlotCommand::DeleteAll:
      case SlotCommand::Shift:
        return Count() > 0;
      case SlotCommand::ClearAll:
        return true;
      case SlotCommand::Sort:
        return Count() > 1;
      case SlotCommand::CopyFrom:
        return slot != nullptr;
      case SlotCommand::ParamInput:
      case SlotCommand::TestRun:
        return false;
    }
    return false;
  }

  // Runs one of the eight commands on the current cell and the selection
  // (when enabled); returns the new current cell.
  GridCell Run(SlotCommand c, GridCell at, RowRange sel) {
    if (!Enabled(c, at.row)) return at;
    const int n = list();
    if (sel.first > sel.last) std::swap(sel.first, sel.last);
    GridCell out = at;
    switch (c) {
      case SlotCommand::Copy:
        // The clipboard is no part of the programme: no mark, no undo.
        List::CopyToClipboard(edits_.data(), n, sel.first - 1, sel.last - 1);
        break;
      case SlotCommand::Paste: {
        const std::string initial = SecondsToText(List::ClipboardLastTime(edits_.data()));
        const auto text = prompter_.InputBox(kPasteStepsCaption, kPasteStepsPrompt, initial);
        if (!text) break;
        const int32_t first_time = ReadTimeText(*text);
        ChangeList(kPasteStepName, [&](DeviceData& d) { List::Paste(d, n, at.row - 1, first_time); });
        break;
      }
      case SlotCommand::Delete: {
        const int count = Count();
        ChangeList(kDeleteStepName,
                   [&](DeviceData& d) { List::Delete(d, n, sel.first - 1, sel.last - sel.first + 1); });
        // With the last slots gone the cursor goes to the row above them.
        if (sel.last >= count) out.row = std::max(1, sel.first - 1);
        break;
      }
      case SlotCommand::DeleteAll:
        if (!prompter_.AskYesNo(kAskDeleteAllStepsText)) break;
        ChangeList(kDeleteAllStepName, [&](DeviceData& d) { List::ClearAll(d, n); });
        break;
      case SlotCommand::ClearAll:
        if (!prompter_.AskYesNo(Rules::kAskClearAllText)) break;
        edits_.Change(Rules::kClearAllStepName, Rules::AllLists(), [](DeviceData& d) {
          for (int k = 0; k < Data::kLists; ++k) List::ClearAll(d, k);
          return true;
        });
        break;
      case SlotCommand::Sort:
        out.row = Normalise(at.row, ChangeKind::Order);
        break;
      case SlotCommand::Shift: {
        const auto text = prompter_.InputBox(kShiftCaption, kShiftPrompt, kShiftDefault);
        if (!text || text->empty()) break;
        const auto offset = ReadShiftText(*text, static_cast<int32_t>(Data::kLastSecond));
        if (!offset) {
          prompter_.Refuse(Rules::kLastTimeText);
          break;
        }
        ChangeList(kShiftStepName, [&](DeviceData& d) { List::Shift(d, n, at.row - 1, *offset); });
        break;
      }
      case SlotCommand::CopyFrom: {
        const auto text = prompter_.InputBox(Rules::kCopyFromCaption, Rules::CopyFromPrompt(), "");
        if (!text || text->empty()) break;
        const auto source = ParseWholeNumber(*text);
        if (!source || *source < 1 || *source > Data::kLists) {
          prompter_.ShowError(kBadTableNoText);
          break;
        }
        // The copy and its putting in order are one step for undo.
        ChangeList(Rules::kCopyFromStepName, [&](DeviceData& d) {
          List::Copy(d, n, *source - 1, kNoSource);
          out.row = Rules::Normalise(d, n, at.row);
        });
        break;
      }
      case SlotCommand::ParamInput:
      case SlotCommand::TestRun:
        break;  // the pattern page's own
    }
    return out;
  }

 protected:
  // Writes the row's slot as one named edit; false when the row is outside the list.
  bool ChangeSlot(int row, const char* what, const std::function<void(Slot&)>& change) {
    if (!RowEditable(row)) return false;
    const int n = list();
    return edits_.Change(what, Rules::Scope(n), [&](DeviceData& d) {
      change(Data::Slots(d, n)[row - 1]);
      return true;
    });
  }
  void ChangeList(const char* what, const std::function<void(DeviceData&)>& change) {
    edits_.Change(what, Rules::Scope(list()), [&](DeviceData& d) {
      change(d);
      return true;
    });
  }
  int Normalise(int row, ChangeKind kind) {
    const int n = list();
    if (n < 0) return 1;
    int new_row = 1;
    edits_.Change(kSortStepName, Rules::Scope(n), [&](DeviceData& d) {
      new_row = Rules::Normalise(d, n, row);
      return true;
    }, kind);
    return new_row;
  }
  // A comment is kept only with a used slot: the empty row takes none.
  GridCell CommitComment(GridCell at, const std::string& text) {
    const Slot* slot = SlotAt(at.row);
    if (slot && SlotUsed(*slot)) ChangeSlot(at.row, kCommentStepName, [&](Slot& s) { s.Comment = text; });
    return at;
  }

  EditSession& edits_;
  Prompter& prompter_;
};

}  // namespace varnel
