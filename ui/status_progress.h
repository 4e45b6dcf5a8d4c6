#pragma once
// The progress bar a transfer shows over one panel of the status bar, with
// its texts in another panel.

#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <vector>

namespace varnel::ui {

// The main window's status bar: four panels side by side.
class StatusPanels {
 public:
  StatusPanels(QStatusBar* bar, const std::vector<int>& widths);
  QLabel* panel(int i) const { return i >= 0 && i < static_cast<int>(panels_.size()) ? panels_[i] : nullptr; }
  int count() const { return static_cast<int>(panels_.size()); }
  void SetText(int i, const QString& text);
  QStatusBar* bar() const { return bar_; }

 private:
  QStatusBar* bar_;
  std::vector<QLabel*> panels_;
};

class StatusProgress {
 public:
  StatusProgress(StatusPanels* panels, int bar_panel);
  void set_text_panel(int panel) { text_panel_ = panel; }
  void Begin(const QString& text);
  void SetText(const QString& text);
  void SetFraction(double f);
  void End(const QString& text);
  QProgressBar* progress_bar() const { return bar_; }

 private:
  StatusPanels* panels_;
  int bar_panel_;
  int text_panel_ = -1;
  QProgressBar* bar_ = nullptr;
};

}  // namespace varnel::ui
