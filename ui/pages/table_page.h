#pragma once
// The time table page "時間表編集": the table number list, the search for the
// table of a date and the grid of the chosen table, over the TableEditor's
// rules (core/session/table_editor.h).

#include <QLineEdit>
#include <QPushButton>

#include "core/session/table_editor.h"
#include "ui/pages/slot_list_page.h"

namespace varnel::ui {

class TablePage : public SlotListPage<TableEditor> {
 public:
  TablePage(TableEditor& editor, EditSession& edits, QWidget* parent);

  QLineEdit* find_edit() const { return find_edit_; }
  QPushButton* find_button() const { return find_button_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Find();

  QLineEdit* find_edit_;
  QPushButton* find_button_;
};

}  // namespace varnel::ui
