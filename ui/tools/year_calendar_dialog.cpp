/*
 * Shows the device's programme as a year calendar for the year picked in its list. Each change of
 * the list's index rebuilds the view from BuildYearCalendar. Print and PDF both render the view
 * through its Paint onto an A4 landscape page. The PDF is built in memory and only then written to
 * the file. A day activated in the view is passed on as the dialog's own DayActivated.
 */
#include "ui/tools/year_calendar_dialog.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>

#include "core/io/atomic_file.h"
#include "core/io/file_error.h"
#include "ui/qt_text.h"
#include "ui/list_popup.h"

namespace varnel::ui {
namespace {

QPageLayout A4Landscape() {
  // Landscape A4 with 10 mm margins on every side, shared by printing and PDF.
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                     QPageLayout::Millimeter);
}

}  // namespace

YearCalendarDialog::YearCalendarDialog(const DeviceData& data, Prompter& prompter, FileDialogs& dialogs,
                                       std::string home_dir, QWidget* parent)
    : QDialog(parent), data_(data), prompter_(prompter), dialogs_(dialogs), home_dir_(std::move(home_dir)) {
  setObjectName("YearCalendarDlg");
  setWindowTitle(Q("年間カレンダー"));
  resize(1000, 760);
  years_ = new QComboBox(this);
  LimitListRows(years_, 12);
  print_ = new QPushButton(Q("印刷..."), this);
  pdf_ = new QPushButton(Q("PDFに保存..."), this);
  auto* close = new QPushButton(Q("閉じる"), this);
  view_ = new YearCalendarView(data_, this);

  auto* top = new QHBoxLayout;
  top->addWidget(years_);
  top->addWidget(new QLabel(Q("年"), this));
  top->addStretch(1);
  top->addWidget(print_);
  top->addWidget(pdf_);
  top->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(view_, 1);

  // currentIndexChanged also fires on programmatic changes, which is why SetYears blocks it.
  connect(years_, &QComboBox::currentIndexChanged, this, [this](int) { Rebuild(); });
  connect(print_, &QPushButton::clicked, this, &YearCalendarDialog::Print);
  connect(pdf_, &QPushButton::clicked, this, &YearCalendarDialog::SavePdfAs);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  // Signal to signal: the view's day activation is re-emitted unchanged.
  connect(view_, &YearCalendarView::DayActivated, this, &YearCalendarDialog::DayActivated);
}

void YearCalendarDialog::SetYears(const QStringList& years, int current) {
  {
    // Blocks the Rebuild calls that clear, addItems and setCurrentIndex would set off, so one
    // Rebuild follows the whole update.
    const QSignalBlocker block(years_);
    years_->clear();
    years_->addItems(years);
    years_->setCurrentIndex(current);
  }
  Rebuild();
}

int YearCalendarDialog::year() const {
  bool ok = false;
  const int y = years_->currentText().toInt(&ok);
  // An empty or non-numeric choice gives 0.
  return ok ? y : 0;
}

// Built anew on every showing: the dialog is modal, so the programme cannot
// change while it is open.
void YearCalendarDialog::Rebuild() {
  // With year 0 the view keeps whatever calendar it had.
  if (year() > 0) view_->SetCalendar(BuildYearCalendar(data_, year()));
}

void YearCalendarDialog::Print() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(A4Landscape());
  printer.setDocName(Q("年間カレンダー " + std::to_string(year())));
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  QPainter painter(&printer);
  // Paints into the whole printable area in device pixels; the painter ends the job when it goes
  // out of scope.
  view_->Paint(painter, QRectF(0, 0, printer.width(), printer.height()));
}

void YearCalendarDialog::SavePdfAs() {
  const auto path = dialogs_.SavePath({"PDFファイル (*.pdf)", "*.pdf", "pdf", home_dir_, "年間カレンダーをPDFに保存"});
  // A cancelled dialog does nothing; SavePdf's result is not used here.
  if (path) SavePdf(*path);
}

bool YearCalendarDialog::SavePdf(const std::string& path) {
  // Building in memory first means the target file is written only once the whole PDF exists.
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setPageLayout(A4Landscape());
    // At 300 dpi, width() and height() are page pixels at that resolution, so the view paints at
    // print detail.
    writer.setResolution(300);
    writer.setTitle(Q("年間カレンダー " + std::to_string(year())));
    writer.setCreator(Q("Varnel Utility"));
    QPainter painter(&writer);
    view_->Paint(painter, QRectF(0, 0, writer.width(), writer.height()));
  }
  try {
    // WriteFileAtomic gets the whole PDF at once. A FileError becomes an error message and a false
    // result.
    WriteFileAtomic(path, std::string_view(buffer.data().constData(), buffer.data().size()));
    return true;
  } catch (const FileError& e) {
    prompter_.ShowError(prompter_.Words(e.Problem()));
    return false;
  }
}

}  // namespace varnel::ui
