#pragma once
// The window's side of the device link: the one link with its log, the
// transfer commands run against the window's data set and marks, the status
// poll of the link timer and the send line's history.

#include <functional>
#include <string>
#include <vector>

#include "core/common/clock.h"
#include "core/data/device_data.h"
#include "core/link/exchange.h"
#include "core/link/link_log.h"
#include "core/link/transfers.h"
#include "core/session/file_session.h"
#include "core/session/window_state.h"

namespace varnel {

// What the link needs from the window's widgets.
class LinkView {
 public:
  virtual ~LinkView() = default;
  virtual void ShowHdrInfo(const HdrInfo& hdr) = 0;
  virtual HdrSelections SelectedHdrInfo() = 0;
  // The schedule grid follows a received schedule.
  virtual void ScheduleReceived() = 0;
  // After a receive (also a failed one): the marks were cleared and the data
  // made untitled; the grids, the pages and the title follow.
  virtual void DataReceived() = 0;
  // The change marks changed: the title follows.
  virtual void MarksChanged() = 0;
  virtual void ProgressStart(const std::string& text) = 0;
  virtual void ProgressSet(double fraction) = 0;
  virtual void ProgressFinish() = 0;
  virtual void BusyCursor(bool on) = 0;
};

inline constexpr const char* kStatusPollLine = "!Q\r";
inline constexpr int kTxHistoryMax = 20;

class LinkSession final : private TransferHost {
 public:
  LinkSession(DeviceData& data, WindowState& window, LinkState& link, FileSession& files, Prompter& prompter,
              LinkView& view, const Clock& clock);

  DeviceLink& link() { return link_; }
  LinkState& state() { return state_; }
  LinkLog& log() { return log_; }
  Transfers& transfers() { return transfers_; }
  std::vector<std::string>& history() { return history_; }

  // Connect, and on Yes receive everything (the deferred start runs it too).
  bool Connect() { return transfers_.Connect(); }

  // The status poll of one timer tick: sent only while connected and idle.
  bool StatusPollDue() const { return varnel::StatusPollDue(state_); }
  void StatusPoll() { link_.SendCommand(kStatusPollLine); }

  // The free send of the log page; returns the line sent (empty: none).
  std::string FreeSend(const std::string& typed);

  // The close query: whether the window may close. Offers first to send
  // what the device lacks while connected, then to save.
  bool CloseQuery();

 private:
  SaveAnswer AskSaveChanges() override { return files_.AskSaveChanges(); }
  void ShowHdrInfo(const HdrInfo& hdr) override { view_.ShowHdrInfo(hdr); }
  HdrSelections SelectedHdrInfo() override { return view_.SelectedHdrInfo(); }
  void ScheduleReceived() override { view_.ScheduleReceived(); }
  void ReceiveFinished() override;
  void SendFinished() override;
  void ProgressStart(const std::string& text) override { view_.ProgressStart(text); }
  void ProgressSet(double fraction) override { view_.ProgressSet(fraction); }
  void ProgressFinish() override { view_.ProgressFinish(); }
  void BusyCursor(bool on) override { view_.BusyCursor(on); }

  DeviceData& data_;
  WindowState& window_;
  LinkState& state_;
  FileSession& files_;
  LinkView& view_;
  LinkLog log_;
  DeviceLink link_;
  Transfers transfers_;
  std::vector<std::string> history_;
};

}  // namespace varnel
