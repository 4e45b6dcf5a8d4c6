#pragma once
// What the time table page and the pattern page share beyond GridPage: the
// "No." list that chooses the list shown, putting it in order when the page
// asks (RefreshTablePage, RefreshPatternPage), the Delete key's rule and the
// eight commands of SlotListEditor. One template over the page's editor
// (TableEditor, PatternEditor), as SlotListEditor is one template over its
// rules.

#include <QComboBox>

#include "core/session/slot_list_editor.h"
#include "ui/pages/grid_page.h"

namespace varnel::ui {

template <typename Editor>
class SlotListPage : public GridPage {
 public:
  SlotListPage(Editor& editor, EditSession& edits, const GridPageDef& def, const char* number_list,
               QWidget* parent)
      : GridPage(editor, edits, def, parent), editor_(editor) {
    top()->setFixedHeight(36);
    number_list_ = AddNumberList(top(), top_row(), number_list, Editor::Data::kLists);
    connect(number_list_, &QComboBox::currentIndexChanged, this, [this](int index) {
      const int row = editor_.Choose(index);
      Reload();
      MoveTo({row, 0});
    });
  }

  QComboBox* number_list() const { return number_list_; }

  // The list is put in order (when asked to) only while the page is shown;
  // the cursor stays on the slot it was on.
  void Refresh(bool normalise, bool page_shown) {
    const GridCell at = Current();
    const int row = editor_.Refresh(normalise, page_shown, at.row >= 1 ? at.row : 1);
    Reload();
    MoveTo({row, at.col});
  }

 protected:
  bool CommandEnabled(int rule, int row) const override {
    return editor_.Enabled(static_cast<SlotCommand>(rule), row);
  }
  void RunCommand(int rule) override { MoveTo(editor_.Run(static_cast<SlotCommand>(rule), Current(), Selection())); }
  bool MenuOpens() const override { return editor_.RowEditable(Current().row); }
  bool CellKey(QKeyEvent* key, GridCell at) override {
    if (key->key() != Qt::Key_Delete) return false;
    MoveTo(editor_.DeleteKey(at, Selection()));
    return true;
  }
  void CellDoubleClicked(GridCell) override {}

  Editor& editor_;

 private:
  QComboBox* number_list_;
};

}  // namespace varnel::ui
