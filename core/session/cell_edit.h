#pragma once
// A grid's cell editor as the page rules see it: the slot whose cell it edits
// (EditSchItem, EditTblStep, EditPtnRec) and the last text it reported
// (LastEditText). The grid reports the editor's text on every change and once
// more, unchanged, when editing ends; that repeated text is the commit.
//
// The three pages use it the same way: Open() when the editor opens with the
// text handed to it, Report() for every text the editor reports, and the
// page's commit rule runs when Report() returns true. Close() when the editor
// goes away without a commit (Esc).

#include <string>

namespace varnel {

struct CellEdit {
  int slot = -1;  // the edited slot (0-based), -1 none
  int col = -1;
  std::string last_text;
  bool open = false;  // an editor is open now

  void Open(int edited_slot, int edited_col, std::string text) {
    slot = edited_slot;
    col = edited_col;
    last_text = std::move(text);
    open = true;
  }
  // True when the text is the commit (the same as the last one reported);
  // the editor is then closed. Nothing is a commit while no editor is open.
  bool Report(const std::string& text) {
    if (!open) return false;
    if (text != last_text) {
      last_text = text;
      return false;
    }
    open = false;
    return true;
  }
  void Close() { open = false; }
};

}  // namespace varnel
