/*
 * A time table page built on the shared slot list page. It adds a masked date field and a search
 * button to the top row. Find passes the field's text to the table editor. When a row is found, it
 * switches the number list without firing its handler, reloads, and moves to that row. In every
 * searched case it posts the result's status text. An event filter on the field makes Enter search
 * and puts the caret at the start of an empty field.
 */
#include "ui/pages/table_page.h"

#include "core/session/page_rules.h"
#include "ui/actions/action_ids.h"
#include "ui/fonts.h"
#include "ui/grids/cell_delegate.h"
#include "ui/qt_text.h"

namespace varnel::ui {

namespace {

const GridPageDef kTablePageDef{Page::Table,    "EditTableSheet", "EditTableGrid", "EditTblPopupMenu",
                                kHelpEditPopup, true,             &TablePopupMenu()};

// The search field holds nothing typed yet: only its mask's slashes.
bool NothingTyped(const QLineEdit* field) {
  for (const QChar c : field->text()) {
    // Any letter or digit means something was typed; mask separators such as '/' are neither.
    if (c.isLetterOrNumber()) return false;
  }
  return true;
}

}  // namespace

TablePage::TablePage(TableEditor& editor, EditSession& edits, QWidget* parent)
    : SlotListPage(editor, edits, kTablePageDef, "VnrPnComboBox", parent) {
  top()->setObjectName("TableTopPanel");
  top_row()->addSpacing(24);
  find_edit_ = new QLineEdit(top());
  find_edit_->setObjectName("FindTblEdit");
  find_edit_->setInputMask(LineEditMask(kFindDateMask));
  find_edit_->setMaxLength(10);
  // Starts blank with only its mask characters, which NothingTyped treats as empty.
  find_edit_->setText(Q(kFindDateBlank));
  find_edit_->setFont(GridFont(15));
  find_edit_->setFixedWidth(110);
  // The page receives the field's keys, clicks and focus in eventFilter.
  find_edit_->installEventFilter(this);
  top_row()->addWidget(find_edit_);
  find_button_ = new QPushButton(Q("検索"), top());
  find_button_->setObjectName("FindTblBtn");
  top_row()->addWidget(find_button_);
  top_row()->addStretch(1);
  connect(find_button_, &QPushButton::clicked, this, &TablePage::Find);
}

void TablePage::Find() {
  const FindResult r = editor_.Find(S(find_edit_->text()));
  if (!r.searched) return;
  if (r.row > 0) {
    {
      // Blocked so the list's handler, which calls editor_.Choose and moves to its row, does not
      // run; the found row is used instead.
      const QSignalBlocker block(number_list());
      number_list()->setCurrentIndex(r.table);
    }
    Reload();
    // The cursor lands on the number column of the found row.
    MoveTo({r.row, kTblColNumber});
  }
  emit Status(Q(r.status));
}

// Enter in the search field searches and goes no further. A click into the
// empty field puts the caret at its start, where typing a date begins.
bool TablePage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == find_edit_) {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        Find();
        // Consumed, so the field itself never receives the Enter.
        return true;
      }
    } else if ((event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::FocusIn) &&
               NothingTyped(find_edit_)) {
      // Queued so it runs after the field's own click or focus handling, which could otherwise
      // move the caret.
      QMetaObject::invokeMethod(find_edit_, [this] { find_edit_->setCursorPosition(0); }, Qt::QueuedConnection);
    }
    // Other events on the field pass on to it unchanged.
    return false;
  }
  return SlotListPage::eventFilter(watched, event);
}

}  // namespace varnel::ui
