#pragma once
// The pattern page "パターン編集": the pattern number list, the test run's
// button and the grid of the chosen pattern. It turns the grid's events into
// the PatternEditor's rules (core/session/pattern_editor.h), opens the
// parameter input assistant for "シリアル送出パラメータ入力" and reads the
// grid again after each one.

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "core/session/pattern_editor.h"
#include "ui/grids/grid_model.h"

namespace varnel::ui {

class ActionRegistry;
class InplacePanels;

class PatternPage : public QWidget {
  Q_OBJECT
 public:
  // `assistant` shows the parameter input assistant modally with a text and
  // gives the field's text on OK, nothing when it was closed otherwise.
  using AssistantFn = std::function<std::optional<std::string>(const std::string& text)>;

  PatternPage(PatternEditor& editor, InplacePanels& panels, AssistantFn assistant, QWidget* parent);

  // The nine commands of the Edit menu and the grid's pop-up menu.
  void AttachActions(const ActionRegistry& actions);
  // Their enabling rules for the current row.
  void UpdateActions(const ActionRegistry& actions) const;
  // A command's button in the top bar, after the number list.
  void AddTool(QAction* action);

  // RefreshPatternPage: the pattern is put in order (when asked to) only
  // while the page is shown; the grid is read again and the title follows.
  void Refresh(bool normalise, bool page_shown);

  // Status panel 2 while a parameter cell is edited: the counter of the open
  // editor's text; nothing while no parameter editor is open.
  std::optional<std::string> ParamCounter() const;
  // Runs "シリアル送出パラメータ入力" on the current row.
  void ParamInput();

  QTableView* grid() const { return grid_; }
  GridModel* model() const { return model_; }
  QComboBox* number_list() const { return number_list_; }
  QMenu* popup_menu() const { return popup_; }
  // The grid's current cell as the rules count it (row 0 when there is none).
  GridCell Current() const;
  // The open cell editor of the current cell, null when none.
  QLineEdit* CellEditor() const;

 signals:
  // The grid was read again: the title and the commands follow.
  void Refreshed();
  void CurrentMoved();
  // A parameter cell's editor committed or went away: status panel 2 clears.
  void ParamEditEnded();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Apply(const PatternOutcome& outcome);
  void MoveTo(GridCell cell);
  void RunCommand(PatternCommand c);
  RowRange Selection() const;

  PatternEditor& editor_;
  InplacePanels& panels_;
  AssistantFn assistant_;
  GridModel* model_;
  QTableView* grid_;
  QComboBox* number_list_;
  QWidget* top_;
  QMenu* popup_ = nullptr;
};

}  // namespace varnel::ui
