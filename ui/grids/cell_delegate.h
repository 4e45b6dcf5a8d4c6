#pragma once
// Paints grid cells as the data set's grids are drawn: the background the
// cell look names, black text 4 pixels in from the top-left corner, the
// highlight colours on a selected data cell, and the schedule's year bars
// from the day states the model gives. It also opens the line editor of a
// typed cell and reports its texts to the page's rules (CellEditHooks).

#include <QLineEdit>
#include <QStyledItemDelegate>
#include <functional>

#include "core/data/device_data.h"

namespace varnel::ui {

// The line editor's mask for an edit mask of the program's design: mask
// characters, ";", whether literals are kept, ";", the blank ("!90:00;1;_").
// The two forms differ: a required digit is 0 there and 9 here, an optional
// one 9 there and 0 here, any character is c there and x here; the leading
// "!" (trim leading blanks) has no counterpart and is dropped.
QString LineEditMask(const char* edit_mask);

// What a page's rules do with its cell editor. Grid rows are 1-based (the
// heading is row 0), as the rules count them.
struct CellEditHooks {
  // The editor opens: its input mask (empty for free text) and the text handed to it.
  std::function<QString(int row, int col)> mask;
  std::function<QString(int row, int col)> open;
  // Every text the editor reports: on each change and once more as editing ends.
  std::function<void(const QString& text)> report;
  // The editor went away (after a commit, or cancelled with Esc).
  std::function<void()> closed;
};

class CellDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  explicit CellDelegate(QObject* parent) : QStyledItemDelegate(parent) {}
  // For the schedule grid: the year the bars show.
  void SetYear(std::function<int()> year) { year_ = std::move(year); }
  void SetEditHooks(CellEditHooks hooks) { hooks_ = std::move(hooks); }
  // The longest text an editor without a mask takes; the line editor's own when unset.
  void SetEditLimit(std::function<int(int row, int col)> limit) { limit_ = std::move(limit); }
  // The cell a drop-down panel covers is not drawn.
  void SetCovered(std::function<bool(int row, int col)> covered) { covered_ = std::move(covered); }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
  void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

  // The editor's text as the rules read it: an unfilled place of a mask is a blank.
  static QString EditorText(const QLineEdit* editor);

 private:
  void PaintYearBar(QPainter* painter, const QRect& rect, const QByteArray& states) const;
  std::function<int()> year_;
  std::function<bool(int, int)> covered_;
  CellEditHooks hooks_;
  std::function<int(int, int)> limit_;
};

}  // namespace varnel::ui
