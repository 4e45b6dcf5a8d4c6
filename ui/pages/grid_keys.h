#pragma once
// The keys the time table and pattern grids take for themselves while no cell
// editor is open (the keys an open editor leaves are not theirs): Enter opens the editor of an editable cell and otherwise
// runs the page's Enter rule, Esc and Delete run the page's rule, and a
// printable character on a cell without an editor is swallowed (elsewhere it
// opens the editor, as the grid does by itself).

#include <QKeyEvent>
#include <QTableView>

namespace varnel::ui {

// In the order of the pages' own key enums (TableKey, PatternKey).
enum class GridKey { Enter, Escape, Delete };

// True when the key was the grid's. `rule` runs the page's rule for a key.
template <typename Rule>
bool HandleGridKey(QKeyEvent* key, QTableView* grid, bool editable, Rule rule) {
  // A key the open cell editor leaves (its Enter) comes up to the grid: it is
  // the editor's, and opening the editor again would only fail.
  if (grid->indexWidget(grid->currentIndex())) return false;
  switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!editable) {
        rule(GridKey::Enter);
      } else if (grid->model()->flags(grid->currentIndex()) & Qt::ItemIsEditable) {
        grid->edit(grid->currentIndex());
      }
      return true;
    case Qt::Key_Escape:
      rule(GridKey::Escape);
      return true;
    case Qt::Key_Delete:
      rule(GridKey::Delete);
      return true;
    default:
      return !key->text().isEmpty() && key->text()[0].isPrint() && !editable;
  }
}

}  // namespace varnel::ui
