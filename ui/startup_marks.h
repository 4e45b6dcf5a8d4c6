#pragma once
// Marks of the program's start for the start-up benchmark
// (bench/bench_ui_startup). With VARNEL_STARTUP_MARKS set in the
// environment, Mark notes when a phase of the start ended, and the first
// frame the main window paints ends the run: the marks go to standard error
// as "startup-mark NAME NANOSECONDS" lines (the steady clock, which the
// benchmark shares) and the program quits. Without the variable nothing is
// noted and nothing changes. Header only and Qt only, so the benchmark's bare
// window marks the same way.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace varnel::ui::startup {

inline bool Enabled() {
  static const bool enabled = std::getenv("VARNEL_STARTUP_MARKS") != nullptr;
  return enabled;
}

inline std::vector<std::pair<std::string, long long>>& Marks() {
  static std::vector<std::pair<std::string, long long>> marks;
  return marks;
}

// Notes that `phase` ended now.
inline void Mark(const char* phase) {
  if (!Enabled()) return;
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  Marks().emplace_back(phase, std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

// Ends the run once `window` has painted its first frame: the frame is
// painted while the first expose event of its native window is handled, so
// a zero timer started there fires after it.
class FirstPaintEnd final : public QObject {
 public:
  explicit FirstPaintEnd(QWidget* window) : QObject(window), window_(window) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && !done_ && watched == window_->windowHandle()) {
      done_ = true;
      QTimer::singleShot(0, this, [] {
        Mark("first paint");
        for (const auto& [name, ns] : Marks()) std::fprintf(stderr, "startup-mark %s %lld\n", name.c_str(), ns);
        std::fflush(stderr);
        QCoreApplication::exit(0);
      });
    }
    return false;
  }

 private:
  QWidget* window_;
  bool done_ = false;
};

// Call before `window` is shown.
inline void EndAfterFirstPaint(QWidget* window) {
  if (Enabled()) QCoreApplication::instance()->installEventFilter(new FirstPaintEnd(window));
}

}  // namespace varnel::ui::startup
