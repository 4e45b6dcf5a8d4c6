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
#include "core/session/hdr_page.h"
#include "core/session/page_rules.h"
#include "core/session/link_session.h"
#include "core/session/window_transfer_host.h"
#include "core/link/link_port.h"
#include "ui/link/compare_dialog.h"
#include "ui/link/log_page.h"
#include "ui/link/restore_dialog.h"
#include "ui/link/send_plan_dialog.h"
#include "ui/link/responsive_port.h"

namespace varnel::ui {

class ActionRegistry;
class StatusPanels;
class StatusProgress;

// What the link's commands need of the window, handed in by it.
struct LinkDeps {
  DeviceData* data = nullptr;
  WindowState* state = nullptr;
  LinkState* link = nullptr;
  LinkPort* port = nullptr;
  FileSession* files = nullptr;
  Prompter* prompter = nullptr;
  const Clock* clock = nullptr;
  const ActionRegistry* actions = nullptr;
  StatusPanels* panels = nullptr;
  StatusProgress* progress = nullptr;
  std::function<Page()> current_page;
  std::function<int()> pattern_row;              // the pattern grid's current row, 0 none
  std::function<const HdrPageState&()> hdr_page;  // the general settings page's selections
  std::function<void()> show_hdr_info;           // the general settings page reads HdrInfo
  std::function<void()> schedule_received;       // the schedule page reads the schedule again
  std::function<void()> data_received;           // every editing page reads the data again
  std::function<void()> changed;                 // the title and the commands follow
  std::function<void()> shown_put_in_order;      // the table and pattern shown are put in order
};

class LinkActions : public QObject, public WindowTransferHost {
  Q_OBJECT
 public:
  // Connects the registry's link commands; dialogs belong to `window`.
  LinkActions(LinkDeps deps, QWidget* window);
  ~LinkActions() override;

  LinkSession& session() { return *session_; }
  // The backup and verification of "データ転送(&T)", set in the options.
  SendChecks& send_checks() { return send_checks_; }
  // The list of the last "照合..." or of a verification that found
  // differences (null before the first).
  CompareDialog* compare_dialog() const { return compare_dialog_; }
  // "送信内容の確認" and "バックアップから復元" (null before their first showing).
  SendPlanDialog* plan_dialog() const { return plan_dialog_; }
  RestoreDialog* restore_dialog() const { return restore_dialog_; }
  // What the last send reported.
  const SendReport& last_send_report() const { return last_report_; }
  LogPage* log_page() const { return log_page_; }
  // The log page, made after the link: it shows the log and the send line's
  // history from then on.
  void AttachLogPage(LogPage* log);

  // The enabling rules, evaluated whenever the window updates its actions.
  void UpdateActions();
  // The link's share of a tick of the link timer: the status poll (with the
  // timer stopped while it runs), the link state and its commands' enabling.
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

 private:
  // Runs a command with the window marked busy, then brings title and
  // actions up to date. The transfers' entry: an exception that escapes the
  // core is shown here (ui/command_guard.h).
  void Run(const std::function<void()>& command);
  // Runs a command that needs the port: a chosen port that is closed (let go
  // after a disconnect, or not opened at start) is opened first, and one that
  // does not open is told and the command does not run; afterwards a port
  // with no device connected is let go, so other programs can use it.
  void RunOnPort(const std::function<void()>& command);
  // Lets the port go while no device is connected.
  void ReleaseIdlePort();
  void FreeSendExecute();
  void SendAllExecute();
  void RestoreExecute();
  // The plan before a send, when the options ask for it; true to send.
  bool ConfirmPlan(const SendPlan& plan);
  // The send's checks with the plan's question as the options set it.
  SendReport CheckedSend();
  // After a send: the result in the status bar and the log, what the device
  // holds after a send that did not end well, the verification's list.
  void ShowSendReport(const SendReport& report);
  // After a command of one line: whether the device took it, in the status
  // bar and the log.
  void TellLine(const std::string& what, bool taken);
  void CompareExecute();
  void InpTimeExecute();
  void TestRunExecute();

  // TransferHost, the change marks aside
  void ShowHdrInfo(const HdrInfo& hdr) override;
  HdrSelections SelectedHdrInfo() override;
  void ScheduleReceived() override;
  void DataReceived() override;
  void MarksChanged() override;
  void PutShownInOrder() override;
  void ProgressStart(TransferStep step) override;
  void ProgressSet(double fraction) override;
  void ProgressFinish() override;
  void BusyCursor(bool on) override;

  LinkDeps deps_;
  LogPage* log_page_ = nullptr;  // null until the page is made
  QWidget* window_;
  SendChecks send_checks_;
  ConnectionBackup connection_backup_;
  CompareDialog* compare_dialog_ = nullptr;
  SendPlanDialog* plan_dialog_ = nullptr;
  RestoreDialog* restore_dialog_ = nullptr;
  ResponsivePort port_;
  std::unique_ptr<LinkSession> session_;
  SendReport last_report_;
  int running_ = 0;
  bool progress_shown_ = false;
  bool in_tick_ = false;
};

}  // namespace varnel::ui
