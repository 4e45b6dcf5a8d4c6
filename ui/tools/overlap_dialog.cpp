/*
 * Checks the schedule for days covered by more than one entry within a range of years. Each time
 * the dialog is shown, it rebuilds both year lists around a year and restores the every-year
 * option and its placement from ini_. The operator's choices are kept in first_choice_ and
 * last_choice_, so the next opening starts from them. Check reads both lists, with shown_year_ as
 * the fallback, and passes them to CheckOverlaps. It shows the result and beeps when something was
 * found.
 */
#include "ui/tools/overlap_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/tools/overlap_lines.h"
#include "ui/qt_text.h"
#include "ui/tools/tool_placement.h"

namespace varnel::ui {

namespace {

constexpr const char* kName = "ChkDuplDlg";

// Reads the list's current text as an integer: "2024" gives 2024, while an empty list or
// non-numeric text gives def.
int YearOf(const QComboBox* list, int def) {
  bool ok = false;
  const int y = list->currentText().toInt(&ok);
  return ok ? y : def;
}

}  // namespace

// shown_year_ is held by reference, so every showing and every check reads the page's current
// year.
OverlapDialog::OverlapDialog(DeviceData& data, const uint16_t& shown_year, SettingsStore& ini, Prompter& prompter,
                             QWidget* parent)
    : QDialog(parent), data_(data), shown_year_(shown_year), ini_(ini), prompter_(prompter) {
  setObjectName(kName);
  setWindowTitle(Q("スケジュールの重複チェック"));
  setMinimumWidth(300);

  auto* range = new QGroupBox(Q("期間"), this);
  auto* range_layout = new QHBoxLayout(range);
  y0_ = new QComboBox(range);
  y0_->setObjectName("Y0ComboBox");
  y1_ = new QComboBox(range);
  y1_->setObjectName("Y1ComboBox");
  range_layout->addWidget(y0_);
  range_layout->addWidget(new QLabel(Q("年～"), range));
  range_layout->addWidget(y1_);
  range_layout->addWidget(new QLabel(Q("年"), range));
  range_layout->addStretch(1);

  every_year_ = new QCheckBox(Q("毎年(XXXX)の設定を含む"), this);
  every_year_->setObjectName("XXXXCheckBox");
  ok_ = new QPushButton(Q("チェック"), this);
  ok_->setObjectName("OKBtn");
  ok_->setDefault(true);
  ok_->setAutoDefault(true);
  result_ = new ResultPane(this);

  auto* top = new QHBoxLayout;
  auto* options = new QVBoxLayout;
  options->addWidget(range);
  options->addWidget(every_year_);
  top->addLayout(options, 1);
  top->addWidget(ok_, 0, Qt::AlignBottom);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(result_, 1);

  // Both lists start with the same year, so equal indexes are equal years.
  auto keep = [this] {
    // Records the years the lists show after an operator change, so the next opening can select
    // them again.
    first_choice_.Choose(YearOf(y0_, shown_year_));
    last_choice_.Choose(YearOf(y1_, shown_year_));
  };
  // activated fires only on the operator's choices, so filling the lists in showEvent does not
  // overwrite the remembered years.
  connect(y0_, &QComboBox::activated, this, [this, keep] {
    // The last list is moved to the index the rule returns for the new first index before the
    // choice is recorded.
    y1_->setCurrentIndex(LastIndexAfterFirstChanged(y0_->currentIndex(), y1_->currentIndex()));
    keep();
  });
  connect(y1_, &QComboBox::activated, this, [this, keep] {
    // This mirrors the handler above: the first list is moved to the index the rule returns after
    // the last year changed.
    y0_->setCurrentIndex(FirstIndexAfterLastChanged(y0_->currentIndex(), y1_->currentIndex()));
    keep();
  });
  connect(ok_, &QPushButton::clicked, this, &OverlapDialog::Check);
}

void OverlapDialog::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) {
    RestoreToolPlacement(this, ini_, kName, BesideOwner(parentWidget()));
    // The option is checked when nothing has been stored for it yet.
    every_year_->setChecked(ini_.ReadBool("Option", "IncludeXXXX", true));
    // The lists stand around the first year shown; a last year chosen
    // before that they no longer hold gives way to the first.
    const int r = first_choice_.Year(shown_year_);
    // Clearing before refilling drops the years built around an earlier r.
    y0_->clear();
    for (int y : OverlapFirstYears(r)) y0_->addItem(QString::number(y));
    y1_->clear();
    for (int y : OverlapLastYears(r)) y1_->addItem(QString::number(y));
    y0_->setCurrentIndex(y0_->findText(QString::number(r)));
    const int last = y1_->findText(QString::number(last_choice_.Year(r)));
    // findText returns -1 for a year the new list lacks, and the last list then selects r.
    y1_->setCurrentIndex(last >= 0 ? last : y1_->findText(QString::number(r)));
  }
  QDialog::showEvent(event);
}

void OverlapDialog::hideEvent(QHideEvent* event) {
  if (!event->spontaneous()) {
    SaveToolPlacement(this, ini_, kName);
    // The option is written on hiding, so the next showing reads back the operator's last setting.
    ini_.WriteBool("Option", "IncludeXXXX", every_year_->isChecked());
  }
  QDialog::hideEvent(event);
}

void OverlapDialog::Check() {
  // shown_year_ stands in for either year when a list holds no number.
  const int r = shown_year_;
  const ToolResult result =
      CheckOverlaps(data_.Schedule, YearOf(y0_, r), YearOf(y1_, r), every_year_->isChecked(), shown_year_);
  result_->Show(result);
  if (result.Found) prompter_.Beep();
}

}  // namespace varnel::ui
