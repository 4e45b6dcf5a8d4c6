/*
 * StatusPanels puts one sunken, fixed-width label into the status bar for each width given.
 * StatusProgress lays a progress bar over one of those panels and writes its texts into another.
 * Begin sets the wait cursor and shows the bar at zero, SetFraction moves it, and End fills it,
 * hides it and restores the cursor. Begin and End must therefore come in pairs. Every change calls
 * repaint, which paints at once rather than waiting for the event loop.
 */
#include "ui/status_progress.h"

#include <QApplication>
#include <QThread>
#include <cmath>

namespace varnel::ui {

StatusPanels::StatusPanels(QStatusBar* bar, const std::vector<int>& widths) : bar_(bar) {
  for (int w : widths) {
    auto* label = new QLabel(bar);
    label->setFixedWidth(w);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    bar->addWidget(label);
    panels_.push_back(label);
  }
}

void StatusPanels::SetText(int i, const QString& text) {
  if (QLabel* label = panel(i)) label->setText(text);
}

// Without a host panel, bar_ stays null and Begin, SetFraction and End only change the cursor.
StatusProgress::StatusProgress(StatusPanels* panels, int bar_panel) : panels_(panels), bar_panel_(bar_panel) {
  QLabel* host = panels_ ? panels_->panel(bar_panel) : nullptr;
  if (!host) return;
  bar_ = new QProgressBar(host);
  bar_->setRange(0, 100);
  bar_->setTextVisible(false);
  // The bar is inset by one pixel inside the panel's frame and is never less than 4 pixels high.
  bar_->setGeometry(1, 1, host->width() - 2, std::max(4, host->height() - 2));
  bar_->hide();
}

void StatusProgress::SetText(const QString& text) {
  // text_panel_ starts at -1, so texts are dropped until set_text_panel names a panel.
  if (panels_ && panels_->panel(text_panel_)) {
    panels_->SetText(text_panel_, text);
    panels_->panel(text_panel_)->repaint();
  }
}

void StatusProgress::Begin(const QString& text) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (!bar_) return;
  SetText(text);
  panels_->SetText(bar_panel_, {});
  QWidget* host = panels_->panel(bar_panel_);
  // The bar is refitted because the panel may have been resized since construction.
  bar_->setGeometry(1, 1, host->width() - 2, std::max(4, host->height() - 2));
  bar_->setValue(0);
  bar_->show();
  bar_->repaint();
}

void StatusProgress::SetFraction(double f) {
  if (!bar_) return;
  if (f > 1) f = 1;
  if (f < 0) f = 0;
  // With the range 0 to 100, f = 0.456 gives floor(45.6) = 45; the bar repaints only when that
  // integer changes.
  const int pos = static_cast<int>(std::floor(f * bar_->maximum()));
  if (pos != bar_->value()) {
    bar_->setValue(pos);
    bar_->repaint();
  }
}

void StatusProgress::End(const QString& text) {
  // The cursor is restored before the early return, matching Begin, which set it before its own
  // early return.
  QApplication::restoreOverrideCursor();
  if (!bar_) return;
  bar_->setValue(bar_->maximum());
  bar_->repaint();
  // This blocks the UI thread for 100 ms.
  QThread::msleep(100);  // so the full bar is seen
  bar_->hide();
  SetText(text);
}

}  // namespace varnel::ui
