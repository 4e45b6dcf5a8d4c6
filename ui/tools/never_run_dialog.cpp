/*
 * Searches one time table for steps that never run, for the chosen area and date. The main window
 * calls Prepare with a date text, an area and a table. Check parses the date, runs NeverRunSearch
 * and shows its result in the ResultPane, beeping when something was found. The dialog's placement
 * is stored in ini_ under kName when it hides and restored when it shows.
 */
#include "ui/tools/never_run_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/data/date_text.h"
#include "core/session/tool_rules.h"
#include "core/tools/never_run_search.h"
#include "ui/qt_text.h"
#include "ui/tools/tool_placement.h"

namespace varnel::ui {

namespace {

constexpr const char* kName = "ChkNoExPtnDlg";

}  // namespace

NeverRunDialog::NeverRunDialog(const DeviceData& data, const std::vector<std::string>& area_names,
                               SettingsStore& ini, Prompter& prompter, QWidget* parent)
    : QDialog(parent), data_(data), ini_(ini), prompter_(prompter) {
  setObjectName(kName);
  setWindowTitle(Q("実行されないパターン・ステップの検索"));

  area_ = new QComboBox(this);
  area_->setObjectName("AreaComboBox");
  for (const auto& name : area_names) area_->addItem(Q(name));
  // No area is selected at first, so UpdateCheckEnabled decides from index -1 until Prepare or the
  // operator picks one.
  area_->setCurrentIndex(-1);
  date_ = new QLineEdit(this);
  date_->setObjectName("ChkDateEdit");
  // Year and month may be left short; the day needs both digits.
  date_->setInputMask("0000/00/99;_");
  ok_ = new QPushButton(Q("チェック"), this);
  ok_->setObjectName("ChkNoExPtnButton");
  ok_->setDefault(true);
  ok_->setAutoDefault(true);
  result_ = new ResultPane(this);

  auto* fields = new QFormLayout;
  fields->addRow(Q("地域"), area_);
  fields->addRow(Q("実行日"), date_);
  auto* top = new QHBoxLayout;
  top->addLayout(fields, 1);
  top->addWidget(ok_, 0, Qt::AlignBottom);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(result_, 1);

  // Enabling is recomputed on every area change; table_ changes only in Prepare, which recomputes
  // it too.
  connect(area_, &QComboBox::currentIndexChanged, this, &NeverRunDialog::UpdateCheckEnabled);
  connect(ok_, &QPushButton::clicked, this, &NeverRunDialog::Check);
  UpdateCheckEnabled();
}

void NeverRunDialog::Prepare(const std::string& date_text, int settings_area, int table) {
  // ToolArea receives both the dialog's current area and the settings area and returns the index
  // to select.
  area_->setCurrentIndex(ToolArea(area_->currentIndex(), settings_area));
  date_->setText(Q(date_text));
  table_ = table;
  UpdateCheckEnabled();
}

void NeverRunDialog::UpdateCheckEnabled() { ok_->setEnabled(NeverRunCheckEnabled(table_, area_->currentIndex())); }

void NeverRunDialog::Check() {
  // Check is public, so calls that do not come through the button are stopped here while it is
  // disabled.
  if (!ok_->isEnabled()) return;
  DateValue date = 0;
  try {
    // A date text that cannot be parsed shows kBadDateText and leaves the previous result in the
    // pane.
    date = ParseDateTimeText(S(date_->text()));
  } catch (const DateConvertError&) {
    prompter_.ShowError(kBadDateText);
    return;
  }
  const ToolResult result = NeverRunSearch(data_, table_, area_->currentIndex(), date);
  result_->Show(result);
  if (result.Found) prompter_.Beep();
}

void NeverRunDialog::showEvent(QShowEvent* event) {
  // Spontaneous show and hide events come from the window system, for example on minimizing, so
  // only the dialog's own showing and hiding read or write the placement.
  if (!event->spontaneous()) RestoreToolPlacement(this, ini_, kName, BesideOwner(parentWidget()));
  QDialog::showEvent(event);
}

void NeverRunDialog::hideEvent(QHideEvent* event) {
  if (!event->spontaneous()) SaveToolPlacement(this, ini_, kName);
  QDialog::hideEvent(event);
}

}  // namespace varnel::ui
