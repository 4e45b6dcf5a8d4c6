#pragma once
// The device commands of the main window: connect, disconnect, receive,
// send, the clock commands, 前実行, the test run and the commands of the log
// page, with their enabling rules; the link's share of the timer tick; the
// progress of the transfers in the status bar.

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <memory>
#include <optional>

#include "core/session/checked_send.h"
#include "core/session/link_session.h"
#include "core/session/window_transfer_host.h"
#include "core/link/link_port.h"
#include "ui/link/compare_dialog.h"
#include "ui/link/log_page.h"
#include "ui/link/responsive_port.h"

namespace varnel::ui {

class MainWindow;

class LinkActions : public QObject, public WindowTransferHost {
  Q_OBJECT
 public:
  LinkActions(MainWindow& window, LinkPort& port, FileSession& files, Prompter& prompter, const Clock& clock,
              LogPage* log_page);
  ~LinkActions() override;

  LinkSession& session() { return *session_; }
  // The backup and verification of "データ転送(&T)", set in the options.
  SendChecks& send_checks() { return send_checks_; }
  // The list of the last "照合..." (null before the first).
  CompareDialog* compare_dialog() const { return compare_dialog_; }
  LogPage* log_page() const { return log_page_; }

  // The enabling rules, evaluated whenever the window updates its actions.
  void UpdateActions();
  // The link's share of a tick of the link timer: the status poll (with the
  // timer stopped while it runs), the link state and the parameter counter.
  void Tick(QTimer& timer);
  // The deferred start's connect.
  void DeferredConnect();
  // The close query; true when the window may close.
  bool CloseQuery();
  // Disconnects a connected device as the window closes.
  void CloseLink();
  // A command or a transfer is running (its waits handle paint events).
  bool Running() const { return running_ > 0; }
  // The log follows the tab's visibility.
  void SetLogShown(bool shown);
  void LoadHistory(const std::vector<std::string>& items);

  // The pattern editor's parameter counter: the text for status panel 2
  // while a parameter cell is being edited on the pattern page.
  std::function<std::optional<std::string>()> param_counter;

 private:
  // Runs a command with the window marked busy, then brings title and
  // actions up to date. The transfers' entry: an exception that escapes the
  // core is shown here (ui/command_guard.h).
  void Run(const std::function<void()>& command);
  void FreeSendExecute();
  void SendAllExecute();
  void CompareExecute();
  void InpTimeExecute();
  void TestRunExecute();
  int PatternGridRow() const;

  // TransferHost, the change marks aside
  void ShowHdrInfo(const HdrInfo& hdr) override;
  HdrSelections SelectedHdrInfo() override;
  void ScheduleReceived() override;
  void DataReceived() override;
  void MarksChanged() override;
  void PutShownInOrder() override;
  void ProgressStart(const std::string& text) override;
  void ProgressSet(double fraction) override;
  void ProgressFinish() override;
  void BusyCursor(bool on) override;

  MainWindow& window_;
  LinkPort& link_port_;
  Prompter& prompter_;
  const Clock& clock_;
  SendChecks send_checks_;
  CompareDialog* compare_dialog_ = nullptr;
  LogPage* log_page_;
  ResponsivePort port_;
  std::unique_ptr<LinkSession> session_;
  int running_ = 0;
  bool progress_shown_ = false;
  bool in_tick_ = false;
};

}  // namespace varnel::ui
