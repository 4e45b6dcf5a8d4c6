#pragma once
// The pattern page "パターン編集": the pattern number list, the test run's
// button and the grid of the chosen pattern, over the PatternEditor's rules
// (core/session/pattern_editor.h). It opens the parameter input assistant
// for "シリアル送出パラメータ入力" and counts a parameter's bytes in status
// panel 2 while one is typed.

#include <QAction>
#include <QLineEdit>
#include <functional>
#include <optional>
#include <string>

#include "core/session/pattern_editor.h"
#include "ui/pages/slot_list_page.h"

namespace varnel::ui {

class PatternPage : public SlotListPage<PatternEditor> {
 public:
  // `assistant` shows the parameter input assistant modally with a text and
  // gives the field's text on OK (a text it took), nothing when it was
  // closed otherwise.
  using AssistantFn = std::function<std::optional<std::string>(const std::string& text)>;

  PatternPage(PatternEditor& editor, EditSession& edits, AssistantFn assistant, QWidget* parent);

  // A command's button in the top bar, after the number list.
  void AddTool(QAction* action);
  // Runs "シリアル送出パラメータ入力" on the current row.
  void ParamInput();

 protected:
  void RunCommand(int rule) override;

 private:
  void CountParam(const QLineEdit* editor);

  AssistantFn assistant_;
};

}  // namespace varnel::ui
