#include "ui/dialogs/param_input_dialog.h"

#include <QEvent>
#include <QHBoxLayout>

#include "core/params/param_assistant.h"
#include "ui/qt_text.h"

namespace varnel::ui {

PrmInpForm::PrmInpForm(Prompter& prompter, RefusalFn refusal, QWidget* parent)
    : QDialog(parent), prompter_(prompter), refusal_(std::move(refusal)) {
  setObjectName("PrmInpForm");
  setWindowTitle(Q(kAssistantTitle));
  // A resizable tool window; its close box ends it without the Ok result.
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setSizeGripEnabled(false);
  resize(518, 38);

  field_ = new QLineEdit(this);
  field_->setObjectName("StrEdit");
  field_->installEventFilter(this);
  code_button_ = new QToolButton(this);
  code_button_->setObjectName("RefCodeBtn");
  code_button_->setText(Q("▼"));
  code_button_->setAutoRaise(true);
  ok_button_ = new QPushButton(Q("OK"), this);
  ok_button_->setObjectName("OkButton");
  ok_button_->setDefault(true);
  ok_button_->setAutoDefault(true);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(field_, 1);
  layout->addWidget(code_button_);
  layout->addWidget(ok_button_);

  menu_ = new QMenu(this);
  menu_->setObjectName("PopupMenu1");
  BuildMenu();

  connect(field_, &QLineEdit::textChanged, this, [this](const QString& text) {
    setWindowTitle(Q(AssistantCaption(S(text), S(windowTitle()))));
  });
  connect(code_button_, &QToolButton::clicked, this, &PrmInpForm::PopUpMenu);
  connect(ok_button_, &QPushButton::clicked, this, &PrmInpForm::OkClicked);
}

// A menu cannot be split into columns here: where the item list starts a
// new column, a separator starts the next part of the same list instead.
void PrmInpForm::BuildMenu() {
  for (const AssistantMenu& sub : AssistantMenus()) {
    QMenu* m = menu_->addMenu(Q(sub.title));
    for (const AssistantItem& item : sub.items) {
      if (item.caption.empty()) {
        m->addSeparator();
        continue;
      }
      if (item.new_column) m->addSeparator();
      // The captions hold no mnemonic: an "&" would be shown as it is.
      QString caption = Q(item.caption);
      QAction* a = m->addAction(QString(caption).replace('&', "&&"));
      connect(a, &QAction::triggered, this, [this, caption] { Insert(caption); });
    }
  }
}

void PrmInpForm::OkClicked() {
  if (refusal_) {
    if (const auto why = refusal_(S(field_->text()))) {
      prompter_.ShowError(*why);
      field_->setFocus();
      return;
    }
  }
  accept();
}

void PrmInpForm::PopUpMenu() {
  menu_->popup(mapToGlobal(QPoint(code_button_->x() + 16, 16)));
}

void PrmInpForm::Insert(const QString& caption) {
  field_->setText(Q(InsertAssistantItem(S(field_->text()), S(caption))));
  field_->deselect();
  field_->setCursorPosition(static_cast<int>(field_->text().size()));
}

std::optional<std::string> PrmInpForm::Ask(const std::string& text) {
  setWindowTitle(Q(kAssistantTitle));
  field_->setText(Q(text));
  // Placed over the middle of the main window.
  if (parentWidget()) {
    const QRect p = parentWidget()->window()->geometry();
    move(p.center() - QPoint(width() / 2, height() / 2));
  }
  field_->setFocus();
  if (exec() != QDialog::Accepted) return std::nullopt;
  return S(field_->text());
}

// When the field gets the focus the caret goes to the end with nothing selected.
bool PrmInpForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == field_ && event->type() == QEvent::FocusIn) {
    QMetaObject::invokeMethod(
        this,
        [this] {
          field_->deselect();
          field_->setCursorPosition(static_cast<int>(field_->text().size()));
        },
        Qt::QueuedConnection);
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace varnel::ui
