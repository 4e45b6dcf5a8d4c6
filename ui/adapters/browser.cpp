/*
 * Opens an address through xdg-open when it is on the PATH, else through Qt's desktop services.
 * xdg-open runs unwaited, and `failed` reports its failure later.
 */
#include "ui/adapters/browser.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

namespace varnel::ui {

bool OpenInBrowser(const QUrl& url, std::function<void()> failed) {
  const QString opener = QStandardPaths::findExecutable("xdg-open");
  // Here the result comes straight from Qt, and `failed` never runs.
  if (opener.isEmpty()) return QDesktopServices::openUrl(url);
  // No parent: a browser xdg-open waits for outlives the window.
  auto* process = new QProcess;
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setStandardErrorFile(QProcess::nullDevice());
  // Any nonzero exit or a crash counts as not opened.
  QObject::connect(process, &QProcess::finished, process,
                   [process, failed](int code, QProcess::ExitStatus status) {
                     if ((status != QProcess::NormalExit || code != 0) && failed) failed();
                     process->deleteLater();
                   });
  QObject::connect(process, &QProcess::errorOccurred, process, [process, failed](QProcess::ProcessError error) {
    // Only a failed start is handled here, since Qt emits no finished signal for a process that
    // never started; the other errors are followed by finished, which already calls `failed`.
    if (error != QProcess::FailedToStart) return;
    if (failed) failed();
    process->deleteLater();
  });
  // A local file is passed as a path, anything else as the full address text.
  process->start(opener, {url.isLocalFile() ? url.toLocalFile() : url.toString()});
  // True only means the start was attempted.
  return true;
}

}  // namespace varnel::ui
