/*
 * A pattern page built on the shared slot list page. It adds tool buttons to the top row, a byte
 * count of the parameter being typed, and the parameter input assistant command. The cell
 * delegate's editor signals drive Counter: each text change recounts, and closing the editor emits
 * an empty count. RunCommand catches ParamInput and hands every other command to the base page.
 */
#include "ui/pages/pattern_page.h"

#include <QToolButton>

#include "core/session/page_rules.h"
#include "ui/actions/action_ids.h"
#include "ui/grids/cell_delegate.h"
#include "ui/qt_text.h"

namespace varnel::ui {

namespace {

const GridPageDef kPatternPageDef{Page::Pattern,  "EditPatternSheet", "EditPatternGrid", "EditPtnPopupMenu",
                                  kHelpEditPopup, true,               &PatternPopupMenu()};

}  // namespace

PatternPage::PatternPage(PatternEditor& editor, EditSession& edits, AssistantFn assistant, QWidget* parent)
    : SlotListPage(editor, edits, kPatternPageDef, "PtnNoComboBox", parent), assistant_(std::move(assistant)) {
  top()->setObjectName("PatternTopPanel");
  top_row()->addStretch(1);
  connect(delegate(), &CellDelegate::EditorTextChanged, this, &PatternPage::CountParam);
  // The empty text clears status panel 2 when editing ends.
  connect(delegate(), &CellDelegate::EditorClosed, this, [this] { emit Counter({}); });
}

void PatternPage::AddTool(QAction* action) {
  auto* button = new QToolButton(top());
  button->setDefaultAction(action);
  top_row()->addWidget(button);
}

// Status panel 2 follows the parameter editor's text and caret.
void PatternPage::CountParam(const QLineEdit* line) {
  // Counts only while the editor reports that a parameter is being typed.
  if (editor_.param_editing() == ParamEditing::None) return;
  // True only when the selection covers the whole displayed text, for example 12 of 12 characters.
  const bool all_selected = line->hasSelectedText() && line->selectedText().size() == line->displayText().size();
  emit Counter(Q(ParamCounterText(editor_.param_editing(), S(CellDelegate::EditorText(line)),
                                  line->cursorPosition(), all_selected)));
}

void PatternPage::RunCommand(int rule) {
  if (static_cast<SlotCommand>(rule) == SlotCommand::ParamInput) {
    ParamInput();
  } else {
    SlotListPage::RunCommand(rule);
  }
}

void PatternPage::ParamInput() {
  const GridCell at = Current();
  const auto text = editor_.AssistantText(at.row);
  // Returns without action when the editor gives no text for the row or no assistant was supplied.
  // Otherwise the assistant's optional result, nullopt when not confirmed, goes back to the
  // editor.
  if (!text || !assistant_) return;
  editor_.AssistantClosed(at.row, assistant_(*text));
}

}  // namespace varnel::ui
