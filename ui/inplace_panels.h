#pragma once
// The four drop-down panels the grid editors place over a cell: a fixed
// list opens at the cell; an item clicked or taken with Enter is the choice,
// reported once the list has closed; Esc or leaving the list closes it with
// no choice.

#include <QComboBox>
#include <QFrame>
#include <QTableView>
#include <array>

namespace varnel::ui {

enum class InplacePanel { Table = 0, Type = 1, Pattern = 2, Dist = 3 };

class InplacePanels : public QObject {
  Q_OBJECT
 public:
  explicit InplacePanels(QWidget* owner);

  QComboBox* list(InplacePanel p) const { return lists_[static_cast<int>(p)]; }
  QFrame* panel(InplacePanel p) const { return panels_[static_cast<int>(p)]; }

  // Places the panel over the grid's current cell and drops its list down.
  void Show(InplacePanel p, QTableView* grid);
  // Hides every visible panel; the grid under it gets the focus back.
  void HideAll();

  int col() const { return col_; }  // cell under an open panel, -1 none
  int row() const { return row_; }
  bool cancelled() const { return cancelled_; }

 signals:
  // A list closed with a choice (not cancelled); its text.
  void Chosen(InplacePanel panel, const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ListClosed(int which);
  std::array<QFrame*, 4> panels_{};
  std::array<QComboBox*, 4> lists_{};
  int col_ = -1;
  int row_ = -1;
  bool cancelled_ = false;
  int chosen_ = -1;
  QTableView* grid_ = nullptr;  // the grid of the panel shown last  // the item chosen in the open list, -1 none yet
};

}  // namespace varnel::ui
