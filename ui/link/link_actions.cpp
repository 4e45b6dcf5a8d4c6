#include "ui/link/link_actions.h"

#include <QApplication>
#include <QClipboard>

#include "core/data/date_text.h"
#include "core/tools/device_compare.h"
#include "core/link/free_send.h"
#include "ui/actions/action_registry.h"
#include "ui/command_guard.h"
#include "platform/config_dir.h"
#include "ui/main_window.h"
#include "ui/pages/pattern_page.h"
#include "ui/pages/table_page.h"
#include "ui/pages/pattern_page.h"
#include "ui/pages/setup_page.h"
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

}  // namespace

LinkActions::LinkActions(MainWindow& window, LinkPort& port, FileSession& files, Prompter& prompter,
                         const Clock& clock, LogPage* log_page)
    : QObject(&window),
      WindowTransferHost(window.state(), files),
      window_(window),
      link_port_(port),
      prompter_(prompter),
      clock_(clock),
      log_page_(log_page),
      port_([this] { return link_port_.Port(); }) {
  session_ = std::make_unique<LinkSession>(window.data(), window.link(), files, prompter, *this, clock);
  session_->link().SetPort(&port_);
  session_->log().OnAppended = [this] {
    if (log_page_) log_page_->ShowLines(session_->log().Lines());
  };

  Transfers* t = &session_->transfers();
  const ActionRegistry& a = window_.actions();
  a.Connect(Act::Connect, this, [this] { Run([this] { session_->Connect(); }); });
  a.Connect(Act::DisConnect, this, [this, t] { Run([t] { t->Disconnect(); }); });
  a.Connect(Act::GetAllInfo, this, [this, t] { Run([t] { t->ExecuteReceiveAll(); }); });
  a.Connect(Act::PutAllInfo, this, [this] { SendAllExecute(); });
  a.Connect(Act::Compare, this, [this] { CompareExecute(); });
  a.Connect(Act::SetTime, this, [this, t] { Run([t] { t->SetTimeFromPc(); }); });
  a.Connect(Act::InpTime, this, [this] { InpTimeExecute(); });
  a.Connect(Act::LastExe, this, [this, t] { Run([t] { t->LastExe(); }); });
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
  a.Connect(Act::PutHdrInfo, this, [this, t] { Run([t] { t->ExecuteSendHdrInfo(); }); });

  // The test run's button stands in the pattern page's top bar.
  window_.pattern_page()->AddTool(a[Act::ExePtnRec]);

  send_checks_.backup_folder = platform::ConfigDir() + "/backups";

  if (log_page_) {
    log_page_->SetSendAction(a[Act::TxStr]);
    log_page_->SetContextActions({a[Act::CopyLog], a[Act::ClrLog], a[Act::ClrHistory]});
    connect(log_page_, &LogPage::SendRequested, this, [this] {
      QAction* send = window_.actions()[Act::TxStr];
      UpdateActions();
      if (send->isEnabled()) send->trigger();
    });
  }
}

LinkActions::~LinkActions() = default;

void LinkActions::UpdateActions() {
  Transfers& t = session_->transfers();
  const ActionRegistry& a = window_.actions();
  const Page page = window_.CurrentPage();
  a[Act::Connect]->setEnabled(t.CanConnect());
  a[Act::DisConnect]->setEnabled(t.CanDisconnect());
  a[Act::GetAllInfo]->setEnabled(t.CanReceive());
  a[Act::PutAllInfo]->setEnabled(t.CanSendAll());
  a[Act::Compare]->setEnabled(t.CanReceive());
  a[Act::SetTime]->setEnabled(t.CanSetClock());
  a[Act::InpTime]->setEnabled(t.CanSetClock());
  a[Act::LastExe]->setEnabled(t.CanLastExe());
  a[Act::ExePtnRec]->setEnabled(page == Page::Pattern &&
                                t.CanTestRun(window_.state().CurPatternIndex, PatternGridRow()));
  a[Act::TxStr]->setEnabled(window_.link().PortOpen && !(log_page_ && log_page_->SendText().empty()));
}

void LinkActions::Run(const std::function<void()>& command) {
  {
    RunningScope running(running_);
    // A transfer that ends by an exception is shown here, and its progress
    // leaves the status bar.
    if (!RunGuarded(prompter_, command)) ProgressFinish();
  }
  window_.UpdateTitle();
  window_.UpdateActions();
}

void LinkActions::FreeSendExecute() {
  if (!log_page_) return;
  Run([this] {
    const std::string sent = session_->FreeSend(log_page_->SendText());
    if (sent.empty()) return;
    log_page_->ShowHistory(session_->history());
    log_page_->SetSendText(session_->history().front());
  });
}

void LinkActions::SendAllExecute() {
  Run([this] {
    std::string error;
    CheckedSendAll(session_->transfers(), send_checks_, prompter_, clock_, error);
  });
}

void LinkActions::CompareExecute() {
  std::vector<std::string> lines;
  std::string summary;
  Run([&] {
    Transfers& t = session_->transfers();
    if (!t.CanReceive()) return;
    auto device = std::make_unique<DeviceData>(window_.data());
    if (!t.ReadDevice(*device)) return;
    const auto diffs = CompareOnDevice(window_.data(), *device);
    for (const auto& d : diffs) lines.push_back(DifferenceText(d, kEditorLabel, kDeviceLabel));
    summary = CompareSummary(diffs.size());
  });
  if (summary.empty()) return;  // the device could not be read; the reason was shown
  if (!compare_dialog_) compare_dialog_ = new CompareDialog(&window_);
  compare_dialog_->ShowResult(lines, summary);
}

// The time comes from an input box and is read as the date and time boxes
// read it; a text that is no time is told and nothing is sent. The box holds
// the link like any question of a link command: no status poll meanwhile.
void LinkActions::InpTimeExecute() {
  Run([this] {
    LinkBusyScope busy(window_.link());
    const auto text = prompter_.InputBox(kInpTimeCaption, kInpTimePrompt, "");
    if (!text) return;
    TimeParts time;
    try {
      time = DecodeTime(ParseDateTimeText(*text));
    } catch (const DateConvertError&) {
      prompter_.ShowError(kBadTimeText, kErrorCaption);
      return;
    }
    session_->transfers().SetTimeEntered(time);
  });
}

int LinkActions::PatternGridRow() const {
  const QModelIndex current = window_.pattern_page()->grid()->currentIndex();
  return current.isValid() ? current.row() + 1 : 0;
}

void LinkActions::TestRunExecute() {
  if (window_.CurrentPage() != Page::Pattern) return;
  const int pattern = window_.state().CurPatternIndex;
  const int row = PatternGridRow();
  Run([this, pattern, row] { session_->transfers().TestRun(pattern, row); });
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
    timer.start();
  }
  StatusPanels* panels = window_.status_panels();
  panels->SetText(0, Q(LinkStateText(window_.link())));
  if (window_.CurrentPage() == Page::Pattern && param_counter) {
    if (const auto text = param_counter()) panels->SetText(2, Q(*text));
  }
  in_tick_ = false;
}

void LinkActions::DeferredConnect() {
  if (!session_->transfers().CanConnect()) return;
  Run([this] { session_->Connect(); });
}

bool LinkActions::CloseQuery() {
  RunningScope running(running_);
  return session_->CloseQuery();
}

void LinkActions::CloseLink() {
  if (!window_.link().Connected) return;
  RunningScope running(running_);
  session_->transfers().Disconnect();
}

void LinkActions::SetLogShown(bool shown) { session_->log().SetShown(shown); }

void LinkActions::LoadHistory(const std::vector<std::string>& items) {
  session_->history() = items;
  if (log_page_) log_page_->ShowHistory(items);
}

void LinkActions::ShowHdrInfo(const HdrInfo&) { window_.ShowHdrInfo(); }

HdrSelections LinkActions::SelectedHdrInfo() { return window_.setup_page()->selections().index; }

void LinkActions::ScheduleReceived() { window_.RefreshSchedule(); }

void LinkActions::DataReceived() {
  window_.RefreshSchedule();
  window_.UpdateTitle();
  window_.RefreshTablePage(true);
  window_.RefreshPatternPage(true);
}

void LinkActions::MarksChanged() { window_.UpdateTitle(); }

void LinkActions::PutShownInOrder() {
  window_.RefreshTablePage(true);
  window_.RefreshPatternPage(true);
}

// A new phase of a transfer may begin while the bar still shows the last one.
void LinkActions::ProgressStart(const std::string& text) {
  StatusProgress* progress = window_.status_progress();
  if (progress_shown_) {
    progress->SetText(Q(text));
    progress->SetFraction(0);
    return;
  }
  progress_shown_ = true;
  progress->Begin(Q(text));
}

void LinkActions::ProgressSet(double fraction) { window_.status_progress()->SetFraction(fraction); }

void LinkActions::ProgressFinish() {
  if (!progress_shown_) return;
  progress_shown_ = false;
  window_.status_progress()->End({});
}

void LinkActions::BusyCursor(bool on) {
  if (on) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

}  // namespace varnel::ui
