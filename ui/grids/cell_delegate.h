#pragma once
// The editing grids' one delegate. It paints a cell as the data set's grids
// are drawn (the background the cell's look names, black text 4 pixels in
// from the top-left corner, the highlight colours on a selected data cell,
// the schedule's year bars from the day states), and it makes the cell's
// editor from what the grid's rules say it opens:
//
// - a text cell: a line editor, masked or free. Enter, Tab, Shift+Tab and a
//   click elsewhere commit its text (the rules read a text typed only in part
//   or refuse it with a reason); Esc closes it with nothing changed.
// - a pick list cell: a list that drops down over the cell at once. The item
//   clicked, or taken with Enter (a typed character selects one), is the
//   choice; Esc or a click elsewhere closes it with nothing changed.
//
// Commits reach the rules through the model's setData (GridModel).

#include <QComboBox>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <functional>

#include "core/session/grid_rules.h"

namespace varnel::ui {

// The line editor's mask for an edit mask of the program's design: mask
// characters, ";", whether literals are kept, ";", the blank ("!90:00;1;_").
// The two forms differ: a required digit is 0 there and 9 here, an optional
// one 9 there and 0 here, any character is c there and x here; the leading
// "!" (trim leading blanks) has no counterpart and is dropped.
QString LineEditMask(const char* edit_mask);

// A pick list as a cell's editor: it drops its list down once shown and says
// how the list closed.
class PickListEditor : public QComboBox {
  Q_OBJECT
 public:
  explicit PickListEditor(QWidget* parent);
  // The item chosen, -1 while none is.
  int chosen() const { return chosen_; }
  void hidePopup() override;

 signals:
  void Chosen();  // an item was chosen
  void Left();    // the list closed without a choice

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  int chosen_ = -1;
  bool dropped_ = false;
  bool done_ = false;
};

class CellDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  CellDelegate(GridRules& rules, QObject* parent);
  // For the schedule grid: the year the bars show.
  void SetYear(std::function<int()> year) { year_ = std::move(year); }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
  void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

  // The editor's text as the rules read it: an unfilled place of a mask is a blank.
  static QString EditorText(const QLineEdit* editor);

 signals:
  // A text editor's text or caret moved (the pattern page counts parameter bytes).
  void EditorTextChanged(const QLineEdit* editor);
  // A cell's editor went away, committed or not.
  void EditorClosed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Commits the editor's text or choice once and closes it.
  void CommitAndClose(QWidget* editor);
  void CloseUnchanged(QWidget* editor);
  void PaintYearBar(QPainter* painter, const QRect& rect, std::span<const int32_t> states, bool runs_nothing) const;

  GridRules& rules_;
  std::function<int()> year_;
};

}  // namespace varnel::ui
