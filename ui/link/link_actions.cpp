#include "ui/link/link_actions.h"

#include <QApplication>
#include <QClipboard>

#include "core/data/date_text.h"
#include "core/link/free_send.h"
#include "core/link/port_permission.h"
#include "core/session/hdr_page.h"
#include "core/tools/device_compare.h"
#include "platform/config_dir.h"
#include "ui/actions/action_registry.h"
#include "ui/command_guard.h"
#include "ui/link/send_words.h"
#include "ui/messages.h"
#include "ui/qt_text.h"
#include "ui/status_progress.h"

namespace varnel::ui {

namespace {

// Counts a running command for the scope's lifetime.
class RunningScope {
 public:
  explicit RunningScope(int& n) : n_(n) { ++n_; }
  ~RunningScope() { --n_; }
  RunningScope(const RunningScope&) = delete;
  RunningScope& operator=(const RunningScope&) = delete;

 private:
  int& n_;
};

constexpr const char* kInpTimeCaption = "指定した時刻に合わせる";
constexpr const char* kInpTimePrompt = "時刻を入力してください(hh:mm:ss)";

// A chosen port that does not open for a command, when the system does not
// refuse it: it is gone, or another program holds it.
std::string PortOpenFailedText(int number) {
  return "COM" + std::to_string(number) + "を開けません: 見つからないか、ほかのプログラムが使用中です";
}

}  // namespace

LinkActions::LinkActions(LinkDeps deps, QWidget* window)
    : QObject(window),
      WindowTransferHost(*deps.state, *deps.files),
      deps_(std::move(deps)),
      window_(window),
      port_([this] { return deps_.port->Port(); }) {
  session_ = std::make_unique<LinkSession>(*deps_.data, *deps_.link, *deps_.files, *deps_.prompter, *this,
                                           *deps_.clock);
  session_->link().SetPort(&port_);
  session_->log().OnAppended = [this] {
    if (log_page_) log_page_->ShowLines(session_->log().Lines());
  };

  Transfers* t = &session_->transfers();
  const ActionRegistry& a = *deps_.actions;
  a.Connect(Act::Connect, this, [this] { RunOnPort([this] { session_->Connect(); }); });
  a.Connect(Act::DisConnect, this, [this, t] {
    Run([t] { t->Disconnect(); });
    ReleaseIdlePort();
  });
  a.Connect(Act::GetAllInfo, this, [this, t] { Run([t] { t->ExecuteReceiveAll(); }); });
  a.Connect(Act::PutAllInfo, this, [this] { SendAllExecute(); });
  a.Connect(Act::Compare, this, [this] { CompareExecute(); });
  a.Connect(Act::Restore, this, [this] { RestoreExecute(); });
  a.Connect(Act::SetTime, this, [this, t] { RunOnPort([t] { t->SetTimeFromPc(); }); });
  a.Connect(Act::InpTime, this, [this] { InpTimeExecute(); });
  a.Connect(Act::LastExe, this, [this, t] { RunOnPort([t] { t->LastExe(); }); });
  a.Connect(Act::ExePtnRec, this, [this] { TestRunExecute(); });
  a.Connect(Act::TxStr, this, [this] { FreeSendExecute(); });
  a.Connect(Act::CopyLog, this, [this] { QApplication::clipboard()->setText(Q(session_->log().Text())); });
  a.Connect(Act::ClrLog, this, [this] {
    session_->log().Clear();
    if (log_page_) log_page_->ShowLines({});
  });
  a.Connect(Act::ClrHistory, this, [this] {
    session_->history().clear();
    if (log_page_) log_page_->ShowHistory({});
  });
  a.Connect(Act::PutHdrInfo, this, [this, t] {
    if (!t->CanSendHdrInfo()) return;
    bool taken = false;
    Run([&] { taken = t->ExecuteSendHdrInfo(); });
    TellLine("全般設定", taken);
  });

  send_checks_.backup_folder = platform::ConfigDir() + "/backups";

}

void LinkActions::AttachLogPage(LogPage* log) {
  log_page_ = log;
  const ActionRegistry& a = *deps_.actions;
  log->SetSendAction(a[Act::TxStr]);
  log->SetContextActions({a[Act::CopyLog], a[Act::ClrLog], a[Act::ClrHistory]});
  connect(log, &LogPage::SendRequested, this, [this] {
    QAction* send = (*deps_.actions)[Act::TxStr];
    UpdateActions();
    if (send->isEnabled()) send->trigger();
  });
  // What was logged and sent before the page was made.
  log->ShowHistory(session_->history());
  log->ShowLines(session_->log().Lines());
  UpdateActions();
}

LinkActions::~LinkActions() = default;

void LinkActions::UpdateActions() {
  Transfers& t = session_->transfers();
  const ActionRegistry& a = *deps_.actions;
  a[Act::Connect]->setEnabled(t.CanConnect());
  a[Act::DisConnect]->setEnabled(t.CanDisconnect());
  a[Act::GetAllInfo]->setEnabled(t.CanReceive());
  a[Act::PutAllInfo]->setEnabled(t.CanSendAll());
  a[Act::Compare]->setEnabled(t.CanReceive());
  a[Act::Restore]->setEnabled(t.CanSendAll());
  a[Act::SetTime]->setEnabled(t.CanSetClock());
  a[Act::InpTime]->setEnabled(t.CanSetClock());
  a[Act::LastExe]->setEnabled(t.CanLastExe());
  a[Act::ExePtnRec]->setEnabled(deps_.current_page() == Page::Pattern &&
                                t.CanTestRun(deps_.state->CurPatternIndex, deps_.pattern_row()));
  a[Act::TxStr]->setEnabled(PortUsable(*deps_.link) && log_page_ && !log_page_->SendText().empty());
  a[Act::PutHdrInfo]->setEnabled(PutHdrInfoEnabled(deps_.link->Connected, deps_.data->Hdr, deps_.hdr_page()));
}

void LinkActions::Run(const std::function<void()>& command) {
  {
    RunningScope running(running_);
    // A transfer that ends by an exception is shown here, and its progress
    // leaves the status bar.
    if (!RunGuarded(*deps_.prompter, command)) ProgressFinish();
  }
  deps_.changed();
}

void LinkActions::RunOnPort(const std::function<void()>& command) {
  if (deps_.port->number() > 0 && !deps_.port->Reopen()) {
    // As at start: the reason when the system refuses the port, else what
    // the operator can look at.
    deps_.prompter->ShowError(deps_.port->AccessDenied() ? std::string(kPortPermissionText) : PortOpenFailedText(deps_.port->number()),
                        kErrorCaption);
    deps_.changed();
    return;
  }
  Run(command);
  ReleaseIdlePort();
}

void LinkActions::ReleaseIdlePort() {
  if (!deps_.link->Connected) deps_.port->Release();
}

void LinkActions::FreeSendExecute() {
  LogPage* log = log_page_;
  if (!log) return;
  RunOnPort([this, log] {
    const std::string sent = session_->FreeSend(log->SendText());
    if (sent.empty()) return;
    log->ShowHistory(session_->history());
    log->SetSendText(session_->history().front());
  });
}

bool LinkActions::ConfirmPlan(const SendPlan& plan) {
  // The question belongs to the send: no status poll while it is open.
  LinkBusyScope busy(*deps_.link);
  if (!plan_dialog_) plan_dialog_ = new SendPlanDialog(window_);
  return plan_dialog_->Ask(plan);
}

SendReport LinkActions::CheckedSend() {
  ConfirmSend confirm;
  if (send_checks_.confirm) confirm = [this](const SendPlan& plan) { return ConfirmPlan(plan); };
  return CheckedSendAll(session_->transfers(), send_checks_, connection_backup_, *deps_.prompter, *deps_.clock, confirm);
}

void LinkActions::SendAllExecute() {
  SendReport report;
  Run([&] { report = CheckedSend(); });
  ShowSendReport(report);
}

// The chosen backup takes the editor's place and is sent as データ転送
// sends; a send that is not made gives the editor its data back.
void LinkActions::RestoreExecute() {
  if (!session_->transfers().CanSendAll()) return;
  if (!restore_dialog_) restore_dialog_ = new RestoreDialog(window_);
  const auto chosen = restore_dialog_->Choose(ListBackups(send_checks_.backup_folder));
  if (!chosen) return;
  std::optional<SendReport> report;
  Run([&] {
    if (AskSaveChanges() == SaveAnswer::Cancel) return;
    auto backup = std::make_unique<DeviceData>(*deps_.data);
    try {
      ReadBackup(*chosen, *backup);
    } catch (const FileError& e) {
      deps_.prompter->ShowError(deps_.prompter->Words(e.Problem()));
      return;
    }
    // The general settings page's lists are what a send sends: they show
    // the backup's while it is sent, and what they showed when it is not.
    const HdrSelections shown = deps_.hdr_page().index;
    auto before = std::make_unique<DeviceData>(*deps_.data);
    *deps_.data = *backup;
    deps_.show_hdr_info();
    report = CheckedSend();
    switch (report->result) {
      case CheckedSendResult::Refused:
      case CheckedSendResult::Stopped:
      case CheckedSendResult::Declined: {
        *deps_.data = *before;
        const HdrInfo kept = before->Hdr;
        HdrFromSelections(shown, deps_.data->Hdr);
        deps_.show_hdr_info();
        deps_.data->Hdr = kept;
        return;
      }
      case CheckedSendResult::SendFailed:
        // The editor holds the backup, the device part of it.
        deps_.state->DataFileName.clear();
        ApplyMarkEvent(*deps_.state, MarkEvent::Open);
        DataReceived();
        return;
      case CheckedSendResult::Sent:
      case CheckedSendResult::NothingToSend:
      case CheckedSendResult::VerifyFailed:
        // The editor holds what the device holds, as after a receive.
        ReceiveFinished();
        return;
    }
  });
  if (report) ShowSendReport(*report);
}

void LinkActions::TellLine(const std::string& what, bool taken) {
  const std::string text = LineTakenText(what, taken);
  deps_.panels->SetText(1, Q(text));
  session_->log().LogNote(text);
}

void LinkActions::ShowSendReport(const SendReport& report) {
  last_report_ = report;
  const std::string text = SendResultText(report);
  deps_.panels->SetText(1, Q(text));
  session_->log().LogNote(text);
  if (report.result == CheckedSendResult::SendFailed) deps_.prompter->ShowError(SendFailedMessage(report), kErrorCaption);
  if (report.result == CheckedSendResult::VerifyFailed && report.verified) {
    std::vector<std::string> lines;
    for (const auto& d : report.differences) lines.push_back(DifferenceText(d, kSentLabel, kReceivedLabel));
    if (!compare_dialog_) compare_dialog_ = new CompareDialog(window_);
    compare_dialog_->ShowResult(lines, CompareSummary(report.differences.size()));
  }
}

void LinkActions::CompareExecute() {
  std::vector<std::string> lines;
  std::string summary;
  Run([&] {
    Transfers& t = session_->transfers();
    if (!t.CanReceive()) return;
    auto device = std::make_unique<DeviceData>(*deps_.data);
    if (!t.ReadDevice(*device)) return;
    const auto diffs = CompareOnDevice(*deps_.data, *device);
    for (const auto& d : diffs) lines.push_back(DifferenceText(d, kEditorLabel, kDeviceLabel));
    summary = CompareSummary(diffs.size());
  });
  if (summary.empty()) return;  // the device could not be read; the reason was shown
  if (!compare_dialog_) compare_dialog_ = new CompareDialog(window_);
  compare_dialog_->ShowResult(lines, summary);
}

// The time comes from an input box and is read as the date and time boxes
// read it; a text that is no time is told and nothing is sent. The box holds
// the link like any question of a link command: no status poll meanwhile.
void LinkActions::InpTimeExecute() {
  RunOnPort([this] {
    LinkBusyScope busy(*deps_.link);
    const auto text = deps_.prompter->InputBox(kInpTimeCaption, kInpTimePrompt, "");
    if (!text) return;
    TimeParts time;
    try {
      time = DecodeTime(ParseDateTimeText(*text));
    } catch (const DateConvertError&) {
      deps_.prompter->ShowError(kBadTimeText, kErrorCaption);
      return;
    }
    session_->transfers().SetTimeEntered(time);
  });
}

void LinkActions::TestRunExecute() {
  if (deps_.current_page() != Page::Pattern) return;
  const int pattern = deps_.state->CurPatternIndex;
  const int row = deps_.pattern_row();
  if (!session_->transfers().CanTestRun(pattern, row)) return;
  bool taken = false;
  RunOnPort([&] { taken = session_->transfers().TestRun(pattern, row); });
  TellLine("テスト実行 パターン" + std::to_string(pattern + 1) + " レコード" + std::to_string(row), taken);
}

void LinkActions::Tick(QTimer& timer) {
  // A warning box or a wait inside the poll handles events; the tick it
  // would start again is skipped.
  if (in_tick_) return;
  in_tick_ = true;
  if (session_->StatusPollDue()) {
    timer.stop();
    {
      RunningScope running(running_);
      session_->StatusPoll();
    }
    // A device that stopped answering ends the link: the port goes with it.
    ReleaseIdlePort();
    timer.start();
  }
  deps_.panels->SetText(0, Q(LinkStateText(*deps_.link)));
  UpdateActions();
  in_tick_ = false;
}

void LinkActions::DeferredConnect() {
  // A port that did not open at start is shown in the status bar (and a
  // refusal by the system was told already); the operator's 接続 tries again.
  if (!deps_.port->open()) return;
  Run([this] { session_->Connect(); });
  ReleaseIdlePort();
}

bool LinkActions::CloseQuery() {
  RunningScope running(running_);
  return session_->CloseQuery([this] {
    if (!session_->transfers().CanSendAll()) return;
    ShowSendReport(CheckedSend());
  });
}

void LinkActions::CloseLink() {
  if (!deps_.link->Connected) return;
  RunningScope running(running_);
  session_->transfers().Disconnect();
}

void LinkActions::SetLogShown(bool shown) { session_->log().SetShown(shown); }

void LinkActions::LoadHistory(const std::vector<std::string>& items) {
  session_->history() = items;
  if (log_page_) log_page_->ShowHistory(items);
}

void LinkActions::ShowHdrInfo(const HdrInfo&) { deps_.show_hdr_info(); }

HdrSelections LinkActions::SelectedHdrInfo() { return deps_.hdr_page().index; }

void LinkActions::ScheduleReceived() { deps_.schedule_received(); }

void LinkActions::DataReceived() { deps_.data_received(); }

void LinkActions::MarksChanged() { deps_.changed(); }

void LinkActions::PutShownInOrder() { deps_.shown_put_in_order(); }

// A new phase of a transfer may begin while the bar still shows the last one.
void LinkActions::ProgressStart(TransferStep step) {
  const std::string text = Japanese(step);
  if (progress_shown_) {
    deps_.progress->SetText(Q(text));
    deps_.progress->SetFraction(0);
    return;
  }
  progress_shown_ = true;
  deps_.progress->Begin(Q(text));
}

void LinkActions::ProgressSet(double fraction) { deps_.progress->SetFraction(fraction); }

void LinkActions::ProgressFinish() {
  if (!progress_shown_) return;
  progress_shown_ = false;
  deps_.progress->End({});
}

void LinkActions::BusyCursor(bool on) {
  if (on) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

}  // namespace varnel::ui
