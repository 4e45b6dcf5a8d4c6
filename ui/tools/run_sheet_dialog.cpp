/*
 * Builds a one-day run sheet for a date and an area and lists its rows in a tree with one column
 * per field. ShowRunSheet parses the date field and stores BuildRunSheet's result in sheet_. It
 * then fills the tree, greying rows that never run and colouring next-day rows blue. Copy and CSV
 * export both work from sheet_ and the shown rows, and stay disabled until the first successful
 * showing sets shown_. Export asks dialogs_ for a path and writes RunSheetCsvLines through
 * SaveListToFile, showing any FileError through the prompter.
 */
#include "ui/tools/run_sheet_dialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "core/data/date_text.h"
#include "core/session/tool_rules.h"
#include "core/io/file_error.h"
#include "core/text/text_list_file.h"
#include "ui/fonts.h"
#include "ui/qt_text.h"
#include "ui/list_popup.h"

namespace varnel::ui {
namespace {

// The column headings; a row may carry fewer fields than there are columns.
const char* const kColumns[] = {"時刻", "ステップ", "パターン", "レコード", "出力先", "パラメータ", "コメント", "備考"};
// Holds the number of fields a row really has, stored on column 0, so copying emits only those
// fields and no empty trailing columns.
constexpr int kFieldCountRole = Qt::UserRole;

}  // namespace

RunSheetDialog::RunSheetDialog(const DeviceData& data, const std::vector<std::string>& area_names,
                               Prompter& prompter, FileDialogs& dialogs, std::string home_dir, QWidget* parent)
    : QDialog(parent), data_(data), prompter_(prompter), dialogs_(dialogs), home_dir_(std::move(home_dir)) {
  setObjectName("RunSheetDlg");
  setWindowTitle(Q("1日の実行表"));
  resize(860, 520);
  date_ = new QLineEdit(this);
  // Every digit of the mask is optional, so the field may hold a partial date that
  // ParseDateTimeText then rejects.
  date_->setInputMask("9999/99/99;_");
  date_->setFixedWidth(110);
  areas_ = new QComboBox(this);
  LimitListRows(areas_, 20);
  for (const auto& name : area_names) areas_->addItem(Q(name));
  // With no area selected, UpdateButtons keeps "表示" disabled.
  areas_->setCurrentIndex(-1);
  show_ = new QPushButton(Q("表示"), this);
  show_->setDefault(true);
  copy_ = new QPushButton(Q("コピー"), this);
  export_ = new QPushButton(Q("CSVエクスポート..."), this);
  heading_ = new QLabel(this);
  heading_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  list_ = new QTreeWidget(this);
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setFont(GridFont());
  QStringList headings;
  for (const char* c : kColumns) headings << Q(c);
  list_->setHeaderLabels(headings);
  list_->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* copy_action = new QAction(Q("結果をコピー(&C)"), list_);
  list_->addAction(copy_action);

  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(Q("実行日"), this));
  top->addWidget(date_);
  top->addSpacing(12);
  top->addWidget(new QLabel(Q("地域"), this));
  top->addWidget(areas_);
  top->addWidget(show_);
  top->addStretch(1);
  top->addWidget(copy_);
  top->addWidget(export_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(heading_);
  layout->addWidget(list_, 1);

  auto copy = [this] { QApplication::clipboard()->setText(LinesText()); };
  connect(show_, &QPushButton::clicked, this, &RunSheetDialog::ShowRunSheet);
  connect(date_, &QLineEdit::returnPressed, this, &RunSheetDialog::ShowRunSheet);
  // An area the operator picks shows its sheet at once; activated does not fire for OfferArea's
  // setCurrentIndex.
  connect(areas_, &QComboBox::activated, this, [this](int) { ShowRunSheet(); });
  connect(copy_, &QPushButton::clicked, this, copy);
  connect(copy_action, &QAction::triggered, this, copy);
  connect(export_, &QPushButton::clicked, this, &RunSheetDialog::ExportAs);
  // currentIndexChanged also fires for programmatic changes, so OfferArea enables "表示" too.
  connect(areas_, &QComboBox::currentIndexChanged, this, &RunSheetDialog::UpdateButtons);
  UpdateButtons();
}

void RunSheetDialog::UpdateButtons() {
  show_->setEnabled(areas_->currentIndex() >= 0);
  copy_->setEnabled(shown_);
  // The only action on the list is the pop-up copy item added above.
  for (QAction* a : list_->actions()) a->setEnabled(shown_);
  export_->setEnabled(shown_);
}

void RunSheetDialog::SetDate(DateValue date) {
  date_->setText(Q(DateFieldText(date)));
}

void RunSheetDialog::OfferArea(int area) {
  areas_->setCurrentIndex(ToolArea(areas_->currentIndex(), area));
}

bool RunSheetDialog::ShowRunSheet() {
  // Without an area this returns false with no message.
  if (areas_->currentIndex() < 0) return false;
  try {
    // Only ParseDateTimeText's DateConvertError is caught; it is thrown before sheet_ is assigned,
    // so the old sheet and list stay as they were.
    const DateValue date = ParseDateTimeText(S(date_->text()));
    sheet_ = BuildRunSheet(data_, date, areas_->currentIndex());
  } catch (const DateConvertError&) {
    prompter_.ShowError(kBadDateText);
    return false;
  }
  shown_ = true;
  // Tabs in the heading become ideographic spaces for the label only; LinesText keeps the tabs.
  heading_->setText(Q(RunSheetHeading(sheet_)).replace('\t', "　"));
  list_->clear();
  QList<QTreeWidgetItem*> items;
  for (const auto& row : sheet_.Rows) {
    QStringList columns;
    for (const auto& f : RunSheetFields(data_, row)) columns << Q(f);
    auto* item = new QTreeWidgetItem(columns);
    // A row with 6 fields in the 8-column list stores 6, and LinesText then joins just those 6
    // texts.
    item->setData(0, kFieldCountRole, static_cast<int>(columns.size()));
    // Rows that never run are grey and next-day rows are blue; every other row keeps the default
    // colour.
    if (row.Mark == RunMark::NeverRuns) {
      for (int c = 0; c < list_->columnCount(); ++c) item->setForeground(c, QColor(0x80, 0x80, 0x80));
    } else if (row.Mark == RunMark::NextDay) {
      for (int c = 0; c < list_->columnCount(); ++c) item->setForeground(c, QColor(0, 0, 0xC0));
    }
    items << item;
  }
  list_->addTopLevelItems(items);
  // Columns are sized once, after all the rows are added.
  for (int c = 0; c < list_->columnCount(); ++c) list_->resizeColumnToContents(c);
  UpdateButtons();
  return true;
}

QString RunSheetDialog::LinesText() const {
  if (!shown_) return {};
  // The heading is the first line, with its tabs kept.
  QString text = Q(RunSheetHeading(sheet_)) + "\n";
  for (int i = 0; i < list_->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = list_->topLevelItem(i);
    QStringList fields;
    // Reads the field count stored by ShowRunSheet rather than columnCount.
    for (int c = 0; c < item->data(0, kFieldCountRole).toInt(); ++c) fields << item->text(c);
    text += fields.join('\t') + "\n";
  }
  return text;
}

void RunSheetDialog::ExportAs() {
  if (!shown_) return;
  // SavePath gives no path when the operator cancels, and nothing is written then.
  const auto path = dialogs_.SavePath({"CSVファイル (*.csv)", "*.csv", "csv", home_dir_, "1日の実行表のエクスポート"});
  if (path) ExportCsv(*path);
}

bool RunSheetDialog::ExportCsv(const std::string& path) {
  try {
    // Writes the CSV lines built from sheet_ as it currently stands.
    SaveListToFile(path, RunSheetCsvLines(data_, sheet_));
    return true;
  } catch (const FileError& e) {
    // The file problem is worded by the prompter's Words and shown as an error.
    prompter_.ShowError(prompter_.Words(e.Problem()));
    return false;
  }
}

}  // namespace varnel::ui
